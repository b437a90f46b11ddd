#pragma once
// The stages of one area in two tabs: the numbered normal quests and the sub quests, with a badge
// counting the uncleared sub quests and the area's running campaign in every row. A press on an
// enabled row writes its "stage_id" into the quest road's send dictionary and pushes the helper
// choice.
#include <string>
#include <vector>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class QuestController;

namespace engine {
class Array;
class Dictionary;
class LabelBMFont;
class LabelTTF;
class Sprite;
}  // namespace engine

namespace N_UI {

class ControlButton;
class ItemScrollView;

class QuestArea : public AnimDataLayer,
                  public engine::LayoutSelectorResolver,
                  public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 3;
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const TransInfo kTransInfo;
    static constexpr const char* kFirstVisitKey = "fSQuest";

    static QuestArea* create();
    ~QuestArea() override;
    bool init() override;
    void onEnter() override;
    // 1 opens on the sub-quest tab.
    void initialize(int tab) override { m_tab = tab; }

    void reload(int tab);
    void btnPressed(engine::Object* sender, unsigned int event);
    void itemPressed(int index);
    void sendDic(int index);
    void firstDescriptionDlgClosed();
    void prevPressed(engine::Object* sender, unsigned int event) override;

    // Seconds from now (local time of the engine's clock) to "hh:mm:ss" or "hh:mm" of today, a day
    // added when that has passed; false for a text that is no time of day (an all-day campaign's
    // empty end among them): its rows show no countdown.
    static bool timeLeft(const std::string& end, int& seconds);
    // The pieces between delimiters, empty ones dropped.
    static std::vector<std::string> split(const std::string& text, char delimiter);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    int getTab() const { return m_tab; }
    engine::Array* normalList() const { return m_normal; }
    engine::Array* subList() const { return m_sub; }
    ItemScrollView* normalView() const { return m_normalView; }
    ItemScrollView* subView() const { return m_subView; }
    engine::Sprite* badgePict() const { return m_badgePict; }
    engine::LabelBMFont* badgeItem() const { return m_badgeItem; }
    engine::LabelTTF* noQuestLabel() const { return m_noQuestLabel; }
    engine::LabelTTF* areaName() const { return m_areaName; }
    ControlButton* normalTab() const { return m_normalTab; }
    ControlButton* subTab() const { return m_subTab; }

private:
    void setTabs(int tab);

    engine::Array* m_normal = nullptr;
    engine::Array* m_sub = nullptr;
    engine::Dictionary* m_send = nullptr;  // not owned
    int m_tab = 0;
    bool m_built = false;
    QuestController* m_controller = nullptr;
    engine::LabelTTF* m_areaName = nullptr;
    ItemScrollView* m_normalView = nullptr;
    ItemScrollView* m_subView = nullptr;
    ControlButton* m_normalTab = nullptr;
    ControlButton* m_subTab = nullptr;
    engine::Sprite* m_badgePict = nullptr;
    engine::LabelBMFont* m_badgeItem = nullptr;
    engine::LabelTTF* m_noQuestLabel = nullptr;
};

class QuestAreaLoader : public LayerLoaderOf<QuestAreaLoader, QuestArea> {};

}  // namespace N_UI
