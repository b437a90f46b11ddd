#pragma once
// One mission in full: title, description, the player's count against the order's target as
// text and gauge, the reward of the current order, and the report button (live only for an
// achieved order). A report folds the server's next order into the record, shows the reward
// dialog, and its OK leaves for the list, which then takes over the record's marks.
#include <map>
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class MissionController;

namespace N_UI {

class MissionDetaileLayer : public AnimDataLayer,
                            public engine::LayoutSelectorResolver,
                            public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 23;
    static constexpr int kShieldPriority = -131;
    static constexpr const char* kSourcePath = "Classes/UI/UI_MissionDetaileLayer";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static MissionDetaileLayer* create();
    MissionDetaileLayer() = default;
    ~MissionDetaileLayer() override;
    bool init() override;

    void initialize(int) override {}
    void load(engine::Dictionary* record, const LoaderInfo2* info) override;
    using DataObject::load;
    void onControllerCompleted(engine::Object* reply) override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void keyBackClicked() override;
    void btnPressed(engine::Object* sender, unsigned int event);
    void okPressed(engine::Object* sender, unsigned int event);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::Node* member(const std::string& name) const;
    engine::Dictionary* getRecord() const { return m_record; }

private:
    void leave();

    engine::Dictionary* m_record = nullptr;
    int m_user = 0;
    int m_target = 0;
    bool m_left = false;
    MissionController* m_controller = nullptr;
    std::map<std::string, engine::Node*> m_members;  // retained
};

class MissionDetaileLayerLoader : public LayerLoaderOf<MissionDetaileLayerLoader, MissionDetaileLayer> {};

}  // namespace N_UI
