#pragma once
// The layout root "ModalDlg" made as an N_UI::ModalDlg.
#include "UI/ModalDlg.h"
#include "UI/LayerLoaderOf.h"

namespace N_UI {

class ModalDlgLoader : public LayerLoaderOf<ModalDlgLoader, ModalDlg> {};

}  // namespace N_UI
