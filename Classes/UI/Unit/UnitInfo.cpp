/*
 * Runs a small unit dialog whose two main buttons change meaning with m_type: favourite and detail
 * for the unit box, change and remove for an accessory. onEnter finds the record, load keeps it
 * and fill writes it to the labels, after which btnPressed acts on tag and type together. Requests
 * to the controllers are answered in onControllerCompleted, which updates the favourite state or
 * reports back to the opener. Closing goes through removeSelf, and because callbacks and removal
 * can drop the last reference, the object holds itself alive across them.
 */
#include "UI/Unit/UnitInfo.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/ControlButton.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Unit/BaseSelect.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "controller/AccessoryController.h"
#include "controller/UnitBoxController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/widgets/Control.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"
#include "model/UnitBox.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/UI_UnitInfo";
const Color3B kYellow(255, 255, 0);

void setLabel(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}

// Gives "" for a null node or one without text, so the message built from it stays valid.
std::string labelOf(Node* node) {
    auto* label = dynamic_cast<LabelProtocol*>(node);
    return label ? label->getString() : "";
}

void yellow(Node* node) {
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(node)) rgba->setColor(kYellow);
}

}  // namespace

const char* const UnitInfo::kClassName[] = {"UnitInfo", "UnitItem", "BatchNode"};
const LoadFunc UnitInfo::kLoadFunc[] = {&loaderFunc<UnitInfoLoader>, &loaderFunc<UnitItemLoader>,
                                        &loaderFunc<BatchNodeLoader>};
// Names and loader functions are paired by position, and the 3 is the length of both arrays. A new
// class needs an entry in each and a higher count.
const LoaderInfo UnitInfo::kLoaderInfo = {3, UnitInfo::kClassName, UnitInfo::kLoadFunc, true, true};

UnitInfo* UnitInfo::create() { return createNode<UnitInfo>(); }

// Covers the bound nodes as well as the record and the two controllers this class creates with
// new.
UnitInfo::~UnitInfo() {
    safeRelease(m_record);
    safeRelease(m_units);
    safeRelease(m_accessory);
    safeRelease(m_unitItem);
    safeRelease(m_nickName);
    safeRelease(m_level);
    safeRelease(m_levelLabel);
    safeRelease(m_hp);
    safeRelease(m_attack);
    safeRelease(m_needSoul);
    safeRelease(m_sbLv);
    safeRelease(m_sbLvLabel);
    safeRelease(m_btnSelect);
    safeRelease(m_btnDetail);
}

bool UnitInfo::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
// On a match the macro returns from the whole method, binding first and yielding true through the
// comma operator. It reads the local names "name" and "node", so it works only inside this method
// and is undefined right after.
#define VOSK_BIND(member, text) \
    if (strcmp(name, text) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_unitItem, "unitItem");
    VOSK_BIND(m_nickName, "nickName");
    VOSK_BIND(m_level, "level");
    VOSK_BIND(m_levelLabel, "levelLabel");
    VOSK_BIND(m_hp, "hp");
    VOSK_BIND(m_attack, "attack");
    VOSK_BIND(m_needSoul, "needSoul");
    VOSK_BIND(m_sbLv, "sbLv");
    VOSK_BIND(m_sbLvLabel, "sbLvLabel");
    VOSK_BIND(m_btnSelect, "btnSelect");
    VOSK_BIND(m_btnDetail, "btnDetail");
#undef VOSK_BIND
    return false;
}

SEL_CCControlHandler UnitInfo::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(UnitInfo::btnPressed);
    return nullptr;
}

// Looks a node up by its layout name. Null can mean an unknown name or a node that was never
// bound.
Node* UnitInfo::member(const std::string& name) const {
    const std::pair<const char*, Node*> all[] = {
        {"unitItem", m_unitItem}, {"nickName", m_nickName}, {"level", m_level},   {"levelLabel", m_levelLabel},
        {"hp", m_hp},             {"attack", m_attack},     {"needSoul", m_needSoul}, {"sbLv", m_sbLv},
        {"sbLvLabel", m_sbLvLabel}, {"btnSelect", m_btnSelect}, {"btnDetail", m_btnDetail},
    };
    for (const auto& m : all)
        if (name == m.first) return m.second;
    return nullptr;
}

// Retains the new record before releasing the old one. If both are the same object held once, the
// count goes 1, 2, 1; the reverse order would free it in between.
void UnitInfo::load(Dictionary* record, const LoaderInfo2*) {
    if (record) record->retain();
    safeRelease(m_record);
    m_record = record;
}

void UnitInfo::onEnter() {
    DataLayer::onEnter();
    // A layer may be entered more than once. Without this guard a second entry would replace
    // m_units without releasing the first controller and would fetch the record again.
    if (m_entered) return;
    m_entered = true;
    m_units = new UnitBoxController();
    Dictionary* record = nullptr;
    // For an accessory the unit is looked up by m_unitUid, so that must be set before the dialog
    // is shown. For the box it works the other way round: the selected record supplies the uid.
    if (m_type == kTypeAccessory) {
        if (m_btnSelect) m_btnSelect->setTitleForState("変更する", kControlStateNormal);
        if (m_btnDetail) m_btnDetail->setTitleForState("外す", kControlStateNormal);
        ::UnitBox* box = ::UnitBox::getInstance();
        record = box->getUnitItem(m_unitUid, true);
        ::UnitBox::destroyInstance();
    } else if (m_type == kTypeBox) {
        record = dynamic_cast<Dictionary*>(m_units->getSelectedItem());
        if (record) m_unitUid = RowValue::text(record, "unit_uid");
    }
    // If nothing was found, a record given earlier through load stays in place and is shown
    // instead.
    if (record) load(record, nullptr);
    if (m_record) fill();
}

void UnitInfo::fill() {
    Dictionary* r = m_record;
    if (m_unitItem) {
        m_unitItem->setPict(RowValue::intOf(r, "unit_id"));
        m_unitItem->setPropertyFrame(RowValue::intOf(r, "race_id"));
        m_unitItem->setTypeIcon(RowValue::intOf(r, "unit_type"), RowValue::intOf(r, "race_id"));
    }
    const std::string nick = RowValue::text(r, "unit_nickname");
    // The nickname wins; the unit's own name appears only when the nickname is empty.
    setLabel(m_nickName, nick.empty() ? RowValue::text(r, "name") : nick);
    if (RowValue::intOf(r, "unit_skill_level") == RowValue::intOf(r, "max_skill_level")) {
        setLabel(m_sbLv, "MAX");
        yellow(m_sbLv);
        yellow(m_sbLvLabel);
    } else {
        setLabel(m_sbLv, RowValue::text(r, "unit_skill_level") + "/" + RowValue::text(r, "max_skill_level"));
    }
    // Unlike the skill level, which must equal its maximum, any level at or above the maximum
    // reads "MAX". With a maximum of 70, level 69 shows "69" and 70 shows "MAX".
    if (RowValue::intOf(r, "level") < RowValue::intOf(r, "max_level")) {
        setLabel(m_level, RowValue::text(r, "level"));
    } else {
        setLabel(m_level, "MAX");
        yellow(m_level);
        yellow(m_levelLabel);
    }
    setLabel(m_hp, RowValue::text(r, "buffed_hp"));
    setLabel(m_attack, RowValue::text(r, "buffed_atk"));
    setLabel(m_needSoul, RowValue::text(r, "cost"));
    // Outside the box, or when the record has no flag, the select button keeps the title it
    // already has.
    if (m_type == kTypeBox && RowValue::has(r, "favorite_flg")) {
        m_favorite = RowValue::intOf(r, "favorite_flg") != 0;
        setFavoriteTitle();
    }
    // Created for this type only, which is why the remove button checks the pointer before using
    // it.
    if (m_type == kTypeAccessory) m_accessory = new AccessoryController();
    m_unitId = RowValue::text(r, "unit_id");
}

// The title names what a press will do, not the present state: a favourite unit offers removal.
void UnitInfo::setFavoriteTitle() {
    if (m_btnSelect) m_btnSelect->setTitleForState(m_favorite ? "お気に入り解除" : "お気に入りに登録", kControlStateNormal);
}

// Close works even without a record; the other two tags need one, and unknown tags are ignored.
void UnitInfo::btnPressed(Object* sender, unsigned int) {
    auto* node = dynamic_cast<Node*>(sender);
    const int tag = node ? node->getTag() : -1;
    if (tag == kTagClose) return pressed(0);
    if ((tag != kTagSelect && tag != kTagDetail) || !m_record) return;
    if (tag == kTagSelect && m_type == kTypeBox) {
        auto* selected = dynamic_cast<Dictionary*>(m_units->getSelectedItem());
        String* uid = String::create(RowValue::text(selected, "unit_uid"));
        // The present state picks the opposite request. m_favorite is not changed here but when
        // the reply arrives, so a failed request does not flip the button.
        putData(m_units, m_favorite ? &UnitBoxController::cancelFavoriteUnit : &UnitBoxController::setFavoriteUnit, uid);
    } else if (tag == kTagSelect && m_type == kTypeAccessory) {
        auto* picker = dynamic_cast<BaseSelect*>(loadCCB2(BaseSelect::kLoaderInfo));
        // Leaving before removeSelf keeps this dialog open if the picker cannot be loaded.
        if (!picker) return;
        picker->setType(BaseSelect::kTypeAccessory);
        picker->setSelectedAccessory(m_accessoryId, m_accessoryUid);
        removeSelf();
        if (BaseScene* host = BaseScene::get()) host->pushLayer(picker, true, true);
    } else if (tag == kTagDetail && m_type == kTypeAccessory) {
        if (!m_accessory) return;
        // The controller needs all three values before the request is started, as the call itself
        // passes none.
        m_accessory->setSelectedAccessoryId(m_accessoryId);
        m_accessory->setSelectedAccessoryUid(m_accessoryUid);
        m_accessory->setSelectedUnitUid(m_unitUid);
        // A false result means the request did not start, so the error is handled at once instead
        // of waiting for a reply.
        if (!getData(m_accessory, &AccessoryController::unEquipAccessory)) m_accessory->errorProc();
    } else if (tag == kTagDetail && m_type == kTypeBox) {
        auto* detail = dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo));
        if (!detail) return;
        m_record->setObject(String::create("0"), "is_new");
        detail->load(nullptr, UnitDetail::kMine, String::create(RowValue::text(m_record, "unit_uid")), nullptr, nullptr,
                     nullptr, 0, 0, "0");
        // The close callback and the removal may each drop a reference to this dialog. The extra
        // retain keeps it valid until autorelease gives that reference back later.
        retain();
        runClose();
        removeSelf();
        if (BaseScene* host = BaseScene::get()) host->pushLayer(detail, true, false);
        autorelease();
    }
}

// The single way out for the close button and the favourite message; the opener's callback runs
// before the dialog is removed.
void UnitInfo::pressed(int) {
    retain();
    runClose();
    removeSelf();
    autorelease();
}

// Both the target and its method must be set, so an opener that wants no notice can leave them
// empty.
void UnitInfo::runClose() {
    if (m_closeTarget && m_closeMember) (m_closeTarget->*m_closeMember)();
}

// Without a scene nothing happens. The retain and autorelease pair delays destruction, so callers
// can still finish their own statements after the removal.
void UnitInfo::removeSelf() {
    BaseScene* host = BaseScene::get();
    if (!host) return;
    retain();
    autorelease();
    host->removeModalDlg(this);
}

void UnitInfo::onControllerCompleted(Object* result) {
    auto* reply = dynamic_cast<Dictionary*>(result);
    // A "tag" entry marks the reply that ends the dialog: the opener is told through the select
    // callback, then the dialog is removed. Any other dictionary is treated as a favourite result.
    if (reply && reply->objectForKey("tag")) {
        retain();
        if (m_selectTarget && m_selectMember) (m_selectTarget->*m_selectMember)();
        removeSelf();
        autorelease();
    } else if (reply) {
        const bool registered = RowValue::intOf(reply, "regist") == 1;
        // The server's answer sets the state, so the button title follows what was stored. With
        // "regist" 1 the title offers removal and the message says the unit was registered.
        if (RowValue::has(reply, "regist")) {
            m_favorite = RowValue::intOf(reply, "regist") != 0;
            setFavoriteTitle();
        }
        const std::string message =
            labelOf(m_nickName) + " を\nお気に入り" + (registered ? "に登録" : "解除") + "しました";
        NetworkModalDlg::show(message.c_str(), callfuncI_selector(UnitInfo::favoriteCallback), this, nullptr, nullptr,
                              false);
    }
    // This method gives up the reference to the reply, even when it is not a dictionary, so
    // nothing may read reply after this point.
    safeRelease(result);
}

// The button tag does not matter; any answer to the message closes the dialog as well.
void UnitInfo::favoriteCallback(int) { pressed(0); }

}  // namespace N_UI
