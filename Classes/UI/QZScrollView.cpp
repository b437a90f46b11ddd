/*
 * Creates the scroll view through the shared createNode helper.
 */
#include "UI/QZScrollView.h"

namespace N_UI {

QZScrollView* QZScrollView::create() { return createNode<QZScrollView>(); }

}  // namespace N_UI
