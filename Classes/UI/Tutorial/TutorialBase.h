#pragma once
// The opening tutorial's first screen: asks a new player for a name and saves it with checkpoint
// "1", or opens the screen or story that belongs to the checkpoint the server last confirmed.
// The dispatch runs once per screen, when the node's enter transition has finished.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

class TutorialController;

namespace N_UI {

class TutorialBase : public DataLayer {
public:
    static constexpr int kNameLength = 8;
    static constexpr const char* kPrompt = "名前を入力してください\n(８文字まで)\n※名前はあとから変更できます";
    static constexpr const char* kEmptyName = "名前は1文字以上入力してください";
    static constexpr const char* kLongName = "名前は8文字以内で入力してください。";
    static constexpr const char* kBadName = "使用できない文字が含まれています。";

    static TutorialBase* create();
    TutorialBase();
    ~TutorialBase() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onControllerCompleted(engine::Object* result) override;

    void showEditDlg();
    void editDlgClose(int button, const std::string& text);
    void closeDlg();
    // A refused player name: the loading animation ends and a dialog says so; its button opens
    // the name entry again.
    virtual void checkErrorDlg();
    virtual void reopenNameEntry(int tag);
    void playStory(int story);

    int nameEntryOpenings() const { return m_nameEntryOpenings; }
    bool isStarted() const { return m_started; }

    // The platform's emoji check, installed by the application (tests put their own in); without
    // one no text counts as holding emoji.
    typedef bool (*EmojiCheck)(const char* text);
    static void setEmojiCheck(EmojiCheck check);

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

private:
    void dispatch();

    bool m_started = false;
    TutorialController* m_controller = nullptr;
    int m_nameEntryOpenings = 0;
};

class TutorialBaseLoader : public LayerLoaderOf<TutorialBaseLoader, TutorialBase> {};

}  // namespace N_UI
