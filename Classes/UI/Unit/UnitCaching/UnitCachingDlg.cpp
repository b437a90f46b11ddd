/*
 * Shows the units about to be sold with their totals and sends the sale when the player confirms.
 * load collects the uids into m_uids, and a press of the confirm button hands them to the
 * controller through putData. Each outcome leaves through callBack: result 1 with the reply, or 0
 * with null when the player cancels or the request is not started.
 */
#include "UI/Unit/UnitCaching/UnitCachingDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/Unit/UnitItem.h"
#include "controller/UnitBoxController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"
#include "services/N_QZ.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/UnitCaching/UI_UnitCachingDlg";

void setLabel(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}

// Text without a leading number counts as 0.
long long number(Dictionary* row, const char* key) { return std::atoll(RowValue::text(row, key).c_str()); }

}  // namespace

const char* const UnitCachingDlg::kClassName[] = {"UnitCachingDlg", "UnitItem", "BatchNode"};
const LoadFunc UnitCachingDlg::kLoadFunc[] = {&loaderFunc<UnitCachingDlgLoader>, &loaderFunc<UnitItemLoader>,
                                              &loaderFunc<BatchNodeLoader>};
const LoaderInfo UnitCachingDlg::kLoaderInfo = {3, UnitCachingDlg::kClassName, UnitCachingDlg::kLoadFunc, true, true};

UnitCachingDlg* UnitCachingDlg::create() { return createNode<UnitCachingDlg>(); }

UnitCachingDlg::~UnitCachingDlg() {
    safeRelease(m_getTotalCoin);
    safeRelease(m_sellPrice);
    for (UnitItem*& item : m_unitItems) safeRelease(item);
    safeRelease(m_controller);
    safeRelease(m_uids);
}

// Limits only the upper end: with a cap of 9999, 12000 is formatted as 9999, while 500 passes
// unchanged. The sale list uses it too, so both views show the same figures.
std::string UnitCachingDlg::formatCapped(long long value, long long cap) {
    if (value > cap) value = cap;
    std::string out;
    N_QZ::numberFormat(out, std::to_string(value).c_str());
    return out;
}

bool UnitCachingDlg::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "getTotalCoin") == 0)
        return LayoutMemberBinding::bind(m_getTotalCoin, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "sellPrice") == 0)
        return LayoutMemberBinding::bind(m_sellPrice, node, kSource, __FUNCTION__, __LINE__), true;
    // The layout names the slots unitItem0, unitItem1 and so on; the number is the index in
    // m_unitItems that load fills in order.
    for (int i = 0; i < kThumbnails; ++i) {
        const std::string member = "unitItem" + std::to_string(i);
        if (member == name) return LayoutMemberBinding::bind(m_unitItems[i], node, kSource, __FUNCTION__, __LINE__), true;
    }
    return false;
}

SEL_CCControlHandler UnitCachingDlg::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(UnitCachingDlg::btnPressed);
    return nullptr;
}

void UnitCachingDlg::load(Array* rows, const LoaderInfo2*) {
    // Without rows m_uids stays null on a new dialog, and btnPressed then treats even the confirm
    // button as a cancel.
    if (!rows || rows->count() == 0) return;
    safeRelease(m_uids);
    m_uids = new Array();
    long long gold = 0, medals = 0;
    int next = 0;
    for (Object* o : rows->objects()) {
        auto* row = dynamic_cast<Dictionary*>(o);
        // Units in use are kept out of the uid list as well as the totals, so they are not part of
        // the sale.
        if (!row || RowValue::intOf(row, "is_using") != 0) continue;
        if (next < kThumbnails && m_unitItems[next]) {
            m_unitItems[next]->initialize(0);
            m_unitItems[next]->load(row, nullptr);
        }
        // Advances even when a slot is unbound or all are filled. Units beyond the last thumbnail
        // are still totalled and sold, just not pictured.
        ++next;
        m_uids->addObject(String::create(RowValue::text(row, "unit_uid")));
        gold += number(row, "money");
        medals += number(row, "rare_coin");
    }
    setLabel(m_sellPrice, formatCapped(gold, kGoldCap));
    setLabel(m_getTotalCoin, formatCapped(medals, kMedalCap));
}

// The buttons share this handler and are told apart by tag alone; anything but kConfirmTag
// cancels.
void UnitCachingDlg::btnPressed(Object* sender, unsigned int) {
    auto* node = dynamic_cast<Node*>(sender);
    if (node && node->getTag() == kConfirmTag && m_uids) return action();
    pressed(0);
}

void UnitCachingDlg::callBack(int result, Object* reply) {
    // The callback may take this dialog out of the holder.
    retain();
    // Balances the retain while keeping the object alive until the pool is drained, so the caller,
    // such as onControllerCompleted, can finish after the dialog was removed.
    autorelease();
    if (m_target && m_callback) {
        (m_target->*m_callback)(result, reply);
    } else if (BaseScene* host = BaseScene::get()) {
        // With no callback set, nobody else would close the dialog, so it removes itself.
        host->removeModalDlg();
    }
}

void UnitCachingDlg::pressed(int) { callBack(0, nullptr); }

void UnitCachingDlg::action() {
    if (!m_controller) m_controller = new UnitBoxController();
    // If putData returns false the dialog reports a cancel at once, which lets the sale list close
    // it and enable its order button again.
    if (!putData(m_controller, &UnitBoxController::sellUnit, m_uids)) callBack(0, nullptr);
}

void UnitCachingDlg::onControllerCompleted(Object* reply) {
    callBack(1, reply);
    // Released only after the callback, which still reads the prices from the reply.
    safeRelease(reply);
}

}  // namespace N_UI
