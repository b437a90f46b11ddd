#include "UI/Village/VillageIcon.h"

namespace N_UI {

VillageIcon* VillageIcon::create() { return createNode<VillageIcon>(); }

}  // namespace N_UI
