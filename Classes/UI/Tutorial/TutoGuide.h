#pragma once
// Small steps the tutorial's guided screens share: showing and hiding members, texts, the
// layout's timelines and the guide sound.
#include <string>

#include "UI/SoundManager.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Node.h"
#include "engine/text/LabelProtocol.h"

namespace N_UI {
namespace tuto {

inline void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

inline void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(text.c_str());
}

inline void setZ(engine::Node* node, int z) {
    if (node) node->setZOrder(z);
}

// The layout's timeline of that name on the root's manager; nothing without one.
inline void runTimeline(engine::LayoutAnimationManager* manager, const char* name) {
    if (manager && manager->getSequenceId(name) >= 0) manager->runAnimationsForSequenceNamed(name);
}

// Every guided touch plays this effect.
inline void guideSound() { SoundManager::getInstance()->playSe(2); }

}  // namespace tuto
}  // namespace N_UI
