/*
 * Declares the screen as a thin view over UserDefault: the choices live there, and the members
 * hold nothing but bound layout nodes. Binding has to come first, then onEnter draws the stored
 * flags, and the three button handlers change them. Entering again therefore redraws from storage.
 */
#pragma once
// The recording settings: recording on or off, live commentary on or off, and the commentary
// source, each stored at once. Live commentary is greyed out while recording is off, the source
// while live commentary is off.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class ControlButton;

class RecLayer : public AnimDataLayer, public engine::LayoutSelectorResolver, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Other/UI_RecLayer";
    // Tag of the child by which grayOut recognises a button that is greyed already.
    static constexpr int kGrayOverlayTag = 556;
    // The keys are the link to choices already saved on the device. A renamed key finds nothing
    // and reads as false.
    static constexpr const char* kRecKey = "is_lobiRec_enable";
    static constexpr const char* kLiveKey = "is_lobiRec_live_enable";
    static constexpr const char* kCameraKey = "is_lobiRec_camera_enable";
    static constexpr const char* kVoiceOnly = "音声のみで実況";
    static constexpr const char* kIconText = "Lobiアイコンで実況";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static RecLayer* create();
    ~RecLayer() override;
    void onEnter() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void btnRec(engine::Object* sender, unsigned int event);
    void btnReal(engine::Object* sender, unsigned int event);
    void btnTool(engine::Object* sender, unsigned int event);
    void grayOut(ControlButton* button, bool gray);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    // Takes a layout name from kMembers, such as "recOn". The label realSeting is not among them
    // and has its own getter.
    ControlButton* getButton(const char* member) const;
    engine::Node* getRealSeting() const { return m_realSeting; }

private:
    // Shares its order with kMembers. kCount has to stay last, as it sizes both arrays.
    enum { kRecOn, kRecOff, kRealOn, kRealOff, kCamera, kIcon, kCount };
    static const char* const kMembers[kCount];
    // Null until the layout binds them, so each use tests for null; released in the destructor.
    ControlButton* m_buttons[kCount] = {};
    engine::Node* m_realSeting = nullptr;
};

class RecLayerLoader : public LayerLoaderOf<RecLayerLoader, RecLayer> {};

}  // namespace N_UI
