/*
 * Fills a layout library with the loaders of four widgets. The strings are the class names layouts
 * use, so registration has to come before a layout naming one of them is read.
 */
#include "UI/WidgetLoaders.h"

#include "UI/ControlButtonLoader.h"
#include "UI/EffectItem.h"
#include "UI/Explosion.h"
#include "UI/LabelExLoader.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"

namespace N_UI {

void registerWidgetLoaders(engine::LayoutNodeLoaderLibrary* library) {
    if (!library) return;
    library->registerCCNodeLoader("LabelEx", LabelExLoader::loader());
    library->registerCCNodeLoader("ControlButton", ControlButtonLoader::loader());
    library->registerCCNodeLoader("Explosion", ExplosionLoader::loader());
    library->registerCCNodeLoader("EffectItem", EffectItemLoader::loader());
}

}  // namespace N_UI
