#pragma once
// The layout root "CloseModalDlg" made as an N_UI::CloseModalDlg.
#include "UI/CloseModalDlg.h"
#include "UI/LayerLoaderOf.h"

namespace N_UI {

class CloseModalDlgLoader : public LayerLoaderOf<CloseModalDlgLoader, CloseModalDlg> {};

}  // namespace N_UI
