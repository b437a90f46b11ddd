#pragma once
// Hears long taps on the items of an item scroll view (the item's index in the list's data).
namespace N_UI {

class ItemScrollViewDelegate {
public:
    virtual ~ItemScrollViewDelegate() = default;
    virtual void onLongTapped(int /*index*/) {}
};

}  // namespace N_UI
