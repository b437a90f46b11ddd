#pragma once
// One numbered story of the opening tutorial: its layout's timelines are the pages; each page's
// text is typed out a character at a time, a touch speeds a running page up four times and turns
// a finished one, and the end leads on by the story's number (a battle, the friend draw, the main
// download).
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class TutorialController;

namespace engine {
class LabelTTF;
class String;
}  // namespace engine

namespace N_UI {

class TutorialStory : public AnimDataLayer,
                      public engine::LayoutSelectorResolver,
                      public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kArrowTag = 2;
    static constexpr float kTypingInterval = 0.05f;
    static constexpr float kFastScale = 4.0f;
    static constexpr const char* kNameMarker = "___USER_NAME___";
    static constexpr const char* kArrowFrame = "02_btn_ffoward_page.png";
    static constexpr const char* kSkipPicture = "02_btn_story_skip.png";

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static TutorialStory* create();
    TutorialStory();
    ~TutorialStory() override;
    bool init() override;

    // The story read from that file, or null when the file does not exist or cannot be read.
    static TutorialStory* loadStoryCCB(const char* file);
    // What the end of that story does, without a story on screen.
    static void runEndAction(int story);
    // Pushes story number `story` over the host scene; when its file cannot be read its end action
    // runs at once instead, so that the tutorial never stops there. True when the story is shown.
    static bool play(int story);
    // The font every story text gets: the game's font in the app's files, as on every screen.
    static constexpr const char* kStoryFont = "/data/data/com.orvo.zelmora/files/rounded-mplus-1p-bold.ttf";

    void initialize(int story) override { m_story = story; }
    void onEnter() override;
    void onExit() override;
    void enterTransFinished() override;
    void completedAnimationSequenceNamed(const char* name) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onMenuSkip(engine::Object* sender);
    void callbackModeResume(engine::Node* sender);
    void beginNextTimeline();
    void playAnimationWithCCBSequence(int sequenceId);
    void updateSerif(float dt);
    void replaceUserName();
    static void replaceChildText(engine::Node* node);
    void endStory();
    void startTutorialBattle(int battle);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override {
        return nullptr;
    }
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    int getStory() const { return m_story; }
    bool isStarted() const { return m_started; }
    bool isSkipped() const { return m_skipped; }
    int nextPage() const { return m_nextPage; }
    engine::Node* textArea() const { return m_textArea; }
    engine::Node* arrow() { return getChildByTag(kArrowTag); }
    engine::Node* skipItem() const { return m_skipItem; }
    // The result of the last battle hand-off (-1 before any).
    int lastBattleCode() const { return m_battleCode; }

private:
    int pageCount() const;
    void showArrow(bool visible);
    void stopTyping();

    int m_story = 0;
    bool m_started = false;
    TutorialController* m_controller = nullptr;
    int m_nextPage = 1;
    engine::Node* m_textArea = nullptr;  // retained
    bool m_resume = false;
    bool m_skipped = false;
    engine::String* m_pending = nullptr;  // retained
    engine::LabelTTF* m_label = nullptr;
    engine::Node* m_skipItem = nullptr;
    int m_battleCode = -1;
};

class TutorialStoryLoader : public LayerLoaderOf<TutorialStoryLoader, TutorialStory> {};

}  // namespace N_UI
