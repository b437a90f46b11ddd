/*
 * Builds one unit card from a layout and fills it from a master row. The layout loader hands over
 * the child nodes through onAssignCCBMemberVariable(), and load() then writes the name and picture
 * into those that were bound. Missing nodes are skipped, so a bare card from create() can be
 * loaded as well. The tip labels are left to the owner of the card.
 */
#include "UI/DlInfo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"

namespace N_UI {

// Names and loader functions pair up by index, and the count in the descriptor has to match both
// arrays.
const char* const DlInfo::kClassName[] = {"DlInfo"};
const LoadFunc DlInfo::kLoadFunc[] = {&loaderFunc<DlInfoLoader>};
const LoaderInfo2 DlInfo::kLoaderInfo = {1, DlInfo::kClassName, DlInfo::kLoadFunc};

DlInfo::~DlInfo() {
    engine::safeRelease(m_unitPict);
    engine::safeRelease(m_motionShadow);
    engine::safeRelease(m_motionPos);
    engine::safeRelease(m_exposition);
    engine::safeRelease(m_unitName);
    engine::safeRelease(m_title);
    engine::safeRelease(m_unitNameShadow);
    engine::safeRelease(m_nameNode);
    engine::safeRelease(m_record);
}

DlInfo* DlInfo::create() { return createNode<DlInfo>(); }

// A null record is allowed: the name becomes empty and the id 0. The card holds its own reference
// to the record, which therefore outlives the table it came from.
void DlInfo::load(engine::Dictionary* record, const LoaderInfo2*) {
    engine::assignRetained(m_record, record);
    auto text = [record](const char* key) {
        auto* s = record ? dynamic_cast<engine::String*>(record->objectForKey(key)) : nullptr;
        return s ? s->str() : std::string();
    };
    const std::string id = text("unit_id");
    // Text without leading digits, the empty string included, gives 0.
    m_unitId = std::atoi(id.c_str());
    const std::string name = text("name");
    if (m_unitName) m_unitName->setString(name.c_str());
    if (m_unitNameShadow) m_unitNameShadow->setString(name.c_str());
    if (m_motionShadow) m_motionShadow->setVisible(false);
    char file[64];
    // Id 42 gives "unit_full_0042_01.png".
    std::snprintf(file, sizeof file, "unit_full_%04d_01.png", m_unitId);
    // Without the picture file, the sprite keeps what it showed before.
    if (m_unitPict && engine::FileUtils::getInstance()->isFileExist(engine::FileUtils::getInstance()->fullPathForFilename(file))) {
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file)) m_unitPict->setTexture(texture);
    }
}

bool DlInfo::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    // Returning false reports the member as not handled here.
    if (target != this || !name) return false;
    using engine::LayoutMemberBinding;
    if (std::strcmp(name, "unitPict") == 0) return LayoutMemberBinding::bind(m_unitPict, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "motionShadow") == 0) return LayoutMemberBinding::bind(m_motionShadow, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "motionPos") == 0) return LayoutMemberBinding::bind(m_motionPos, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "exposition") == 0) return LayoutMemberBinding::bind(m_exposition, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "unitName") == 0) return LayoutMemberBinding::bind(m_unitName, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "title") == 0) return LayoutMemberBinding::bind(m_title, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "unitNameShadow") == 0) return LayoutMemberBinding::bind(m_unitNameShadow, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "nameNode") == 0) return LayoutMemberBinding::bind(m_nameNode, node, kSourcePath, __FUNCTION__, __LINE__), true;
    // Names that match no member are left unhandled.
    return false;
}

}  // namespace N_UI
