#pragma once
// The offer to send a friend request to the player who lent the helper unit: the player's name,
// rank, id, comment and arena title, and the leader unit with its abilities and accessory applied.
// Apply sends the request, decline sends nothing; either way the screen then leaves for the quest
// map, or in arena mode (1) for the arena top.
#include <map>
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class FriendController;

namespace N_UI {

class UnitItem;

class FriendAppli : public AnimDataLayer,
                    public engine::LayoutSelectorResolver,
                    public engine::LayoutMemberVariableAssigner {
public:
    static FriendAppli* create();
    ~FriendAppli() override;
    bool init() override;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    void initialize(int mode) override { m_mode = mode; }
    void load(engine::Dictionary* result, const LoaderInfo2* info) override;
    using DataObject::load;
    void exitTransStarted() override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    // Tag 0 declines; any other tag applies.
    void btnPressed(engine::Object* sender, unsigned int event);
    void btnShare(engine::Object* sender, unsigned int event);
    // Hands an empty dictionary to its own completion.
    void errorCallback(int button) override;
    void onControllerCompleted(engine::Object* reply) override;
    // Results taken through onControllerCompleted (the flow went on that often).
    int getCompletedCount() const { return m_completed; }

    engine::Node* member(const std::string& name) const;
    int mode() const { return m_mode; }
    const std::vector<std::string>& abilityIds() const { return m_abilityIds; }

private:
    std::map<std::string, engine::Node*> m_nodes;
    UnitItem* m_unitItem = nullptr;
    FriendController* m_friend = nullptr;
    engine::Dictionary* m_result = nullptr;
    std::vector<std::string> m_abilityIds;
    int m_mode = 0;
    int m_completed = 0;
    bool m_left = false;
};

class FriendAppliLoader : public LayerLoaderOf<FriendAppliLoader, FriendAppli> {};

}  // namespace N_UI
