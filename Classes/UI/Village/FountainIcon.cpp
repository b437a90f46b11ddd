#include "UI/Village/FountainIcon.h"

namespace N_UI {

FountainIcon* FountainIcon::create() { return createNode<FountainIcon>(); }

}  // namespace N_UI
