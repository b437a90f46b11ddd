#pragma once
// What a layout-built node offers to be filled from server data. Every operation does nothing
// unless the node's class says otherwise.
#include "UI/LoaderInfo.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

namespace N_UI {

class DataObject {
public:
    // Prepares the node for a kind.
    virtual void initialize(int /*kind*/) {}
    // From a dictionary; the descriptor (may be null) names the layouts of the sub-nodes.
    virtual void load(engine::Dictionary* /*data*/, const LoaderInfo2* /*info*/) {}
    virtual void load(engine::Array* /*data*/, const LoaderInfo2* /*info*/) {}
    // With a descriptor that carries a cached layout reader.
    virtual void load3(engine::Dictionary* /*data*/, const LoaderInfo3* /*info*/) {}
    virtual ~DataObject() = default;
};

}  // namespace N_UI
