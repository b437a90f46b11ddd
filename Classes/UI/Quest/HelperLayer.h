#pragma once
// The helper choice between a stage and the departure: the candidates from the server in the
// stored order, a tap writes the helper into the send dictionary and pushes the departure
// screen. Nobody to help: an offer to depart without a helper; the first list is explained once.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class QuestController;

namespace engine {
class ControlButton;
class Dictionary;
class LabelTTF;
}  // namespace engine

namespace N_UI {

class ItemScrollView;
class OrderDlg;

class HelperLayer : public AnimDataLayer,
                    public engine::LayoutSelectorResolver,
                    public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 4;
    static constexpr const char* kSourcePath = "Classes/UI/Quest/UI_HelperLayer";
    static constexpr const char* kOrderKey = "sortCriterionHelperList";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const TransInfo kTransInfo;

    static HelperLayer* create();
    HelperLayer();
    ~HelperLayer() override;
    // Sends the list request; false (no screen) when it cannot be sent.
    bool init() override;
    void onEnter() override;
    void onControllerCompleted(engine::Object* reply) override;
    void enterTransFinished() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    // The exchange sort of the answer's rows by the current criterion, in place.
    void sort();
    void loadData(engine::Dictionary* answer);
    void itemPressed(int index);
    void orderPressed(engine::Object* sender, unsigned int event);
    void orderSelected(int criterion);
    void dlgWithoutHelper(float dt);
    void helperDlgCallback(int answer);

    int getCriterion() const { return m_criterion; }
    engine::Dictionary* getAnswer() const { return m_answer; }
    ItemScrollView* getScroll() const { return m_scroll; }
    engine::LabelTTF* getNowOrder() const { return m_nowOrder; }
    bool isListShown() const { return m_listShown; }

private:
    void showList();

    engine::Node* m_titleBar = nullptr;
    engine::ControlButton* m_btnOrder = nullptr;
    engine::LabelTTF* m_nowOrder = nullptr;
    ItemScrollView* m_scroll = nullptr;
    OrderDlg* m_orderDlg = nullptr;
    int m_criterion = 0;
    int m_descending = 1;
    bool m_listShown = false;
    bool m_entered = false;
    QuestController* m_controller = nullptr;
    engine::Dictionary* m_answer = nullptr;
    engine::Dictionary* m_send = nullptr;
};

class HelperLayerLoader : public LayerLoaderOf<HelperLayerLoader, HelperLayer> {};

}  // namespace N_UI
