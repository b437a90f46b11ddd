#pragma once
// Hears long presses on the items of a table view (the item's tag is its data index).
namespace N_UI {

class ItemDelegate {
public:
    virtual ~ItemDelegate() = default;
    virtual void onLongTapped(int /*tag*/) {}
};

}  // namespace N_UI
