/*
 * Shows one help entry as a panel with a title and a scrolling text, and tells its opener when it
 * closes. onEnter looks up the entry by m_helpId, so the id has to be set before the panel enters
 * the scene. SetCallback registers the opener; btnPressed calls it first and removes the panel
 * afterwards.
 */
#include "UI/Other/Help/HelpDitaileLayer.h"

#include <cstring>

#include "UI/Other/Help/HelpDitaileView.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/ScrollView.h"
#include "model/HelpMaster.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

const char* const HelpDitaileLayer::kClassName[] = {"HelpDitaileLayer", "HelpDitaileView"};
const LoadFunc HelpDitaileLayer::kLoadFunc[] = {&loaderFunc<HelpDitaileLayerLoader>, &loaderFunc<HelpDitaileViewLoader>};
const LoaderInfo HelpDitaileLayer::kLoaderInfo = {2, HelpDitaileLayer::kClassName, HelpDitaileLayer::kLoadFunc, true,
                                                  true};

HelpDitaileLayer* HelpDitaileLayer::create() { return createNode<HelpDitaileLayer>(); }

HelpDitaileLayer::~HelpDitaileLayer() {
    safeRelease(m_scrollView);
    safeRelease(m_itemName);
}

bool HelpDitaileLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "scrollView") == 0)
        return LayoutMemberBinding::bind(m_scrollView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "itemName") == 0)
        return LayoutMemberBinding::bind(m_itemName, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler HelpDitaileLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(HelpDitaileLayer::btnPressed);
    return nullptr;
}

// Takes no reference on the target, so the target has to stay alive for as long as the panel can
// be closed.
void HelpDitaileLayer::SetCallback(SEL_CallFunc member, Object* target) {
    m_callback = member;
    m_target = target;
}

// Null when the master is unavailable or has no such entry; onEnter then leaves the title as the
// layout set it.
Dictionary* HelpDitaileLayer::getHelpData() {
    HelpMaster* master = HelpMaster::getInstance();
    Dictionary* row = master ? master->getDataWithHelpId(m_helpId) : nullptr;
    HelpMaster::destroyInstance();
    return row;
}

void HelpDitaileLayer::onEnter() {
    AnimDataLayer::onEnter();
    if (Dictionary* row = getHelpData())
        if (auto* label = dynamic_cast<LabelProtocol*>(m_itemName)) label->setString(RowValue::text(row, "title").c_str());
    if (!m_scrollView) return;
    // Above the opener's shield (-131), so the text scrolls under the finger.
    m_scrollView->setTouchPriority(-132);
    // The text goes in before the heights are read below, so the offset is worked out for the
    // filled view.
    if (auto* view = dynamic_cast<HelpDitaileView*>(m_scrollView->getContainer())) view->showText(m_helpId);
    // Starts the text at its top, as y grows upwards: a view of 400 with content of 1000 gives an
    // offset of -600. The x offset is kept.
    const float y = m_scrollView->getViewSize().height - m_scrollView->getContentSize().height;
    m_scrollView->setContentOffset(Point(m_scrollView->getContentOffset().x, y), false);
}

void HelpDitaileLayer::btnPressed(Object*, unsigned int) {
    // The caller may free this panel's owner state; keep the panel alive until it is removed.
    retain();
    // Both parts must be set, otherwise the panel closes without telling anyone.
    if (m_target && m_callback) (m_target->*m_callback)();
    removeFromParent();
    // Balances the retain above, but later: the panel survives until the pool is drained, so the
    // button code that called this method can still return through it.
    autorelease();
}

}  // namespace N_UI
