#pragma once
// A layer with colour and opacity.
#include "engine/Layer.h"
#include "engine/NodeRGBA.h"

namespace engine {

class LayerRGBA : public Layer, public RGBAProtocol {
public:
    static LayerRGBA* create();
    ENGINE_RGBA_FORWARDERS

protected:
    RGBAState m_rgba;
};

}  // namespace engine
