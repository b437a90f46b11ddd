#pragma once
// The stages of one event quest in stage rows. An enabled stage writes its stage, area and (as
// world) area id into the send dictionary and pushes the helper choice; the screen makes its own
// send dictionary when none lies below it.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Array;
class LabelTTF;
}  // namespace engine

namespace N_UI {

class ItemScrollView;

class QuestSpecialArea : public AnimDataLayer,
                         public engine::LayoutSelectorResolver,
                         public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 6;
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const TransInfo kTransInfo;

    static QuestSpecialArea* create();
    bool init() override;
    ~QuestSpecialArea() override;
    void onEnter() override;
    engine::Dictionary* getSendDictionary() const override { return m_send; }
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void load(engine::Dictionary* eventRow, const LoaderInfo2* info) override;
    using DataObject::load;

    void itemPressed(int index);
    void itemButtonPressed(int index, int button, Item* item, engine::Object* sender);
    void dlgClosed(int tag);
    void sendDic(int index);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    engine::Array* stages() const { return m_stages; }
    ItemScrollView* list() const { return m_list; }
    bool ownsSendDictionary() const { return m_ownSend; }

private:
    void pushHelper();

    engine::Node* m_titleBar = nullptr;
    engine::LabelTTF* m_eventName = nullptr;
    ItemScrollView* m_list = nullptr;
    engine::Dictionary* m_event = nullptr;
    engine::Array* m_stages = nullptr;
    engine::Dictionary* m_send = nullptr;
    bool m_ownSend = false;
};

class QuestSpecialAreaLoader : public LayerLoaderOf<QuestSpecialAreaLoader, QuestSpecialArea> {};

}  // namespace N_UI
