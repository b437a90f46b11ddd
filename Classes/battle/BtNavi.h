#pragma once
// The battle's navigator: a guide character with a speech bubble in the upper left corner that
// shows queued comments one line at a time (a line every 4 s, scrolling up in a two-line window),
// separates pages, and drops in and slides out.
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace voskbattle {

enum EmBtNaviPriority { kNaviIfIdle = 0, kNaviQueue = 1, kNaviRestart = 2 };

class BtNavi : public engine::Node {
public:
    static constexpr float kLineStep = 4.0f;
    static BtNavi* create();
    bool init() override;

    // Queues the text's "@"-separated parts (empty ones dropped), a page separator first when
    // asked; text without a part queues nothing. Does not start the navigator.
    void addNaviComment(const char* text, bool separatorFirst);
    // Queues a comment by its priority (null only starts an idle navigator that has lines).
    void beginNavi(const char* text, int priority);
    void doNavi(const char* text, float duration);
    void first(float dt = 0);
    void next(float dt = 0);
    void clearNavi();
    void finishNavi(bool immediately);
    void afterFinishNavi(float dt = 0);

    const std::vector<std::string>& getQueued() const { return m_queue; }
    int getCurrentIndex() const { return m_index; }
    // Every line handed to a navigation, in order (what the battle has had shown).
    const std::vector<std::string>& getShown() const { return m_shown; }
    engine::Node* getCharacter() const { return getChildByTagConst(1); }
    engine::Node* getBubble() const { return getChildByTagConst(2); }
    engine::Node* getTextWindow() const { return getChildByTagConst(3); }

    static const char* const kSeparator;

private:
    engine::Node* getChildByTagConst(int tag) const { return const_cast<BtNavi*>(this)->getChildByTag(tag); }
    void nextOnce(float dt);
    std::vector<std::string> m_queue;
    int m_index = -1;
    std::vector<std::string> m_shown;
};

}  // namespace voskbattle
