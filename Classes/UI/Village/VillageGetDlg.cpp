/*
 * Shows the result of a harvest and takes itself down again without player input. The layout
 * loader first hands over the named nodes through onAssignCCBMemberVariable; load then starts the
 * close timer, sets the title and fills either the material cells or the single amount. The timer
 * ends in pressed, which runs the stored callback and removes the dialog from the host scene. The
 * callback and the show status are read in pressed, so they can be set at any point before the
 * timer fires.
 */
#include "UI/Village/VillageGetDlg.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/Parts/PartsTouchPointer.h"
#include "UI/SoundManager.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "model/Fountain.h"
#include "model/Material.h"
#include "model/RowValue.h"
#include "services/N_QZ.h"

namespace N_UI {

const char* const VillageGetDlg::kClassName[] = {"VillageGetDlg", "MaterialItem", "PartsTouchPointer"};
// Entry k here belongs to class name k in kClassName, and the 3 in kLoaderInfo counts both arrays.
// A further class used by the layout needs an entry in each array and a higher count.
const LoadFunc VillageGetDlg::kLoadFunc[] = {
    &loaderFunc<VillageGetDlgLoader>,
    &loaderFunc<MaterialItemLoader>,
    &loaderFunc<PartsTouchPointerLoader>,
};
const LoaderInfo VillageGetDlg::kLoaderInfo = {3, VillageGetDlg::kClassName, VillageGetDlg::kLoadFunc, true, true};

namespace {

// Turns a layout name with a number from 1 to count into an array index from 0. With prefix
// "material" and count 10, "material3" gives index 2, while "material11" and "material3a" are
// refused. index is written on success alone, so a failed call leaves it as it was.
bool numbered(const char* name, const char* prefix, int& index, int count) {
    const size_t n = strlen(prefix);
    // The bare prefix is refused here; strtol would otherwise see no digits.
    if (strncmp(name, prefix, n) != 0 || name[n] == '\0') return false;
    char* end = nullptr;
    const long v = strtol(name + n, &end, 10);
    if (*end != '\0' || v < 1 || v > count) return false;
    index = static_cast<int>(v) - 1;
    return true;
}

}  // namespace

// Releases the pointers that onAssignCCBMemberVariable can fill, so a member added there needs its
// line here too. The callback target is not among them: the dialog holds no reference to it.
VillageGetDlg::~VillageGetDlg() {
    engine::safeRelease(m_itemNode);
    engine::safeRelease(m_pointNode);
    engine::safeRelease(m_pointImgNode);
    engine::safeRelease(m_getPoint);
    engine::safeRelease(m_dlgName);
    engine::safeRelease(m_dlgName2);
    for (auto& m : m_material) engine::safeRelease(m);
    for (auto& p : m_particle) engine::safeRelease(p);
}

VillageGetDlg* VillageGetDlg::create() { return createNode<VillageGetDlg>(); }

bool VillageGetDlg::init() { return engine::Layer::init(); }

bool VillageGetDlg::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    int i = 0;
// The comma expression lets one return statement bind the node and report the name as handled.
#define VILLAGE_BIND(member) return LayoutMemberBinding::bind(member, node, kSourcePath, __FUNCTION__, __LINE__), true
    if (strcmp(name, "itemNode") == 0) VILLAGE_BIND(m_itemNode);
    if (strcmp(name, "pointNode") == 0) VILLAGE_BIND(m_pointNode);
    if (strcmp(name, "pointImgNode") == 0) VILLAGE_BIND(m_pointImgNode);
    if (strcmp(name, "getPoint") == 0) VILLAGE_BIND(m_getPoint);
    if (strcmp(name, "dlgName") == 0) VILLAGE_BIND(m_dlgName);
    if (strcmp(name, "dlgName2") == 0) VILLAGE_BIND(m_dlgName2);
    // i is set by numbered before the member expression is evaluated, and its range check keeps
    // the index inside the array.
    if (numbered(name, "material", i, kCellCount)) VILLAGE_BIND(m_material[i]);
    if (numbered(name, "harvestParticle", i, 5)) VILLAGE_BIND(m_particle[i]);
#undef VILLAGE_BIND
    return false;
}

// A modal dialog runs no enter transition of its own: the sound plays once it is on the stage.
void VillageGetDlg::onEnter() {
    DataLayer::onEnter();
    SoundManager::getInstance()->playSe(kSound);
}

void VillageGetDlg::enterTransFinished() { DataLayer::enterTransFinished(); }

// Fountain types 1 to 3 bring materials, 4 gold and 5 mana. Text that is no number becomes 0
// through atoi, which matches no branch: the dialog then shows neither title, contents nor
// particle and still closes by the timer.
void VillageGetDlg::load(engine::Dictionary* harvest, const LoaderInfo2*) {
    // Both content nodes start hidden and one of them returns below if the list has entries. With
    // an empty list the title and the particle appear alone.
    if (m_pointNode) m_pointNode->setVisible(false);
    if (m_itemNode) m_itemNode->setVisible(false);
    for (engine::ParticleSystem* p : m_particle)
        if (p) p->setVisible(false);
    // The timer runs for every reply, also one without entries: the dialog has no button.
    scheduleOnce(schedule_selector(VillageGetDlg::closeTimer), kCloseDelay);

    const std::string type = RowValue::text(harvest, "fountain_type");
    const int t = std::atoi(type.c_str());
    Fountain* fountains = Fountain::getInstance();
    // The name is taken into a string of its own, so nothing refers to the fountain record once
    // destroyInstance has run.
    const std::string name = RowValue::text(fountains->getRecordType(type), "name");
    Fountain::destroyInstance();
    if (t >= 1 && t <= 3) {
        if (m_dlgName) m_dlgName->setString((name + "から材料をゲット！！").c_str());
    } else if (t == 5) {
        if (m_dlgName2) m_dlgName2->setString((name + "からマナをゲット！！").c_str());
    } else if (t == 4) {
        if (m_dlgName2) m_dlgName2->setString((name + "からゴールドをゲット！！").c_str());
    }

    auto* list = harvest ? dynamic_cast<engine::Array*>(harvest->objectForKey("harvest_list")) : nullptr;
    if (list && list->count() > 0) {
        const int count = static_cast<int>(list->count());
        if (t >= 1 && t <= 3) {
            if (m_pointNode) m_pointNode->setVisible(false);
            if (m_itemNode) m_itemNode->setVisible(true);
            // Cells are hidden first and createMaterial shows those it fills, so three entries
            // leave seven cells hidden.
            for (MaterialItem* m : m_material)
                if (m) m->setVisible(false);
            // Up to five entries are spread evenly over one row; with six or more the cells keep
            // the positions the layout gave them. For an area 500 wide and two entries w is 250,
            // which puts the cells at x 125 and 375.
            const bool centred = count <= 5;
            const engine::Size area = m_itemNode ? m_itemNode->getContentSize() : engine::Size();
            const float w = centred ? area.width / count : 0;
            const float y = area.height * 0.5f;
            // Entries beyond the ten cells are in the models already; the screen skips them.
            for (int k = 0; k < count && k < kCellCount; ++k)
                createMaterial(dynamic_cast<engine::Dictionary*>(list->objectAtIndex(k)), k, k * w + w * 0.5f, y,
                               centred);
        } else if (t == 4 || t == 5) {
            if (m_pointNode) m_pointNode->setVisible(true);
            if (m_itemNode) m_itemNode->setVisible(false);
            // Gold and mana come as one amount, so the first entry alone is displayed.
            createPoint(dynamic_cast<engine::Dictionary*>(list->objectAtIndex(0)));
        }
    }
    // Particles are stored from 0 while the types count from 1: type 4 shows m_particle[3]. The
    // range check must come before the array access.
    if (t >= 1 && t <= 5 && m_particle[t - 1]) m_particle[t - 1]->setVisible(true);
}

void VillageGetDlg::createMaterial(engine::Dictionary* entry, int index, float x, float y, bool centred) {
    // cell returns null for an index outside 0 to 9 and for a cell the layout did not bind; the
    // entry is then skipped.
    MaterialItem* cell = this->cell(index);
    if (!cell) return;
    if (centred) cell->setPosition(engine::Point(x, y));
    cell->setCountClear();
    cell->setCount(RowValue::text(entry, "count"));
    cell->setVisible(true);
    const std::string id = RowValue::text(entry, "item_id");
    Material* materials = Material::getInstance();
    // row comes from the Material instance, so everything needed from it is read before
    // destroyInstance below.
    engine::Dictionary* row = materials->getMaterial(id);
    cell->setName(RowValue::text(row, "name"));
    cell->setPict(std::atoi(id.c_str()), RowValue::intOf(row, "rarity"));
    Material::destroyInstance();
}

void VillageGetDlg::createPoint(engine::Dictionary* entry) {
    const int type = RowValue::intOf(entry, "item_type");
    // The icon follows the item_type of the entry, not the fountain type used for the title. Any
    // type other than 9 or 1 gets no icon, but its amount is still written.
    const char* frame = type == 9 ? "02_icn_mana.png" : type == 1 ? "02_icn_money.png" : nullptr;
    if (frame && m_pointImgNode) {
        if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame)) {
            const engine::Size size = m_pointImgNode->getContentSize();
            // Half the content size puts the icon at the middle of its parent: (20, 20) for a node
            // of 40 by 40.
            icon->setPosition(engine::Point(size.width * 0.5f, size.height * 0.5f));
            icon->setAnchorPoint(m_pointImgNode->getAnchorPoint());
            m_pointImgNode->addChild(icon);
        }
    }
    std::string amount;
    // The temporary string lives until the end of this statement, so its c_str stays valid for the
    // whole call.
    N_QZ::numberFormat(amount, RowValue::text(entry, "count").c_str());
    if (m_getPoint) m_getPoint->setString(("× " + amount).c_str());
}

// The timer takes the same way out as any other caller of pressed, with 0 as the value for the
// callback.
void VillageGetDlg::closeTimer(float) { pressed(0); }

void VillageGetDlg::pressed(int value) {
    // The flag is never reset, so the callback and the removal happen once even if pressed is
    // called again, for instance by the callback itself.
    if (m_closed) return;
    m_closed = true;
    unschedule(schedule_selector(VillageGetDlg::closeTimer));
    retain();  // the callback or the removal may drop the last reference
    if (m_target && m_callback) (m_target->*m_callback)(value);
    // The host is looked up after the callback, so no scene pointer is held across code that may
    // change the scene.
    BaseScene* host = BaseScene::get();
    if (host) host->removeModalDlg(this);
    // After the removal, which enables the footer buttons again: the tour keeps the footer locked.
    if (host && m_showStatus == 1) {
        host->shieldFooder(true);
        host->setBtnEnable(false);
    }
    // Must stay last: m_showStatus is still read after the removal, and this may delete the
    // dialog.
    release();
}

}  // namespace N_UI
