#pragma once
// The base of every list cell: an animated data layer built from its own layout that shows one
// row. In lists that let items take their own touches (the table view) a press enlarges the item
// to 1.1, a release without any move reports the item's tag to the touch target, and a press held
// for 0.5 s reports a long tap to the item delegate. The item also carries the grey covers by
// which the lists mark items as selected (555) or not available (556).
#include "UI/AnimDataLayer.h"
#include "engine/base/Selector.h"

namespace engine {
class Dictionary;
class ScrollView;
class Touch;
}  // namespace engine

namespace N_UI {

class ItemDelegate;

class Item : public AnimDataLayer {
public:
    // Child tags shared by the lists.
    static constexpr int kGrayTag = 555;          // selected or greyed, still touchable
    static constexpr int kDisableTag = 556;       // cannot be chosen
    static constexpr int kBaseLabelTag = 444;     // the base unit's label
    static constexpr int kBadgeTag = 5555;        // selection badge inside the 555 cover
    static constexpr int kBadgeNumberTag = 5556;  // its number
    static constexpr float kPressScale = 1.1f;
    static constexpr float kLongPressSeconds = 0.5f;
    static constexpr unsigned char kCoverOpacity = 175;

    Item() = default;
    ~Item() override;
    static Item* create();
    bool init() override;

    virtual void removeFromParent2();
    virtual void startAnimation() {}
    virtual void stopAnimation() {}
    virtual engine::Dictionary* getItemData() const { return m_itemData; }
    // Whether the item takes a long press at this world point (lists that hit-test ask it).
    virtual bool onLongTapped(const engine::Point&) { return false; }
    // The touch inside `layer`'s box, in its parent's space; a scroll view counts by its view rect.
    virtual bool checkIfTouchIsInsideView(engine::Touch* touch, engine::Node* layer);
    virtual engine::ScrollView* getScrollView() const { return m_scrollView; }
    virtual void setScrollView(engine::ScrollView* view) { m_scrollView = view; }
    virtual ItemDelegate* getItemDelegate() const { return m_itemDelegate; }
    virtual void setItemDelegate(ItemDelegate* delegate) { m_itemDelegate = delegate; }

    void setTouchAction(engine::SEL_CallFuncI action, engine::Object* target, bool enable);
    void setGrayout(int tag);
    void cancelGrayout(int tag);
    // A black cover (alpha 175) of the item's size at its origin, tagged.
    engine::Node* addCover(int tag);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    // Retains the row (subclasses' load).
    void setItemData(engine::Dictionary* data);
    // Retains the node the subclass binds as its own grey cover.
    void setGrayoutNode(engine::Node* node);
    engine::Node* getGrayoutNode() const { return m_grayoutNode; }

private:
    void onLongPress(float dt);
    void cancelLongPress();

    engine::ScrollView* m_scrollView = nullptr;
    ItemDelegate* m_itemDelegate = nullptr;
    engine::Dictionary* m_itemData = nullptr;
    engine::Object* m_touchTarget = nullptr;
    engine::SEL_CallFuncI m_touchAction = nullptr;
    engine::Node* m_grayoutNode = nullptr;
    engine::Touch* m_pendingTouch = nullptr;
    bool m_longPressPending = false;
    bool m_tapCancelled = false;
};

}  // namespace N_UI
