#pragma once
// The layout root "EditModalDlg" made as an N_UI::EditModalDlg.
#include "UI/EditModalDlg.h"
#include "UI/LayerLoaderOf.h"

namespace N_UI {

class EditModalDlgLoader : public LayerLoaderOf<EditModalDlgLoader, EditModalDlg> {};

}  // namespace N_UI
