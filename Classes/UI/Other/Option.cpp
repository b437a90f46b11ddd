#include "UI/Other/Option.h"

#include <cstring>

#include "UI/Other/OptionView.h"
#include "UI/ShieldLayerLoader.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;

namespace N_UI {

const char* const Option::kClassName[] = {"Option", "ShieldLayer", "OptionView"};
const LoadFunc Option::kLoadFunc[] = {&loaderFunc<OptionLoader>, &loaderFunc<ShieldLayerLoader>,
                                      &loaderFunc<OptionViewLoader>};
const LoaderInfo Option::kLoaderInfo = {3, Option::kClassName, Option::kLoadFunc, true, true};

Option* Option::create() { return createNode<Option>(); }

Option::~Option() { safeRelease(m_scrollView); }

bool Option::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

OptionView* Option::getView() const {
    return m_scrollView ? dynamic_cast<OptionView*>(m_scrollView->getContainer()) : nullptr;
}

bool Option::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "scrollView") == 0)
        return LayoutMemberBinding::bind(m_scrollView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "bgGradie") == 0)
        return LayoutMemberBinding::bind(m_bgGradie, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler Option::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "prevPressed") == 0) return cccontrol_selector(Option::prevPressed);
    return nullptr;
}

void Option::onEnter() {
    AnimDataLayer::onEnter();
    if (m_scrollView) {
        const float y = m_scrollView->getViewSize().height - m_scrollView->getContentSize().height;
        m_scrollView->setContentOffset(Point(m_scrollView->getContentOffset().x, y), false);
    }
}

void Option::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
