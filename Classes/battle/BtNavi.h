#pragma once
// The battle navigator. Least form: its comment queue and the comments it has shown, in order;
// it obeys the navigation switch of the battle and the help option.
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace voskbattle {

class BtNavi : public engine::Node {
public:
    static BtNavi* create();

    // Splits text at "@" and queues the parts, a separator entry first when the flag is set.
    void addNaviComment(const char* text, bool separator);
    // Queues a comment (null only starts the queue); priority 2 first finishes the current one.
    void beginNavi(const char* text, int priority);

    const std::vector<std::string>& getQueued() const { return m_queue; }
    const std::vector<std::string>& getShown() const { return m_shown; }
    bool isStarted() const { return m_started; }

    static const char* const kSeparator;

private:
    void showQueued();
    std::vector<std::string> m_queue;
    std::vector<std::string> m_shown;
    bool m_started = false;
};

}  // namespace voskbattle
