#pragma once
// The quest tip shown in the loading layer after a battle: a title and its text. Least form: the
// two labels and the blinking touch prompt; the quest screens' own work gives it its look.
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class LabelTTF;
}

namespace N_UI {

class QuestTipsNode : public engine::Node {
public:
    static constexpr int kTouchPromptTag = 3;

    static QuestTipsNode* create(const char* title, const char* tips);
    // Adds the blinking touch prompt to the node (once).
    static void showTouch(engine::Node* node);

    bool initWithTips(const char* title, const char* tips);
    std::string getTitle() const;
    std::string getTips() const;

private:
    engine::LabelTTF* m_title = nullptr;
    engine::LabelTTF* m_tips = nullptr;
};

}  // namespace N_UI
