#pragma once
// The drops of a won quest: each dropped unit as a soul that turns into its thumbnail, then each
// dropped material as a treasure box that opens into its cell, one reveal after the other; a unit
// obtained for the first time interrupts with the unit-get presentation. A touch then leads on to
// the first-clear rewards, the quest map or the friend application.
#include <map>
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

namespace N_UI {

class UnitItem;

class ClearRewardLayer : public AnimDataLayer,
                         public engine::LayoutSelectorResolver,
                         public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kSlots = 10;

    static ClearRewardLayer* create();
    ~ClearRewardLayer() override;
    bool init() override;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    void load(engine::Dictionary* result, const LoaderInfo2* info) override;
    using DataObject::load;
    void onEnter() override;
    void exitTransStarted() override;
    void completedAnimationSequenceNamed(const char* name) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void animateItem();
    void showUnit(engine::Node* node);
    void showTreasure(engine::Node* node);
    void pushGetUnitAnim(engine::Dictionary* unit);
    void setSoulPict(int rarity, int slot);
    void setTreasurePict(int rarity, engine::Sprite* sprite);
    void setFirstGetTreasure(int rarity, engine::Sprite* sprite);
    void btnShare(engine::Object* sender, unsigned int event);

    engine::Node* member(const std::string& name) const;
    int unitIndex() const { return m_unitIndex; }
    int itemIndex() const { return m_itemIndex; }
    // Frame names given to sprites by the picture operations, by member name (tests read them).
    const std::map<std::string, std::string>& frames() const { return m_frames; }

private:
    void setFrame(engine::Sprite* sprite, const std::string& memberName, const std::string& frame);

    std::map<std::string, engine::Node*> m_nodes;
    UnitItem* m_unitItems[kSlots] = {};
    engine::Dictionary* m_resultData = nullptr;
    engine::Dictionary* m_currentUnit = nullptr;
    int m_unitCount = 0;
    int m_itemCount = 0;
    int m_unitIndex = 0;
    int m_itemIndex = 0;
    bool m_showUnitPending = false;
    bool m_firstGetPending = false;
    bool m_newItemPending = false;
    bool m_isNewClear = false;
    bool m_isFriend = true;
    bool m_leavingToMap = false;
    bool m_left = false;
    std::map<std::string, std::string> m_frames;
};

class ClearRewardLayerLoader : public LayerLoaderOf<ClearRewardLayerLoader, ClearRewardLayer> {};

}  // namespace N_UI
