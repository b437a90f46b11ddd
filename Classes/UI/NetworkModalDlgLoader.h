#pragma once
// The layout root "ModalDlg" made as an N_UI::NetworkModalDlg.
#include "UI/NetworkModalDlg.h"
#include "UI/LayerLoaderOf.h"

namespace N_UI {

class NetworkModalDlgLoader : public LayerLoaderOf<NetworkModalDlgLoader, NetworkModalDlg> {};

}  // namespace N_UI
