#pragma once
// The layout root "EditModalDlg" made as an N_UI::EditModalDlg.
#include "UI/EditModalDlg.h"
#include "UI/LayerLoaderOf.h"

namespace N_UI {

class EditModalDlgLoader : public LayerLoaderOf<EditModalDlg, EditModalDlgLoader> {};

}  // namespace N_UI
