#pragma once
// What a SelectiveScroll asks of and tells its owner about its items (children of its scroll
// layer). Every call names the item and the scroll that calls.
namespace engine {
class Node;
}

class SelectiveScroll;

class SelectiveScrollDelegate {
public:
    virtual ~SelectiveScrollDelegate() = default;
    virtual bool isLayerSelected(engine::Node* /*item*/, SelectiveScroll* /*context*/) { return false; }
    virtual void selectiveScrollHighlightLayer(bool /*on*/, engine::Node* /*item*/, SelectiveScroll* /*context*/) {}
    virtual void selectiveScrollDidSelectLayer(engine::Node* /*item*/, SelectiveScroll* /*context*/) {}
    virtual bool isPagingPointNode(engine::Node* /*item*/, SelectiveScroll* /*context*/) { return false; }
    virtual void pagingScrollWillEnd(engine::Node* /*item*/, SelectiveScroll* /*context*/) {}
    virtual void pagingScrollDidEnd(engine::Node* /*item*/, SelectiveScroll* /*context*/) {}
};
