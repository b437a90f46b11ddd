/*
 * Declares the popup as a layer that binds its own nodes and resolves its own button. The owner
 * sets an optional callback, calls load() with the material's row and hands the popup to the
 * scene; from then on it removes itself when pressed. The getters return null until the layout has
 * bound the nodes.
 */
#pragma once
// The popup that describes one material: its picture in its rarity frame (no count), its name
// and its description, with one close button.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class LabelTTF;
}

namespace N_UI {

class MaterialItem;

class MaterialDetaileLayer : public DataLayer,
                             public engine::LayoutSelectorResolver,
                             public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Village/MaterialBox/UI_MaterialDetaileLayer";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    MaterialDetaileLayer() = default;
    ~MaterialDetaileLayer() override;
    static MaterialDetaileLayer* create();

    // The target is not retained.
    void setCallback(engine::SEL_CallFunc member, engine::Object* target) {
        // A second call replaces the first pair, so there is one receiver at a time. It must live
        // until the popup closes, because pressed() calls it through the bare pointer.
        m_member = member;
        m_target = target;
    }
    // The tag is ignored: whatever value comes in, the popup closes.
    void pressed(int tag) override;
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    // The close button's handler, which drops the sender and event and forwards to pressed().
    void btnPressed(engine::Object* sender, unsigned int event);

    MaterialItem* getMaterialItem() const { return m_materialItem; }
    engine::LabelTTF* getMaterialName() const { return m_materialName; }
    engine::LabelTTF* getText() const { return m_text; }

private:
    engine::Object* m_target = nullptr;
    engine::SEL_CallFunc m_member = nullptr;
    MaterialItem* m_materialItem = nullptr;
    engine::LabelTTF* m_materialName = nullptr;
    engine::LabelTTF* m_text = nullptr;
};

class MaterialDetaileLayerLoader : public LayerLoaderOf<MaterialDetaileLayerLoader, MaterialDetaileLayer> {};

}  // namespace N_UI
