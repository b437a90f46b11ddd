#pragma once
// One row of a list of players: one unit's thumbnail, the player's name and level, the unit's
// cost and a comment. Kind 1 is a helper candidate, kind 2 a nearby player of the shake match
// (greyed with an alert when already matched today or over the limit), kind 0 the opening
// tutorial's fixed helper. A long press on the thumbnail opens the unit's detail.
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Scale9Sprite;
}  // namespace engine

namespace N_UI {

class UnitItem;

class HelperItem : public Item, public engine::LayoutMemberVariableAssigner {
public:
    enum EKind { kTutorial = 0, kHelper = 1, kNearby = 2 };
    static constexpr const char* kSourcePath = "Classes/UI/Quest/UI_HelperItem";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static HelperItem* create();
    HelperItem() = default;
    ~HelperItem() override;

    void startAnimation() override;
    bool onLongTapped(const engine::Point& world) override;
    void initialize(int kind) override;
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    virtual UnitItem* getUnitItem() const { return m_unitItem; }
    virtual void setUnitItem(UnitItem* item);

    int getKind() const { return m_kind; }
    int userID() const { return m_userId; }
    int helperUnitID() const { return m_helperUnitId; }
    int helperUnitLV() const { return m_helperUnitLv; }
    engine::Node* member(const char* name) const;

private:
    UnitItem* m_unitItem = nullptr;
    int m_kind = kHelper;
    int m_userId = 0;
    int m_helperUnitId = 0;
    int m_helperUnitLv = 0;
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_teamLevel = nullptr;
    engine::LabelTTF* m_soul = nullptr;
    engine::LabelBMFont* m_friendPt = nullptr;
    engine::LabelBMFont* m_pt = nullptr;
    engine::LabelBMFont* m_friendLabel = nullptr;
    engine::LabelTTF* m_comment = nullptr;
    engine::LabelBMFont* m_plus = nullptr;
    engine::Node* m_lockItem = nullptr;
    engine::Scale9Sprite* m_grayoutFilter = nullptr;
    engine::LabelTTF* m_alert = nullptr;
};

class HelperItemLoader : public LayerLoaderOf<HelperItemLoader, HelperItem> {};

}  // namespace N_UI
