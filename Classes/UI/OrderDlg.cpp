/*
 * Runs a panel of labelled choices of which one carries the selected background. The layout binds
 * the buttons first; initialize then marks the current choice, load may replace the titles, and a
 * press goes through typePressed and pressed to mark and on to the listener. The ten backgrounds
 * are made in init and swapped between the buttons, so m_selected and the button that shows
 * m_selectedBg have to change together, which mark takes care of.
 */
#include "UI/OrderDlg.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/OrderDlgLoader.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ControlButton.h"

namespace N_UI {

namespace {
// A nine-slice of the frame, or an empty one when the frame is not loaded.
engine::Scale9Sprite* makeBg(const char* frame) {
    engine::Scale9Sprite* bg = engine::Scale9Sprite::createWithSpriteFrameName(frame);
    if (!bg) bg = engine::Scale9Sprite::create();
    // This reference belongs to the dialog and is given back in its destructor; it keeps a
    // background alive while no button holds it.
    if (bg) bg->retain();
    return bg;
}
}  // namespace

const char* const OrderDlg::kClassName[] = {"OrderDlg"};
const LoadFunc OrderDlg::kLoadFunc[] = {&loaderFunc<OrderDlgLoader>};
const LoaderInfo2 OrderDlg::kLoaderInfo = {1, kClassName, kLoadFunc};

OrderDlg::~OrderDlg() {
    for (int i = 0; i < kChoiceCount; ++i) {
        engine::safeRelease(m_normalBgs[i]);
        engine::safeRelease(m_choices[i]);
    }
    engine::safeRelease(m_selectedBg);
}

OrderDlg* OrderDlg::create() { return createNode<OrderDlg>(); }

OrderDlg* OrderDlg::open(int type, int current, int order, const char* const* titles, engine::SEL_CallFuncI selector,
                         engine::Object* target) {
    BaseScene* host = BaseScene::get();
    auto* dlg = host ? dynamic_cast<OrderDlg*>(loadCCB(kLoaderInfo)) : nullptr;
    if (!dlg) return nullptr;
    dlg->initialize(type, current, order);
    // Titles come after initialize, so a given list overwrites the two labels set for kTypePlayer.
    if (titles) {
        engine::Array* texts = engine::Array::create();
        for (int i = 0; titles[i]; ++i) texts->addObject(engine::String::create(titles[i]));
        dlg->load(texts, nullptr);
    }
    dlg->setSelectListener(selector, target);
    host->addModalDlg(dlg, 11);
    return dlg;
}

bool OrderDlg::init() {
    if (!DataLayer::init()) return false;
    // A node has one parent at a time, so each choice needs a normal background of its own.
    for (auto& bg : m_normalBgs) bg = makeBg(kNormalFrame);
    m_selectedBg = makeBg(kSelectedFrame);
    return true;
}

engine::SEL_CCControlHandler OrderDlg::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && strcmp(name, "typePressed") == 0) return cccontrol_selector(OrderDlg::typePressed);
    return nullptr;
}

bool OrderDlg::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    for (int i = 0; i < kChoiceCount; ++i) {
        char member[8];
        // The longest name, "type8", takes six bytes with its terminator and fits the buffer.
        snprintf(member, sizeof member, "type%d", i);
        if (strcmp(name, member) == 0)
            return engine::LayoutMemberBinding::bind(m_choices[i], node, kSourcePath, __FUNCTION__, __LINE__), true;
    }
    return false;
}

void OrderDlg::initialize(int type, int current, int order) {
    if (type == kTypePlayer) {
        if (m_choices[0]) m_choices[0]->setTitleForState("ランク", engine::kControlStateNormal);
        if (m_choices[1]) m_choices[1]->setTitleForState("プレイ", engine::kControlStateNormal);
    }
    m_order = order;
    // A stored setting out of range falls back to the first choice.
    mark(validChoice(current) ? current : 0);
}

void OrderDlg::load(engine::Array* titles, const LoaderInfo2*) {
    if (!titles) return;
    const unsigned int n = titles->count();
    for (unsigned int i = 0; i < n && i < static_cast<unsigned int>(kChoiceCount); ++i) {
        // An entry that is no string leaves its choice's title alone without shifting the later
        // ones: entry 2 still names choice 2.
        auto* text = dynamic_cast<engine::String*>(titles->objectAtIndex(i));
        if (text && m_choices[i]) m_choices[i]->setTitleForState(text->getCString(), engine::kControlStateNormal);
    }
}

std::string OrderDlg::selectedTypeName() const {
    // The index needs no check, because mark is given numbers from 0 to 8.
    engine::ControlButton* choice = m_choices[m_selected];
    return choice ? choice->getTitleForState(engine::kControlStateNormal) : std::string();
}

void OrderDlg::typePressed(engine::Object* sender, unsigned int) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) pressed(node->getTag());
}

// Moves the mark to n, which the caller has checked. With choice 2 marked, mark(5) gives choice 2
// its m_normalBgs[2] back and choice 5 the selected background.
void OrderDlg::mark(int n) {
    // The selected background is one node: it leaves the old choice before it joins the new one.
    engine::ControlButton* old = m_choices[m_selected];
    // On the first call no button shows m_selectedBg yet, so choice 0 keeps the background from
    // the layout.
    if (old && m_selectedBg && old->getBackgroundSpriteForState(engine::kControlStateNormal) == m_selectedBg)
        old->setBackgroundSpriteForState(m_normalBgs[m_selected], engine::kControlStateNormal);
    m_selected = n;
    if (m_choices[n]) m_choices[n]->setBackgroundSpriteForState(m_selectedBg, engine::kControlStateNormal);
}

void OrderDlg::pressed(int n) {
    if (!validChoice(n)) return;
    // Marking comes first so that a listener reading selectedTypeName gets the new label. The
    // listener call stays last because it may close the dialog.
    mark(n);
    if (m_listenerTarget && m_listenerSelector) (m_listenerTarget->*m_listenerSelector)(n);
}

}  // namespace N_UI
