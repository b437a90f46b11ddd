/*
 * Builds a list cell from its layout and puts a row's title on its button. The layout binding
 * stores the button first; load then needs it, and without a button or a row it leaves the cell
 * unchanged.
 */
#include "UI/Other/Help/HelpCategryItem.h"

#include <cstring>

#include "UI/ControlButton.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

const char* const HelpCategryItem::kClassName[] = {"HelpCategryItem"};
const LoadFunc HelpCategryItem::kLoadFunc[] = {&loaderFunc<HelpCategryItemLoader>};
const LoaderInfo2 HelpCategryItem::kLoaderInfo = {1, HelpCategryItem::kClassName, HelpCategryItem::kLoadFunc};

HelpCategryItem* HelpCategryItem::create() { return createNode<HelpCategryItem>(); }

// Gives up the reference held on the button; it may still be null if the layout never supplied
// one.
HelpCategryItem::~HelpCategryItem() { safeRelease(m_categoryBtn); }

bool HelpCategryItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    // The comma discards what bind returns, so a matching name is reported as handled in any case.
    if (strcmp(name, "categoryBtn") == 0)
        return LayoutMemberBinding::bind(m_categoryBtn, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void HelpCategryItem::load(Dictionary* row, const LoaderInfo2*) {
    // The member is a plain Node, so the cast is needed to reach the title; a node of another type
    // ends the load.
    auto* button = dynamic_cast<N_UI::ControlButton*>(m_categoryBtn);
    if (!button || !row) return;
    button->setTitleForState(RowValue::text(row, "title"), kControlStateNormal);
    button->initialize(1);
}

}  // namespace N_UI
