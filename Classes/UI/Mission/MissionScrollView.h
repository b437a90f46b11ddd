#pragma once
// The content of the mission list's scroll view: the header block (achieved orders of all
// orders and the completion rate) above one row per mission. Children tagged 2 belong to the
// layout and survive every rebuild. It relays the rows' reports to the list screen and keeps
// the flag by which a touch that scrolled is not taken as a tap.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/widgets/ScrollViewDelegate.h"

namespace N_UI {

class MissionScrollView : public DataLayer,
                          public engine::LayoutSelectorResolver,
                          public engine::LayoutMemberVariableAssigner,
                          public engine::ScrollViewDelegate {
public:
    static constexpr int kLayoutTag = 2;
    static constexpr float kRowGap = 5;
    static constexpr float kHeaderExtra = 55;
    static constexpr const char* kSourcePath = "Classes/UI/UI_MissionScrollView";

    static MissionScrollView* create();
    MissionScrollView() = default;
    ~MissionScrollView() override;

    void load(engine::Dictionary* dictionary, const LoaderInfo2* info) override;
    using DataObject::load;
    void initialize(int) override {}
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }
    void scrollViewDidScroll(engine::ScrollView*) override { m_isScroll = true; }
    void scrollViewDidZoom(engine::ScrollView*) override {}
    virtual bool getIsScroll() const { return m_isScroll; }
    virtual void setIsScroll(bool on) { m_isScroll = on; }

    void clearItems(engine::Dictionary* unused);
    void itemCallBack(engine::Object* params);
    void setCallback(engine::SEL_CallFuncO selector, engine::Object* target) {
        m_selector = selector;
        m_target = target;
    }

    engine::Node* getCompRate() const { return m_compRate; }
    engine::Node* getHead() const { return m_head; }
    engine::Node* getCompRateNode() const { return m_compRateNode; }

private:
    engine::Dictionary* m_kept = nullptr;
    bool m_isScroll = false;
    engine::Object* m_target = nullptr;  // not retained: the screen that holds the list
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::Node* m_compRate = nullptr;
    engine::Node* m_head = nullptr;
    engine::Node* m_compRateNode = nullptr;
};

class MissionScrollViewLoader : public LayerLoaderOf<MissionScrollViewLoader, MissionScrollView> {};

}  // namespace N_UI
