#include "UI/Parts/PartsNavi.h"

namespace N_UI {

PartsNavi* PartsNavi::create() { return createNode<PartsNavi>(); }

}  // namespace N_UI
