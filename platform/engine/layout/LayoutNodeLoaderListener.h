#pragma once
// Implemented by nodes that want to finish themselves once the layout reader has built them:
// called after the node's properties, custom properties and children are all in place.
namespace engine {

class Node;
class LayoutNodeLoader;

class LayoutNodeLoaderListener {
public:
    virtual ~LayoutNodeLoaderListener() = default;
    virtual void onNodeLoaded(Node* node, LayoutNodeLoader* loader) = 0;
};

}  // namespace engine
