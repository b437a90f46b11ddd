/*
 * Builds the pointer through the createNode template, adding no setup here.
 */
#include "UI/Parts/PartsTouchPointer.h"

namespace N_UI {

PartsTouchPointer* PartsTouchPointer::create() { return createNode<PartsTouchPointer>(); }

}  // namespace N_UI
