/*
 * Fills the material popup from a row and closes it when its button is pressed. The layout reader
 * binds the nested cell and two labels and resolves "btnEnd" to btnPressed(), after which load()
 * writes the row into them. Closing goes through pressed(), which calls the owner's callback and
 * then takes the popup off the host scene.
 */
#include "UI/Village/MaterialBox/MaterialDetaileLayer.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

// The layout holds a MaterialItem inside it, so that class is registered as well. Names and load
// functions pair by index, and the count in kLoaderInfo must match both arrays.
const char* const MaterialDetaileLayer::kClassName[] = {"MaterialDetaileLayer", "MaterialItem"};
const LoadFunc MaterialDetaileLayer::kLoadFunc[] = {&loaderFunc<MaterialDetaileLayerLoader>,
                                                    &loaderFunc<MaterialItemLoader>};
const LoaderInfo MaterialDetaileLayer::kLoaderInfo = {2, MaterialDetaileLayer::kClassName,
                                                      MaterialDetaileLayer::kLoadFunc, true, true};

MaterialDetaileLayer* MaterialDetaileLayer::create() { return createNode<MaterialDetaileLayer>(); }

MaterialDetaileLayer::~MaterialDetaileLayer() {
    safeRelease(m_materialItem);
    safeRelease(m_materialName);
    safeRelease(m_text);
}

bool MaterialDetaileLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
    if (strcmp(name, "materialItem") == 0)
        return LayoutMemberBinding::bind(m_materialItem, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "materialName") == 0)
        return LayoutMemberBinding::bind(m_materialName, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "text") == 0) return LayoutMemberBinding::bind(m_text, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler MaterialDetaileLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "btnEnd") == 0) return cccontrol_selector(MaterialDetaileLayer::btnPressed);
    return nullptr;
}

void MaterialDetaileLayer::load(Dictionary* row, const LoaderInfo2*) {
    if (m_materialItem) {
        m_materialItem->setPict(RowValue::intOf(row, "recipe_material_id"), RowValue::intOf(row, "rarity"));
        // The nested cell serves only as a framed picture: its count is blanked, and so is its
        // name, because the popup shows the name in its own label.
        m_materialItem->setCountClear();
        m_materialItem->setNameClear();
    }
    if (m_materialName) m_materialName->setString(RowValue::text(row, "name").c_str());
    if (m_text) m_text->setString(RowValue::text(row, "description").c_str());
}

void MaterialDetaileLayer::btnPressed(Object*, unsigned int) { pressed(0); }

void MaterialDetaileLayer::pressed(int) {
    // Keeps the popup alive to the end of the method, since the callback or removeModalDlg() may
    // drop the last other reference to it.
    retain();
    // The callback runs while the popup is still on the scene. Without both a target and a member
    // it is skipped, and the popup closes all the same.
    if (m_target && m_member) (m_target->*m_member)();
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
    release();
}

}  // namespace N_UI
