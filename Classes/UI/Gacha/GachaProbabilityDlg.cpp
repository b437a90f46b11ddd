/*
 * Shows a titled dialog whose content depends on a kind number. initialize has to run before load,
 * because load reads the kind: 4 writes the drop rates into the dialog's own label, and other
 * kinds go to the GachaProbabilityView in the scroll view. A button press removes the dialog and
 * then reports the button's tag to the target's member function.
 */
#include "UI/Gacha/GachaProbabilityDlg.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/Gacha/GachaProbabilityView.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/ScrollView.h"
#include "model/RowValue.h"

namespace N_UI {

namespace {

// A node that is not a label, or a label with a null string, gives "", since a std::string must
// not be built from null.
std::string labelText(engine::Node* node) {
    auto* l = dynamic_cast<engine::LabelProtocol*>(node);
    return l && l->getString() ? l->getString() : "";
}

void setLabel(engine::Node* node, const std::string& text) {
    if (auto* l = dynamic_cast<engine::LabelProtocol*>(node)) l->setString(text.c_str());
}

}  // namespace

// The names and the loaders below pair up by position, and the count of 2 in kLoaderInfo covers
// both.
const char* const GachaProbabilityDlg::kClassName[] = {"GachaProbabilityDlg", "GachaProbabilityView"};
const LoadFunc GachaProbabilityDlg::kLoadFunc[] = {&loaderFunc<GachaProbabilityDlgLoader>,
                                                   &loaderFunc<GachaProbabilityViewLoader>};
const LoaderInfo2 GachaProbabilityDlg::kLoaderInfo = {2, GachaProbabilityDlg::kClassName,
                                                      GachaProbabilityDlg::kLoadFunc};

GachaProbabilityDlg* GachaProbabilityDlg::create() { return createNode<GachaProbabilityDlg>(); }

GachaProbabilityDlg::~GachaProbabilityDlg() {
    engine::safeRelease(m_data);
    engine::safeRelease(m_scrollView);
    engine::safeRelease(m_title);
    engine::safeRelease(m_word);
}

bool GachaProbabilityDlg::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    if (std::strcmp(name, "scrollView") == 0)
        return engine::LayoutMemberBinding::bind(m_scrollView, node, kSourcePath, __func__, __LINE__), true;
    if (std::strcmp(name, "dlgName") == 0)
        return engine::LayoutMemberBinding::bind(m_title, node, kSourcePath, __func__, __LINE__), true;
    if (std::strcmp(name, "word") == 0)
        return engine::LayoutMemberBinding::bind(m_word, node, kSourcePath, __func__, __LINE__), true;
    return false;
}

engine::SEL_CCControlHandler GachaProbabilityDlg::onResolveCCBCCControlSelector(engine::Object* target,
                                                                                const char* name) {
    if (target == this && std::strcmp(name, "btnPressed") == 0)
        return cccontrol_selector(GachaProbabilityDlg::btnPressed);
    return nullptr;
}

GachaProbabilityView* GachaProbabilityDlg::getView() const {
    return m_scrollView ? dynamic_cast<GachaProbabilityView*>(m_scrollView->getContainer()) : nullptr;
}

std::string GachaProbabilityDlg::titleText() const { return labelText(m_title); }

// Reads the text from wherever load put it: the dialog's own label for kind 4, otherwise the inner
// view's.
std::string GachaProbabilityDlg::wordText() const {
    if (m_kind == 4) return labelText(m_word);
    GachaProbabilityView* view = getView();
    return view ? labelText(view->getWord()) : "";
}

// Kinds 1 and 2 share a title; a kind outside 1 to 4 is stored but leaves the title as it is.
void GachaProbabilityDlg::initialize(int kind) {
    m_kind = kind;
    switch (kind) {
    case 1:
    case 2: setLabel(m_title, "下記のプレゼントを受け取りました"); break;
    case 3: setLabel(m_title, "助っ人履歴"); break;
    case 4: setLabel(m_title, "提供割合"); break;
    default: break;
    }
}

void GachaProbabilityDlg::onEnter() {
    DataLayer::onEnter();
    // Only the dialog itself takes the back key.
    if (GachaProbabilityView* view = getView()) view->setKeypadEnabled(false);
    if (!m_scrollView) return;
    // Lower priorities receive touches first, so a negative value puts the scroll view ahead of
    // listeners at the default 0.
    m_scrollView->setTouchPriority(-130);
    // Starts at the top of the content: a view 300 high with content 900 high gives y = -600.
    const float y = m_scrollView->getViewSize().height - m_scrollView->getContentSize().height;
    m_scrollView->setContentOffset(engine::Point(m_scrollView->getContentOffset().x, y), false);
}

// Builds one line per rarity. With droprate {"5": "10"} and base_droprate {"5": "5"} the line
// reads "★5 : 10％ → 5％"; with equal rates it is just "★5 : 10％".
std::string GachaProbabilityDlg::dropRateText(engine::Dictionary* data) {
    auto* rates = data ? dynamic_cast<engine::Dictionary*>(data->objectForKey("droprate")) : nullptr;
    auto* base = data ? dynamic_cast<engine::Dictionary*>(data->objectForKey("base_droprate")) : nullptr;
    // A missing or empty base falls back to the current rates, so each rate is compared with
    // itself and no arrow appears. If both are missing, base is null here, and the check on rates
    // below returns before it is used.
    if (!base || base->count() == 0) base = rates;
    if (!rates) return "";
    std::string text;
    for (const std::string& key : base->keys()) {
        // A rarity the current rates lack has no rate to show.
        if (!RowValue::has(rates, key)) continue;
        const std::string rate = RowValue::text(rates, key);
        const std::string was = RowValue::text(base, key);
        text += "★" + key + " : " + rate;
        // Adds only the middle part; the closing percent sign and line break come from the next
        // statement in both cases.
        if (!was.empty() && RowValue::intOf(rates, key) != RowValue::intOf(base, key)) text += "％ → " + was;
        text += "％\n";
    }
    return text;
}

void GachaProbabilityDlg::load(engine::Dictionary* data, const LoaderInfo2* info) {
    // Holds a reference to the answer until the next load or the destructor.
    engine::assignRetained(m_data, data);
    if (m_kind == 4) {
        // If "data" is absent, d is null and dropRateText returns "", which empties the label.
        auto* d = data ? dynamic_cast<engine::Dictionary*>(data->objectForKey("data")) : nullptr;
        setLabel(m_word, dropRateText(d));
        return;
    }
    if (GachaProbabilityView* view = getView()) {
        // The view is told its kind before it gets the data, in the same order this dialog needs.
        view->initialize(m_kind);
        view->load(data, info);
    }
}

// A sender that is not a node counts as tag 0.
void GachaProbabilityDlg::btnPressed(engine::Object* sender, unsigned int) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    pressed(node ? node->getTag() : 0);
}

void GachaProbabilityDlg::pressed(int tag) {
    // Removing the dialog may drop its last reference, yet m_target and m_member are read
    // afterwards. The retain and autorelease pair keeps the object alive until the autorelease
    // pool is next emptied.
    retain();
    autorelease();
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg(this);
    // Called after the removal, so the receiver runs with this dialog already taken down. Without
    // a target or member the press only closes the dialog.
    if (m_target && m_member) (m_target->*m_member)(tag);
}

}  // namespace N_UI
