/*
 * Binds two pictures from the layout, makes the one chosen through initialize() visible, and plays
 * the default timeline when the node enters. initialize() works on bound nodes, so it has to run
 * after the layout has been read.
 */
#include "UI/Quest/QuestEventKarasu.h"

#include <cstring>

#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Quest/UI_QuestEventKarasu";
}

const char* const QuestEventKarasu::kClassName[] = {"QuestEventKarasu"};
const LoadFunc QuestEventKarasu::kLoadFunc[] = {&loaderFunc<QuestEventKarasuLoader>};
const LoaderInfo2 QuestEventKarasu::kLoaderInfo = {1, kClassName, kLoadFunc};

QuestEventKarasu* QuestEventKarasu::create() { return createNode<QuestEventKarasu>(); }

QuestEventKarasu::~QuestEventKarasu() {
    engine::safeRelease(m_icon0);
    engine::safeRelease(m_icon1);
}

bool QuestEventKarasu::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    if (strcmp(name, "icon0") == 0) return LayoutMemberBinding::bind(m_icon0, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "icon1") == 0) return LayoutMemberBinding::bind(m_icon1, node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

// Shows the chosen picture without hiding the other, so the layout has to start with both hidden
// for one to show alone. A number other than 0 or 1 finds no icon and does nothing.
void QuestEventKarasu::initialize(int picture) {
    if (engine::Node* n = icon(picture)) n->setVisible(true);
}

void QuestEventKarasu::onEnter() {
    Item::onEnter();
    if (engine::LayoutAnimationManager* m = animMgr()) m->runAnimationsForSequenceNamed("Default Timeline");
}

}  // namespace N_UI
