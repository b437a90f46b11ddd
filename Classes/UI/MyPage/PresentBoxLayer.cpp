/*
 * Shows the list of waiting presents and receives them one at a time or all at once. Entering the
 * layer requests the list, and the answers to all its requests arrive in onControllerCompleted,
 * which tells them apart by their "tag" text: "0" is the list, "1" a single receipt, "2" a receipt
 * of everything. The list answer is retained and rebuilt into rows by reload. After a receipt the
 * dialog's callback runs callbackReload, which requests a fresh list. Full unit or accessory boxes
 * lead to dialogs that move the player to the shop, the units or the accessory sale.
 */
#include "UI/MyPage/PresentBoxLayer.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/Gacha/GachaProbabilityDlg.h"
#include "UI/ItemScrollView.h"
#include "UI/ModalDlg.h"
#include "UI/MyPage/PresentBoxItem.h"
#include "UI/MyPage/PresentBoxMessage.h"
#include "UI/MyPage/PresentBoxView.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Shop/Shop.h"
#include "UI/SoundManager.h"
#include "UI/Unit/Accessory/AccessoryLayer.h"
#include "UI/Unit/UnitLayer.h"
#include "controller/ItemController.h"
#include "controller/PresentBoxController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/GameUtil.h"

namespace N_UI {

// Names and loaders are paired by position, and the 4 in kLoaderInfo must follow any change to the
// two arrays.
const char* const PresentBoxLayer::kClassName[] = {"PresentBoxLayer", "PresentBoxView", "ShieldLayer", "ItemScrollView"};
const LoadFunc PresentBoxLayer::kLoadFunc[] = {&loaderFunc<PresentBoxLayerLoader>, &loaderFunc<PresentBoxViewLoader>,
                                               &loaderFunc<ShieldLayerLoader>, &loaderFunc<ItemScrollViewLoader>};
const LoaderInfo PresentBoxLayer::kLoaderInfo = {4, PresentBoxLayer::kClassName, PresentBoxLayer::kLoadFunc, true, true};

// The statics of PresentBoxMessage are defined here because this layer uses them: reload hands its
// loader info to the scroll view as the under info.
const char* const PresentBoxMessage::kClassName[] = {"PresentBoxMessage"};
const LoadFunc PresentBoxMessage::kLoadFunc[] = {&loaderFunc<PresentBoxMessageLoader>};
const LoaderInfo2 PresentBoxMessage::kLoaderInfo = {1, PresentBoxMessage::kClassName, PresentBoxMessage::kLoadFunc};

PresentBoxLayer* PresentBoxLayer::create() { return createNode<PresentBoxLayer>(); }

// Takes one reference on the controller through new and one use of the User instance; the
// destructor gives both back, so the two must stay paired.
PresentBoxLayer::PresentBoxLayer() : m_controller(new PresentBoxController()), m_user(User::getInstance()) {}

PresentBoxLayer::~PresentBoxLayer() {
    engine::safeRelease(m_scrollView);
    engine::safeRelease(m_listResult);
    engine::safeRelease(m_presents);
    engine::safeRelease(m_receiveAll);
    if (m_controller) m_controller->release();
    User::destroyInstance();
}

bool PresentBoxLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

bool PresentBoxLayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    if (std::strcmp(name, "scrollView") == 0)
        return engine::LayoutMemberBinding::bind(m_scrollView, node, kSourcePath, __func__, __LINE__), true;
    if (std::strcmp(name, "bgGradie") == 0)
        return engine::LayoutMemberBinding::bind(m_bgGradie, node, kSourcePath, __func__, __LINE__), true;
    return false;
}

engine::SEL_CCControlHandler PresentBoxLayer::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target != this) return nullptr;
    if (std::strcmp(name, "btnAllGet") == 0) return cccontrol_selector(PresentBoxLayer::btnAllGet);
    if (std::strcmp(name, "prevPressed") == 0) return cccontrol_selector(PresentBoxLayer::prevPressed);
    return nullptr;
}

void PresentBoxLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(9), 1);
    callbackReload(0);
}

// A null uid asks for all presents, any other for that single one. The uid has to be an
// engine::String: another type would fail the cast and pass null, the same argument as receiving
// everything. The loading animation starts before the call and is ended here only if the request
// was not sent.
bool PresentBoxLayer::request(engine::Object* uid) {
    startLoadingAnime(false);
    const bool sent = uid ? m_controller->receivePresent(this, completion(), dynamic_cast<engine::String*>(uid))
                          : m_controller->receivePresent(this, completion(), nullptr);
    if (!sent) endLoadingAnime();
    return sent;
}

void PresentBoxLayer::callbackReload(int) {
    startLoadingAnime(false);
    if (!m_controller->getPresentList(this, completion())) endLoadingAnime();
}

// Rebuilds the rows from the retained answer without a request. Old rows are cleared first, so an
// answer without a "data" array leaves an empty list. The button action and the under info are set
// before load creates the rows.
void PresentBoxLayer::reload() {
    if (!m_scrollView) return;
    m_scrollView->clearAllItems();
    if (!m_presents) return;
    m_scrollView->setButtonAction(itembutton_selector(PresentBoxLayer::itemButtonPressed), this);
    m_scrollView->setUnderInfo(&PresentBoxMessage::kLoaderInfo);
    m_scrollView->load(m_listResult, &PresentBoxItem::kLoaderInfo);
    // Scrolls to the top of the list: a view 600 high with content 1000 high gives an offset of
    // -400, which lines up the upper edges. It has to follow load, since the content height
    // depends on the rows.
    const float y = m_scrollView->getViewSize().height - m_scrollView->getContentSize().height;
    m_scrollView->setContentOffset(engine::Point(m_scrollView->getContentOffset().x, y), false);
}

namespace {

// The target must be a PresentBoxLayer, because the selector names one of its methods. The chosen
// button arrives in expandOrSell.
void unitBoxFull(engine::Object* target) {
    ModalDlg::show(PresentBoxLayer::kUnitBoxFull, callfuncI_selector(PresentBoxLayer::expandOrSell), target, "拡張",
                   "合成・売却");
}

}  // namespace

void PresentBoxLayer::onControllerCompleted(engine::Object* object) {
    auto* result = dynamic_cast<engine::Dictionary*>(object);
    const std::string tag = RowValue::text(result, "tag");
    if (tag == "0") {
        // Retaining the answer keeps it alive past the release at the end of this method. The
        // presents array is part of that same answer, so names written into its rows below are
        // also seen by the items that reload creates from m_listResult.
        engine::assignRetained(m_listResult, result);
        engine::assignRetained(m_presents, dynamic_cast<engine::Array*>(result->objectForKey("data")));
        // Only an array that is present but empty brings up the dialog that closes the layer. With
        // no array at all, the loop below simply does not run.
        if (m_presents && m_presents->count() == 0) {
            ModalDlg::show("受け取れるアイテムがありません", callfuncI_selector(PresentBoxLayer::dlgClose), this, "OK",
                           nullptr);
        } else {
            for (unsigned int i = 0; m_presents && i < m_presents->count(); ++i) {
                auto* row = dynamic_cast<engine::Dictionary*>(m_presents->objectAtIndex(i));
                if (!row) continue;
                const char* name = ItemController::getItemName(RowValue::intOf(row, "item_type"),
                                                               RowValue::intOf(row, "item_id"), 1);
                // Each row gets its display name here, before reload, because PresentBoxItem reads
                // "name" while loading. An unknown item gives an empty name instead of null.
                row->setObject(engine::String::create(name ? name : ""), "name");
            }
        }
    } else if (tag == "1") {
        ModalDlg::show("アイテムを受け取りました", callfuncI_selector(PresentBoxLayer::callbackReload), this, "OK", nullptr);
        SoundManager::getInstance()->playSe(45);
    } else if (tag == "2") {
        auto* data = dynamic_cast<engine::Dictionary*>(result->objectForKey("data"));
        engine::assignRetained(m_receiveAll, data);
        auto* received = data ? dynamic_cast<engine::Array*>(data->objectForKey("receive")) : nullptr;
        // Nothing was received, so the two error fields decide the message: both set, only units
        // or only accessories. With neither set no dialog appears.
        if (!received || received->count() == 0) {
            const bool unitFull = RowValue::intOf(data, "error_reason_unitbox") != 0;
            const bool accessoryFull = RowValue::intOf(data, "error_reason_accessory") != 0;
            if (unitFull && accessoryFull) {
                ModalDlg::show("受け取れないプレゼントがあります。", nullptr, nullptr, nullptr, nullptr);
                SoundManager::getInstance()->playSe(45);
            } else if (unitFull) {
                unitBoxFull(this);
            } else if (accessoryFull) {
                ModalDlg::show("アクセサリーBOXがいっぱいです。\nアクセサリーの売却を行ってください",
                               callfuncI_selector(PresentBoxLayer::sendAccessorySell), this, "売却", nullptr);
            }
        } else {
            // The result dialog is loaded and filled while the scale factor is 2. The factor
            // returns to 1 afterwards, also when the dialog could not be loaded, so later layouts
            // are not affected.
            setScaleFactor(2.0f);
            auto* dialog = dynamic_cast<GachaProbabilityDlg*>(loadCCB(GachaProbabilityDlg::kLoaderInfo));
            if (dialog) {
                dialog->initialize(RowValue::text(data, "has_error") == "1" ? 2 : 1);
                dialog->load(result, nullptr);
                dialog->setCallback(callfuncI_selector(PresentBoxLayer::callbackReload), this);
                m_resultDlg = dialog;
                if (BaseScene* host = BaseScene::get()) host->addModalDlg(dialog, 11);
            }
            setScaleFactor(1.0f);
            SoundManager::getInstance()->playSe(45);
        }
    }
    // Runs for every answer. After a receipt the rows are still those of the last list answer,
    // until the dialog's callback brings a new one.
    reload();
    if (BaseScene* host = BaseScene::get()) {
        host->updateHeader();
        host->updateFooter();
    }
    // Gives up the reference that came with the answer. It stays last because result and data
    // point into this object.
    if (object) object->release();
}

void PresentBoxLayer::itemButtonPressed(int index, int, Item*, engine::Object*) {
    // The index comes from the scroll view and is checked against the current array; the negative
    // test must precede the conversion to unsigned.
    if (!m_presents || m_presents->count() == 0 || index < 0 || index >= static_cast<int>(m_presents->count())) return;
    auto* row = dynamic_cast<engine::Dictionary*>(m_presents->objectAtIndex(static_cast<unsigned int>(index)));
    if (!row) return;
    const int type = RowValue::intOf(row, "item_type");
    // Full boxes are caught before a request is sent. Units are checked without a count, whereas
    // accessories pass "num", so a present of 3 is tested as 3 pieces.
    if (type == 3 && GameUtil::isUnitBoxMax()) {
        unitBoxFull(this);
        return;
    }
    if (type == 7 && GameUtil::isAccessoryBoxMax(RowValue::intOf(row, "num"))) {
        ModalDlg::show("アクセサリーBOXがいっぱいです", "アクセサリーの売却を\n行ってください",
                       callfuncI_selector(PresentBoxLayer::sendAccessorySell), this, "アクセサリー売却", nullptr);
        return;
    }
    request(engine::String::create(RowValue::text(row, "present_uid")));
}

void PresentBoxLayer::btnAllGet(engine::Object*, unsigned int) {
    if (!m_presents || m_presents->count() == 0) return;
    request(nullptr);
}

void PresentBoxLayer::prevPressed(engine::Object*, unsigned int) { popLayer(true, true); }

void PresentBoxLayer::dlgClose(int) { popLayer(true, true); }

// Button 0 replaces the layers with the unit list; any other value opens the shop, and the footer
// button is switched to match. If the shop fails to load, the current layers stay.
void PresentBoxLayer::expandOrSell(int button) {
    if (button != 0) {
        auto* shop = dynamic_cast<Shop*>(loadCCB2(Shop::kLoaderInfo));
        if (!shop) return;
        shop->setDlgType(1);
        replaceAllLayers(shop, true, true);
        if (BaseScene* host = BaseScene::get()) host->changeButton(BaseScene::kSceneShop);
        return;
    }
    replaceAllLayers(loadCCB2(UnitLayer::kLoaderInfo), true, true);
}

// Pushes the sale list on top of this layer instead of replacing the stack as expandOrSell does.
// The show and from types are set before the push, so the list has them when it enters.
void PresentBoxLayer::sendAccessorySell(int) {
    auto* list = dynamic_cast<AccessoryLayer*>(loadCCB2(AccessoryLayer::kLoaderInfo));
    if (!list) return;
    list->setShowType(AccessoryLayer::kShowSale);
    list->setFromType(1);
    pushLayer(list, true, true);
}

}  // namespace N_UI
