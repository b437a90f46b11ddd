#pragma once
// A numbered picture story: each timeline of its layout is a page whose text is typed out one
// character at a time; a touch speeds the page up (time scale 4), the next turns the page, the
// skip button ends at once. At the end the story progress is normally reported, then the opener's
// end action runs.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class QuestController;

namespace engine {
class Sprite;
}

namespace N_UI {

class QuestStory : public AnimDataLayer,
                   public engine::LayoutSelectorResolver,
                   public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kMarkerTag = 2;
    static constexpr float kTypeInterval = 0.05f;
    static constexpr const char* kUserNameMark = "___USER_NAME___";

    static QuestStory* create();
    bool init() override;
    ~QuestStory() override;
    // Null when the file does not exist.
    static DataLayer* loadStoryCCB(const char* file);

    void setEndAction(engine::SEL_CallFunc selector, engine::Object* target, bool noReport);
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    using DataObject::load;
    void initialize(int) override {}

    void enterTransFinished() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onControllerCompleted(engine::Object* reply) override;
    void completedAnimationSequenceNamed(const char* name) override;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Object* target, const char* name) override;

    void endStory();
    void skipPressed(engine::Object* sender);
    void beginNextTimeline();
    void playAnimationWithCCBSequence(int sequence);
    void updateSerif(float dt);
    void replaceUserName();
    // Replaces the name mark in every TrueType label below node (labels not searched below).
    static void replaceChildText(engine::Node* node);
    // Every mark replaced left to right, the search going on after each inserted name.
    static std::string replaceMarks(const std::string& text, const std::string& name);
    void callbackModeResume(engine::Node* sender);

    bool hasEnded() const { return m_ended; }
    int nextPage() const { return m_nextPage; }
    engine::Sprite* marker() const { return m_marker; }
    engine::Node* textAreaRoot() const { return m_textAreaRoot; }
    bool isTyping() const { return m_pageText != nullptr; }

private:
    int timelineCount() const;
    bool timelineRunning() const;

    engine::Dictionary* m_params = nullptr;
    QuestController* m_controller = nullptr;
    engine::Object* m_endTarget = nullptr;
    engine::SEL_CallFunc m_endSelector = nullptr;
    bool m_noReport = false;
    bool m_started = false;
    int m_nextPage = 1;
    engine::Node* m_textAreaRoot = nullptr;
    bool m_autoAdvance = false;
    std::string* m_pageText = nullptr;
    engine::Node* m_pageLabel = nullptr;
    bool m_ended = false;
    engine::Sprite* m_marker = nullptr;
};

class QuestStoryLoader : public LayerLoaderOf<QuestStoryLoader, QuestStory> {};

}  // namespace N_UI
