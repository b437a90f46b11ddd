/*
 * Holds the state of a reveal driven by one cursor: load() takes the lists and sets the count, and
 * goNext() raises the index until it reaches that count. setType() has to come before load(), as
 * the kind decides which lists limit the count. Through the resolver and assigner bases the layout
 * connects its skip button, callback and named nodes to this object.
 */
#pragma once
// The full-screen reveal of newly gained units, one at a time: picture, shine coloured by rarity,
// the rarity's timeline and sound, the unit's get line; then the unit's detail page, the result
// grid or the tutorial's next step.
#include "UI/BoundMembers.h"
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class TutorialController;

namespace engine {
class Array;
class LabelTTF;
class Sprite;
}  // namespace engine

namespace N_UI {

class GachaGetUnit : public AnimDataLayer,
                     public engine::LayoutSelectorResolver,
                     public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static const char* const kAnimName[5];
    static constexpr const char* kSourcePath = "Classes/UI/Gacha/UI_GachaGetUnit";

    static GachaGetUnit* create();
    GachaGetUnit();
    ~GachaGetUnit() override;

    void setType(int kind) override { m_kind = kind; }
    int getType() const { return m_kind; }
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void onControllerCompleted(engine::Object* result) override;

    void skipPressed(engine::Object* sender, unsigned int event);
    void touchEnable(engine::Node* node);

    void setPict(int unitId);
    void setColorWithRarity(int rarity);
    void setWordWithRarity(int rarity);
    void setUnitComment(int unitId);
    // Leaves the node itself alone and changes its direct children.
    static void setVisibleChiledren(engine::Node* node, bool visible);
    void goNext();
    void endAnim();
    void back2Tutorial();

    // Rarities outside 1 to 5 take the nearest one.
    static int clampRarity(int rarity);
    static engine::Color3B shineColor(int rarity);

    // The reveal's lists ("unit_ids", "unit_rarities", "unit_uids", …) as handed over.
    engine::Dictionary* getData() const { return m_data; }
    int getIndex() const { return m_index; }
    int getCount() const { return m_count; }
    engine::Node* member(const std::string& name) const;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

private:
    std::string entry(const char* key, int index) const;
    void showUnit(int index);
    void showDetail(int kind, int origin);
    void showTutoUnit(int step);
    bool saveProgress(int checkpoint);

    // Retained by load() and released by the next load() or the destructor; getData() hands it out
    // without a further reference.
    engine::Dictionary* m_data = nullptr;
    TutorialController* m_tutorial = nullptr;
    // For a single unit, 1 leads to endAnim() and values below -99 or above 99 to back2Tutorial();
    // otherwise the tutorial state decides.
    int m_kind = 0;
    // Already clamped to 1 to 5 when showUnit() stores it.
    int m_rarity = 1;
    // Length of the shortest list that counts for the kind; 0 shows nothing.
    int m_count = 0;
    // Position of the unit on show. Once it equals m_count, touches and skip have no effect.
    int m_index = 0;
    BoundMembers m_members;
};

class GachaGetUnitLoader : public LayerLoaderOf<GachaGetUnitLoader, GachaGetUnit> {};

}  // namespace N_UI
