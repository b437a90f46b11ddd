#pragma once
// A layer with colour and opacity.
#include "engine/scene/Layer.h"
#include "engine/scene/NodeRGBA.h"

namespace engine {

class LayerRGBA : public Layer, public RGBAProtocol {
public:
    static LayerRGBA* create();
    ENGINE_RGBA_FORWARDERS

protected:
    RGBAState m_rgba;
};

}  // namespace engine
