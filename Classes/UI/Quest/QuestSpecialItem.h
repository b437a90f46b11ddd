#pragma once
// One event banner: its type name, banner picture, time left and the campaign running for it.
#include <string>

#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class QuestController;

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
}  // namespace engine

namespace N_UI {

class QuestSpecialItem : public Item, public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static QuestSpecialItem* create();
    bool init() override;
    ~QuestSpecialItem() override;
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    // Seconds left of an event row: a daily event ends with today (a Saturday's with Sunday when
    // "daily_type" is 1), another with its timetable entry of now.
    static int secondsLeft(engine::Dictionary* row, const std::string& endText);
    // "%d分" below an hour, "%d時間" below a day, else "%d日".
    static std::string limitText(int seconds);

    engine::Node* campaignNode() const { return m_campaignNode; }
    engine::LabelBMFont* campaignInfo() const { return m_campaignInfo; }
    engine::LabelTTF* questName() const { return m_questName; }
    engine::LabelTTF* limitTime() const { return m_limitTime; }

private:
    engine::Node* m_campaignNode = nullptr;
    engine::LabelBMFont* m_campaignInfo = nullptr;
    engine::LabelTTF* m_questName = nullptr;
    engine::LabelTTF* m_limitTime = nullptr;
    engine::Sprite* m_questPict = nullptr;
    QuestController* m_controller = nullptr;
};

class QuestSpecialItemLoader : public LayerLoaderOf<QuestSpecialItemLoader, QuestSpecialItem> {};

}  // namespace N_UI
