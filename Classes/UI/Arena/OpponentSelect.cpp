/*
 * Shows the opponents of a matching reply as a scrolling list and leads on to the confirmation or
 * back to the team choice. load() retains the reply and gives its "data" array to the list, and a
 * tapped row comes back as an index into that list. The confirmation receives the kept reply
 * itself with the index added, not a copy of the row.
 */
#include "UI/Arena/OpponentSelect.h"

#include <cstring>

#include "UI/Arena/ColosseumResult.h"
#include "UI/Arena/ColosseumTeam.h"
#include "UI/ItemScrollView.h"
#include "UI/Arena/OpponentItem.h"
#include "UI/ShieldLayerLoader.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"

using namespace engine;

namespace N_UI {

const char* const OpponentSelect::kClassName[] = {"OpponentSelect", "ItemScrollView", "ShieldLayer"};
const LoadFunc OpponentSelect::kLoadFunc[] = {&loaderFunc<OpponentSelectLoader>, &loaderFunc<ItemScrollViewLoader>,
                                              &loaderFunc<ShieldLayerLoader>};
const LoaderInfo OpponentSelect::kLoaderInfo = {3, OpponentSelect::kClassName, OpponentSelect::kLoadFunc, true, true};

OpponentSelect* OpponentSelect::create() { return createNode<OpponentSelect>(); }

bool OpponentSelect::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

OpponentSelect::~OpponentSelect() {
    safeRelease(m_scrollView);
    safeRelease(m_kept);
}

bool OpponentSelect::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (std::strcmp(name, "scrollView") == 0)
        return LayoutMemberBinding::bind(m_scrollView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler OpponentSelect::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "prevPressed") == 0) return cccontrol_selector(OpponentSelect::prevPressed);
    return nullptr;
}

// The reply is kept even when the layout bound no list. A null reply clears the kept one, and
// itemPressed then does nothing.
void OpponentSelect::load(Dictionary* dictionary, const LoaderInfo2*) {
    assignRetained(m_kept, dictionary);
    if (!m_scrollView) return;
    // Without an array under "data" the list stays empty.
    Dictionary* rows = Dictionary::create();
    if (auto* data = dictionary ? dynamic_cast<Array*>(dictionary->objectForKey("data")) : nullptr)
        rows->setObject(data, "data");
    m_scrollView->load(rows, &OpponentItem::kLoaderInfo);
    m_scrollView->setButtonAction(static_cast<SEL_CallFuncI>(&OpponentSelect::itemPressed), this);
}

// The index is stored as text, so the third row gives "2", and a later tap overwrites it.
// initialize(1) runs before load() here, while the host scene starts the same screen with 0 after
// a battle.
void OpponentSelect::itemPressed(int index) {
    DataLayer* confirm = loadCCB2(ColosseumResult::kLoaderInfo);
    if (!confirm || !m_kept) return;
    confirm->initialize(1);
    m_kept->setObject(String::create(std::to_string(index)), "index");
    confirm->load(m_kept, nullptr);
    pushLayer(confirm, true, true);
}

void OpponentSelect::prevPressed(Object*, unsigned int) {
    if (DataLayer* team = loadCCB2(ColosseumTeam::kLoaderInfo)) replaceLayer(team, true, true);
}

}  // namespace N_UI
