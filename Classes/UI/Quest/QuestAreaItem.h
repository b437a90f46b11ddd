#pragma once
// One row of a stage list: name, difficulty, stamina cost, cleared or new mark, the running
// campaign and its time left, time-attack stars and best time, and up to three clear rewards.
// It also decides whether the stage can be entered ("enable" written into the row): a cost
// above the player's maximum stamina shields the row and turns the cost red.
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Dictionary;
class LabelBMFont;
class LabelTTF;
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace N_UI {

class QuestAreaItem : public Item,
                      public engine::LayoutSelectorResolver,
                      public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static constexpr int kRewardHolders = 3;
    static constexpr int kStars = 3;

    static QuestAreaItem* create();
    ~QuestAreaItem() override;

    void onEnterTransitionDidFinish() override;
    // 0 the area and event lists, 2 the opening tutorial's list (no number, marks or rewards).
    void initialize(int mode) override { m_mode = mode; }
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }

    // The time-left text of a campaign: "あと%d秒", "あと%d分" or "あと%d時間%d分".
    static std::string timeLeftText(int seconds);
    // Adds the picture of one clear reward to holder; false when the type has none.
    static bool addRewardPicture(engine::Node* holder, int itemType, const std::string& itemId, bool rich);

    int getMode() const { return m_mode; }
    engine::Node* member(const std::string& name) const;

private:
    int m_mode = 0;
    engine::LabelTTF* m_stageName = nullptr;
    engine::LabelBMFont* m_difficulty = nullptr;
    engine::LabelBMFont* m_stamina = nullptr;
    engine::LabelBMFont* m_needStamina = nullptr;
    engine::Sprite* m_stageIcon = nullptr;
    engine::Scale9Sprite* m_shield = nullptr;
    engine::Node* m_newIcon = nullptr;
    engine::Node* m_crearIcon = nullptr;
    engine::Node* m_unitNode = nullptr;
    engine::LabelBMFont* m_no = nullptr;
    engine::Node* m_itemPict[kRewardHolders] = {};
    engine::Node* m_timeAttackNode = nullptr;
    engine::LabelTTF* m_bestTimeLabel = nullptr;
    engine::Sprite* m_timeStar[kStars] = {};
    engine::Node* m_campaignNode = nullptr;
    engine::LabelBMFont* m_campaignInfo = nullptr;
    engine::LabelBMFont* m_campaignTime = nullptr;
};

class QuestAreaItemLoader : public LayerLoaderOf<QuestAreaItemLoader, QuestAreaItem> {};

}  // namespace N_UI
