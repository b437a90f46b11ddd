#pragma once
// The layout root "FirstDescriptionDlg" made as an N_UI::FirstDescriptionDlg.
#include "UI/FirstDescriptionDlg.h"
#include "UI/LayerLoaderOf.h"

namespace N_UI {

class FirstDescriptionDlgLoader : public LayerLoaderOf<FirstDescriptionDlgLoader, FirstDescriptionDlg> {};

}  // namespace N_UI
