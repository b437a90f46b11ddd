#pragma once
// One cell of the friend lists: the leader unit's thumbnail, the player's name and rank, the time
// since the last play and, in the friend list, the arena title and the favourite mark. In the
// request lists it carries the answer buttons, which report to the list view; a long press counts
// only on the thumbnail.
#include <string>

#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class UnitItem;

class FriendListItem : public Item,
                       public engine::LayoutSelectorResolver,
                       public engine::LayoutMemberVariableAssigner {
public:
    enum ECellType { kApproval = 41, kRequest = 42, kFriendList = 43 };
    enum EButton { kBtnApprove = 1, kBtnReject = 2, kBtnCancel = 3 };
    static constexpr const char* kSourcePath = "Classes/UI/Other/Friend/UI_FriendListItem";
    // The cell as the lists build it: the cell, the thumbnail and the batch node.
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static FriendListItem* create();
    FriendListItem() = default;
    ~FriendListItem() override;

    // "%d分前", "%d時間前" or "%d日前" for minutes since the last play.
    static std::string lastPlayText(int minutes);

    bool onLongTapped(const engine::Point& world) override;
    void initialize(int type) override;
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;

    void btnApporoval(engine::Object* sender, unsigned int event);
    void btnRefuse(engine::Object* sender, unsigned int event);
    void btnCancel(engine::Object* sender, unsigned int event);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    int getCellType() const { return m_type; }
    const std::string& getFriendUserId() const { return m_friendUserId; }
    UnitItem* getUnitItem() const { return m_unitItem; }
    engine::Node* getLockIcon() const { return m_lockIcon; }
    engine::Node* getName() const { return m_name; }
    engine::Node* getTeamLevel() const { return m_teamLevel; }
    engine::Node* getLastPlay() const { return m_lastPlay; }
    engine::Node* getTitleLabel() const { return m_titleLabel; }
    engine::Node* getCancel() const { return m_cancel; }
    engine::Node* getReuse() const { return m_reuse; }
    engine::Node* getApporoval() const { return m_apporoval; }

private:
    void report(int button);

    int m_type = 0;
    std::string m_friendUserId;
    UnitItem* m_unitItem = nullptr;
    engine::Node* m_lockIcon = nullptr;
    engine::Node* m_name = nullptr;
    engine::Node* m_teamLevel = nullptr;
    engine::Node* m_lastPlay = nullptr;
    engine::Node* m_titleLabel = nullptr;
    engine::Node* m_cancel = nullptr;
    engine::Node* m_reuse = nullptr;
    engine::Node* m_apporoval = nullptr;
};

class FriendListItemLoader : public LayerLoaderOf<FriendListItemLoader, FriendListItem> {};

}  // namespace N_UI
