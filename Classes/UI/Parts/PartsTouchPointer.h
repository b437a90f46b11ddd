#pragma once
// The tutorial's pointing finger: it points up, right, left or down by running the timeline of
// that name. The layout may give the first direction as the custom property "direction".
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class PartsTouchPointer : public AnimDataLayer,
                          public engine::LayoutSelectorResolver,
                          public engine::LayoutMemberVariableAssigner {
public:
    enum eDirection { kUp = 0, kRight = 1, kLeft = 2, kDown = 3 };

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static PartsTouchPointer* create();

    // Stored always; the timeline runs only for 0 to 3.
    void setPointerDirection(int direction);
    int getPointerDirection() const { return m_direction; }
    void setAnimation(const char* name);

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Object*, const char*, engine::Node*) override { return false; }
    bool onAssignCCBCustomProperty(engine::Object* target, const char* name, engine::LayoutCustomValue* value) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }

protected:
    PartsTouchPointer() = default;

private:
    // The layout's timelines are not attached yet while its properties are read.
    bool runTimeline(const char* name);

    int m_direction = 0;
    const char* m_pending = nullptr;
};

// Layouts name the finger "PartsTouchPointer".
class PartsTouchPointerLoader : public LayerLoaderOf<PartsTouchPointerLoader, PartsTouchPointer> {};

}  // namespace N_UI
