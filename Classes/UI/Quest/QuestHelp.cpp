/*
 * Closes the help layer and tells its owner. The layout's prevPressed control and the back key
 * both lead to pressed(), which sends 0 to the callback and then takes the layer out of its
 * parent.
 */
#include "UI/Quest/QuestHelp.h"

#include <cstring>

#include "UI/ShieldLayerLoader.h"

namespace N_UI {

const char* const QuestHelp::kClassName[] = {"QuestHelp", "ShieldLayer"};
const LoadFunc QuestHelp::kLoadFunc[] = {&loaderFunc<QuestHelpLoader>, &loaderFunc<ShieldLayerLoader>};
const LoaderInfo2 QuestHelp::kLoaderInfo = {2, QuestHelp::kClassName, QuestHelp::kLoadFunc};

QuestHelp* QuestHelp::create() { return createNode<QuestHelp>(); }

engine::SEL_CCControlHandler QuestHelp::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && name && strcmp(name, "prevPressed") == 0) return cccontrol_selector(QuestHelp::prevPressed);
    return nullptr;
}

void QuestHelp::prevPressed(engine::Object*, unsigned int) { pressed(0); }

void QuestHelp::pressed(int) {
    retain();  // the receiver may hold the last other reference
    // The callback runs while the layer still has its parent; without a target or selector the
    // layer just closes.
    if (m_target && m_selector) (m_target->*m_selector)(0);
    removeFromParentAndCleanup(true);
    release();
}

}  // namespace N_UI
