#pragma once
// One node of the document's node graph.
#include <string>
#include <vector>

#include "engine/layout/LayoutNodeSequence.h"
#include "engine/layout/LayoutProperty.h"

namespace engine {

struct LayoutNode {
    // Who receives a member binding or a selector.
    enum Target { kNoTarget = 0, kDocumentRoot = 1, kOwner = 2 };

    // The custom class when the editor named one, else the base class.
    std::string className;
    // Only present in script-controlled documents.
    std::string controllerName;
    int memberTarget = kNoTarget;
    // Empty unless memberTarget is set.
    std::string memberName;
    std::vector<LayoutNodeSequence> sequences;
    std::vector<LayoutProperty> properties;
    // Properties the editor's user added by hand (integers, floats, flags, texts).
    std::vector<LayoutProperty> customProperties;
    std::vector<LayoutNode> children;

    bool operator==(const LayoutNode& other) const {
        return className == other.className && controllerName == other.controllerName &&
               memberTarget == other.memberTarget && memberName == other.memberName &&
               sequences == other.sequences && properties == other.properties &&
               customProperties == other.customProperties && children == other.children;
    }
    bool operator!=(const LayoutNode& other) const { return !(*this == other); }

    // Null when absent.
    const LayoutProperty* property(const std::string& propertyName) const;
    const LayoutProperty* customProperty(const std::string& propertyName) const;
};

}  // namespace engine
