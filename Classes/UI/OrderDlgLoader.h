#pragma once
// The layout root "OrderDlg" made as an N_UI::OrderDlg.
#include "UI/LayerLoaderOf.h"
#include "UI/OrderDlg.h"

namespace N_UI {

class OrderDlgLoader : public LayerLoaderOf<OrderDlgLoader, OrderDlg> {};

}  // namespace N_UI
