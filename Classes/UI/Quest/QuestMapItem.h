#pragma once
// One area on a world page: picture, name, cleared mark, star rate, the badge of uncleared sub
// quests, a campaign badge, the lock of an area not unlocked yet, and the new-area and not-cleared
// animations. The world page places it, draws the paths and does the hit testing.
#include <string>

#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class QuestController;

namespace engine {
class LabelBMFont;
class LabelTTF;
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace N_UI {

class QuestMapItem : public Item, public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static QuestMapItem* create();
    bool init() override;
    ~QuestMapItem() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    // The icon ignores the end of its own timelines.
    void completedAnimationSequenceNamed(const char*) override {}
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;
    void setPict(int number);
    virtual bool getLock() const { return m_lock; }
    virtual void setLock(bool lock) { m_lock = lock; }
    virtual bool getNewArea() const { return m_newArea; }
    virtual void setNewArea(bool on) { m_newArea = on; }
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    // "★%.0f%%" of the stars won over three per counted stage; empty when no stage counts.
    static std::string starRate(int stars, int countedStages);

    bool hasSubQuests() const { return m_hasSubQuests; }
    bool textAnimation() const { return m_textAnimation; }
    int getPict() const { return m_pict; }
    engine::Node* member(const std::string& name) const;

private:
    bool m_lock = false;
    bool m_newArea = false;
    bool m_textAnimation = false;
    bool m_hasSubQuests = false;
    int m_pict = 0;
    QuestController* m_controller = nullptr;
    engine::Sprite* m_crear = nullptr;
    engine::Sprite* m_new = nullptr;
    engine::Sprite* m_areaPict = nullptr;
    engine::LabelTTF* m_areaName = nullptr;
    engine::LabelBMFont* m_subQuestCount = nullptr;
    engine::Sprite* m_batch = nullptr;
    engine::Node* m_campaignNode = nullptr;
    engine::LabelBMFont* m_campaignInfo = nullptr;
    engine::Scale9Sprite* m_areaNameFrame = nullptr;
    engine::Sprite* m_lockPict = nullptr;
    engine::LabelBMFont* m_starCount = nullptr;
};

class QuestMapItemLoader : public LayerLoaderOf<QuestMapItemLoader, QuestMapItem> {};

}  // namespace N_UI
