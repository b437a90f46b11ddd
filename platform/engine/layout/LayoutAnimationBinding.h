#pragma once
// What the timeline player needs of the nodes it animates. The scene layer implements it once
// for its node class; the player never sees node types.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/layout/LayoutCallbackKeyframe.h"
#include "engine/layout/LayoutProperty.h"
#include "engine/layout/LayoutSoundKeyframe.h"
#include "engine/layout/LayoutValue.h"

namespace engine {

class Object;

class LayoutAnimationBinding {
public:
    virtual ~LayoutAnimationBinding() = default;

    // Values in the node's own units, slots as in LayoutProperty: positions in points within the
    // parent, scale factors, degrees, opacity and colour channels 0..255, visibility 0/1,
    // frames as (sheet, frame file).
    virtual LayoutValue animatedValue(Object* node, const std::string& name, LayoutProperty::Type type) = 0;
    virtual void setAnimatedValue(Object* node, const std::string& name, LayoutProperty::Type type,
                                  const LayoutValue& value) = 0;
    // The content size of the node's parent, for positions given relative to it.
    virtual Size parentSize(Object* node) = 0;
    // A callback point of the running sequence has been reached.
    virtual void callback(const LayoutCallbackKeyframe& keyframe) = 0;
    virtual void sound(const LayoutSoundKeyframe& /*keyframe*/) {}
    // A sequence has just started (the binding makes sure something steps the manager).
    virtual void sequenceStarted() {}
};

}  // namespace engine
