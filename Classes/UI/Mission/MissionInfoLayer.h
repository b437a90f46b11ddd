#pragma once
// The mission list: every current mission sorted by progress under the count of achieved
// orders and the completion rate. A tap on an achieved row reports it at once and shows its
// reward; any other row opens the detail. The list edits the home screen's mission dictionary
// in place and rebuilds itself from it after every report, asking the server for no list.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class MissionController;

namespace engine {
class ScrollView;
}

namespace N_UI {

class MissionScrollView;

class MissionInfoLayer : public AnimDataLayer,
                         public engine::LayoutSelectorResolver,
                         public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 23;
    static constexpr int kShieldPriority = -131;
    static constexpr const char* kSourcePath = "Classes/UI/UI_MissionInfoLayer";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static MissionInfoLayer* create();
    MissionInfoLayer() = default;
    ~MissionInfoLayer() override;
    bool init() override;
    void onEnter() override;

    void initialize(int) override {}
    void load(engine::Dictionary* dictionary, const LoaderInfo2* info) override;
    using DataObject::load;
    void reload();
    void itemCallBack(engine::Object* params);
    void onControllerCompleted(engine::Object* reply) override;
    void okPressed(engine::Object* sender, unsigned int event);
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void keyBackClicked() override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::Dictionary* getKept() const { return m_kept; }
    MissionScrollView* getList() const;
    engine::ScrollView* getScrollView() const;
    engine::Node* member(const char* name) const;

private:
    engine::Dictionary* m_kept = nullptr;
    MissionController* m_controller = nullptr;
    std::string m_mission;  // "mission" of the report in progress
    bool m_left = false;
    engine::Node* m_nodes[6] = {};
};

class MissionInfoLayerLoader : public LayerLoaderOf<MissionInfoLayerLoader, MissionInfoLayer> {};

}  // namespace N_UI
