#pragma once
// The first-clear rewards: up to four lines of text with a row of icons; gold, magic stones and
// mana are added to the local user values as they are shown. A touch then leads on to the
// ability-acquired effect when a unit ability was among the rewards, else to the quest map or the
// friend application.
#include <map>
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

namespace N_UI {

class FirstClearLayer : public AnimDataLayer,
                        public engine::LayoutSelectorResolver,
                        public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kLines = 4;

    static FirstClearLayer* create();
    ~FirstClearLayer() override;
    bool init() override;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    void load(engine::Dictionary* result, const LoaderInfo2* info) override;
    using DataObject::load;
    void onEnter() override;
    void enterTransFinished() override;
    void exitTransStarted() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    using DataLayer::setData;
    void setData();
    void dlgCallback();
    // A sub-quest notice closed (its button is not read).
    void subQuestClosed(int) { dlgCallback(); }
    void btnShare(engine::Object* sender, unsigned int event);

    engine::Node* member(const std::string& name) const;
    bool hasAbility() const { return m_hasAbility; }

private:
    void addIcon(engine::Dictionary* reward, const engine::Point& at, std::string& text);

    std::map<std::string, engine::Node*> m_nodes;
    engine::Dictionary* m_resultData = nullptr;
    engine::Array* m_subQuestIds = nullptr;
    engine::Array* m_abilityReward = nullptr;
    int m_subQuestIndex = 0;
    bool m_isFriend = true;
    bool m_hasAbility = false;
    bool m_leavingToMap = false;
    bool m_left = false;
};

class FirstClearLayerLoader : public LayerLoaderOf<FirstClearLayerLoader, FirstClearLayer> {};

}  // namespace N_UI
