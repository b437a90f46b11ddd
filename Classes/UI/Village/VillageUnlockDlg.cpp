#include "UI/Village/VillageUnlockDlg.h"

namespace N_UI {

VillageUnlockDlg* VillageUnlockDlg::create() { return createNode<VillageUnlockDlg>(); }

}  // namespace N_UI
