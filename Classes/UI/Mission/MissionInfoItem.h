#pragma once
// One mission row: title, description, the count against the target as text and gauge, the
// reward's picture and, for an achieved order, the achieved frame and mark. A tap reports an
// achieved order through the list; any other opens the mission's detail. A touch that scrolled
// the list does neither.
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class MissionInfoItem : public Item,
                        public engine::LayoutSelectorResolver,
                        public engine::LayoutMemberVariableAssigner {
public:
    static constexpr float kOpenScale = 1.05f;
    static constexpr const char* kSourcePath = "Classes/UI/UI_MissionInfoItem";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static MissionInfoItem* create();
    MissionInfoItem() = default;
    ~MissionInfoItem() override;
    bool init() override;

    void initialize(int) override {}
    void load(engine::Dictionary* record, const LoaderInfo2* info) override;
    using DataObject::load;
    void setCallback(engine::SEL_CallFuncO selector, engine::Object* target) {
        m_selector = selector;
        m_target = target;
    }
    void btnDetail(engine::Object* sender, unsigned int event);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::Node* member(const char* name) const;

private:
    engine::Object* m_target = nullptr;  // not retained: the scroll list that holds this row
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::Node* m_nodes[8] = {};
};

class MissionInfoItemLoader : public LayerLoaderOf<MissionInfoItemLoader, MissionInfoItem> {};

}  // namespace N_UI
