/*
 * Fills a building's name plate from its data row and decides whether the badge appears. The
 * layout binds the nodes by name first; load then writes the label, fits the plate to it and
 * places the badge by the plate's new width, so these steps depend on their order. Whether a badge
 * is due is read from flags in UserDefault, which this code reads but does not write.
 */
#include "UI/Village/VillageIcon.h"

#include <cstring>

#include "engine/base/Dictionary.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"

namespace N_UI {

const char* const VillageIcon::kClassName[] = {"VillageIcon"};
const LoadFunc VillageIcon::kLoadFunc[] = {&loaderFunc<VillageIconLoader>};
const LoaderInfo2 VillageIcon::kLoaderInfo = {1, VillageIcon::kClassName, VillageIcon::kLoadFunc};

// Covers the five nodes that onAssignCCBMemberVariable binds; a new binding needs its release
// here.
VillageIcon::~VillageIcon() {
    engine::safeRelease(m_name);
    engine::safeRelease(m_nameBg);
    engine::safeRelease(m_spotlight);
    engine::safeRelease(m_particle);
    engine::safeRelease(m_badge);
}

VillageIcon* VillageIcon::create() { return createNode<VillageIcon>(); }

bool VillageIcon::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    if (strcmp(name, "name") == 0) return LayoutMemberBinding::bind(m_name, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "nameBg") == 0) return LayoutMemberBinding::bind(m_nameBg, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "spotlight") == 0)
        return LayoutMemberBinding::bind(m_spotlight, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "particle") == 0)
        return LayoutMemberBinding::bind(m_particle, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "villageBadgeNode") == 0)
        return LayoutMemberBinding::bind(m_badge, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void VillageIcon::load(engine::Dictionary* building, const LoaderInfo2*) {
    // Leaves before anything is touched, so the previous name, level and badge stay.
    if (!building || building->count() == 0) return;
    m_level = RowValue::text(building, "level");
    m_nameText = RowValue::text(building, "name");
    std::string label = m_nameText;
    // A level of 0 or less is left out: level 3 gives "<name> Lv.3", level 0 the name alone. The
    // suffix goes into label, so m_nameText keeps the plain name.
    if (RowValue::intOf(building, "level") > 0) label += " Lv." + m_level;
    if (m_name) m_name->setString(label.c_str());
    // The width is measured after setString, since it depends on the new text. A label 120 wide
    // gives a plate 140 wide; the height is kept.
    if (m_nameBg && m_name)
        m_nameBg->setPreferredSize(engine::Size(m_name->getContentSize().width + 20, m_nameBg->getPreferredSize().height));
    if (m_particle) m_particle->setPositionType(engine::kParticlePositionTypeRelative);
    // Everything below concerns the badge; code for other parts belongs above this line.
    if (!m_badge) return;
    // Hidden first, so a reload after the flag was cleared takes the badge away.
    m_badge->setVisible(false);
    std::string key;
    switch (RowValue::intOf(building, "village_type")) {
    case 2:
        key = "bRecipeKettle";
        break;
    case 3: {
        const int type = RowValue::intOf(building, "upgrade_type");
        // upgrade_type 2 reads the flag "bUpgrade2". A type outside 1 to 3 leaves the key empty,
        // and no badge is shown.
        if (type >= 1 && type <= 3) key = "bUpgrade" + std::to_string(type);
        break;
    }
    default:
        return;
    }
    if (!key.empty() && engine::UserDefault::getInstance()->getBoolForKey(key, false)) {
        m_badge->setVisible(true);
        // Moves the badge half a plate width to the right of the plate's position: 70 for a plate
        // at 0 that is 140 wide. The height set by the layout stays.
        if (m_nameBg) m_badge->setPositionX(m_nameBg->getPositionX() + m_nameBg->getPreferredSize().width * 0.5f);
    }
}

void VillageIcon::setSpotLight(bool on) {
    if (m_spotlight) m_spotlight->setVisible(on);
}

}  // namespace N_UI
