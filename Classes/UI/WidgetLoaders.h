#pragma once
// The framework's widgets that any layout may name without a screen descriptor listing them.
namespace engine {
class LayoutNodeLoaderLibrary;
}

namespace N_UI {

// Registers "LabelEx", "ControlButton" and the effects "Explosion" and "EffectItem" (replacing loaders of those names). Null is ignored.
void registerWidgetLoaders(engine::LayoutNodeLoaderLibrary* library);

}  // namespace N_UI
