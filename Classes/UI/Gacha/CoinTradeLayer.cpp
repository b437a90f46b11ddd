/*
 * Runs the medal exchange screen from fetching the offers to booking the result. Entering the
 * screen requests the list; the reply is kept in m_listData, and reload feeds the current tab's
 * offers to its scroll view. A pressed cell comes back as a row index, confirm stores the exchange
 * id and asks the player, and dlgCallback sends the trade. List and trade replies both arrive in
 * onControllerCompleted, which tells them apart by content. A trade clears the filled flags, so
 * the views must be loaded again, and is followed by the unit reveal or a new list request.
 */
#include "UI/Gacha/CoinTradeLayer.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/Gacha/CoinTradeItem.h"
#include "UI/Gacha/CoinTradeUnitItem.h"
#include "UI/Gacha/GachaGetUnit.h"
#include "UI/ItemScrollView.h"
#include "UI/ModalDlg.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Shop/Shop.h"
#include "UI/Unit/UnitLayer.h"
#include "controller/ItemController.h"
#include "controller/TradeController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "model/User.h"
#include "services/GameUtil.h"
#include "services/N_QZ.h"

namespace N_UI {

namespace {

engine::Array* arrayOf(engine::Dictionary* d, const char* key) {
    // Gives null for a null dictionary, a missing key or a value that is not an array, so callers
    // check only the result.
    return d ? dynamic_cast<engine::Array*>(d->objectForKey(key)) : nullptr;
}

// Wraps one value as a list, since the reveal screen's input is made of lists.
engine::Array* texts(const std::string& value) {
    engine::Array* a = engine::Array::create();
    a->addObject(engine::String::create(value));
    return a;
}

}  // namespace

const char* const CoinTradeLayer::kClassName[] = {"CoinTradeLayer", "ItemScrollView", "ShieldLayer"};
const LoadFunc CoinTradeLayer::kLoadFunc[] = {&loaderFunc<CoinTradeLayerLoader>, &loaderFunc<ItemScrollViewLoader>,
                                              &loaderFunc<ShieldLayerLoader>};
const TransInfo CoinTradeLayer::kTransInfo = {3, CoinTradeLayer::kClassName, CoinTradeLayer::kLoadFunc, true, true};

CoinTradeLayer* CoinTradeLayer::create() { return createNode<CoinTradeLayer>(); }

// The controller's first reference comes from new and belongs to this layer. The User instance
// taken here is given back by destroyInstance in the destructor, so the two calls must stay
// paired.
CoinTradeLayer::CoinTradeLayer() : m_controller(new TradeController()), m_user(User::getInstance()) {}

// m_help is left out because it is a plain pointer that this layer never retains.
CoinTradeLayer::~CoinTradeLayer() {
    engine::safeRelease(m_unitView);
    engine::safeRelease(m_goodsView);
    engine::safeRelease(m_unitTab);
    engine::safeRelease(m_goodsTab);
    engine::safeRelease(m_controller);
    engine::safeRelease(m_listData);
    engine::safeRelease(m_selected);
    if (m_user) User::destroyInstance();
}

bool CoinTradeLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

engine::SEL_CCControlHandler CoinTradeLayer::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target != this) return nullptr;
    if (std::strcmp(name, "prevPressed") == 0) return cccontrol_selector(CoinTradeLayer::prevPressed);
    if (std::strcmp(name, "btnPressed") == 0) return cccontrol_selector(CoinTradeLayer::btnPressed);
    if (std::strcmp(name, "btnHelpPressed") == 0) return cccontrol_selector(CoinTradeLayer::btnHelpPressed);
    return nullptr;
}

bool CoinTradeLayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    using engine::LayoutMemberBinding;
    if (std::strcmp(name, "unitScrollView") == 0)
        return LayoutMemberBinding::bind(m_unitView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "otherScrollView") == 0)
        return LayoutMemberBinding::bind(m_goodsView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "unit") == 0)
        return LayoutMemberBinding::bind(m_unitTab, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "item") == 0)
        return LayoutMemberBinding::bind(m_goodsTab, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "prevBtn") == 0)
        return LayoutMemberBinding::bind(m_prevBtn, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "bgScreen") == 0)
        return LayoutMemberBinding::bind(m_bgScreen, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "bgGradie") == 0)
        return LayoutMemberBinding::bind(m_bgGradie, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "viewTitle") == 0)
        return LayoutMemberBinding::bind(m_viewTitle, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

std::string CoinTradeLayer::getSelectedExchangeId() const { return m_selected ? m_selected->getCString() : ""; }

void CoinTradeLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(6), 1);
    m_justExchanged = false;
    // The press handlers are set before the list is requested, so the cells that the reply creates
    // already report to this layer. Clearing m_justExchanged above keeps the first list after
    // entering from being announced as an exchange.
    if (m_unitView) m_unitView->setButtonAction(itembutton_selector(CoinTradeLayer::unitButton), this);
    if (m_goodsView) m_goodsView->setButtonAction(itembutton_selector(CoinTradeLayer::goodsButton), this);
    getTradeItemList();
}

void CoinTradeLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    // The full-box warning waits for the entry transition to end, so the dialog does not open
    // while the screen is still moving in.
    checkUnitLimit();
}

void CoinTradeLayer::getTradeItemList() {
    startLoadingAnime(false);
    // A false return means no request is under way and no reply will follow, so the loading
    // display started above has to end here.
    if (!m_controller->getTradeItemList(this, completion())) endLoadingAnime();
}

void CoinTradeLayer::listAgain(float) { getTradeItemList(); }

void CoinTradeLayer::onControllerCompleted(engine::Object* object) {
    auto* result = dynamic_cast<engine::Dictionary*>(object);
    // A result without "data" reads as an empty list.
    auto* data = result ? dynamic_cast<engine::Dictionary*>(result->objectForKey("data")) : nullptr;
    if (!data) data = engine::Dictionary::create();
    const std::string request = RowValue::text(data, "request");
    // Trade replies carry item_type, list replies do not. A reply that names the list request, or
    // has no item_type, is stored as the new list, including the empty dictionary made above.
    if (request == "trade-item-list" || !RowValue::has(data, "item_type")) {
        // Retained before the old list is released, in case both are the same object. The retain
        // also keeps data alive after the reply that contains it is released at the end.
        data->retain();
        engine::safeRelease(m_listData);
        m_listData = data;
        reload(m_tab);
        // Set by the trade branch below, so the notice appears when the list fetched after a trade
        // arrives. Closing the notice calls checkUnitLimit, because the trade may have filled the
        // unit box.
        if (m_justExchanged) {
            // Dialogs and screens opened from this layer are built under scale factor 2, and the
            // factor goes back to 1 right afterwards. Each path must restore it, including those
            // where loading fails.
            setScaleFactor(2.0f);
            ModalDlg::show("交換しました", callfuncI_selector(CoinTradeLayer::checkUnitLimit), this, "OK", nullptr);
            setScaleFactor(1.0f);
        }
        m_justExchanged = false;
    } else {
        // The reply gives totals, while addItem takes the difference: 10 before and 13 after books
        // a gain of 3.
        const int gain = RowValue::intOf(data, "value_after") - RowValue::intOf(data, "value_before");
        // A trade changes the medal total, which decides the buttons on both tabs, so both views
        // need to be filled again.
        m_unitFilled = false;
        m_goodsFilled = false;
        const std::string type = RowValue::text(data, "item_type");
        auto* unit = dynamic_cast<engine::Dictionary*>(data->objectForKey("unit"));
        // Type 3 is a unit, which goes into the unit box and is saved at once; other types are
        // booked through ItemController.
        if (type == "3") {
            if (unit) {
                UnitBox* box = UnitBox::getInstance();
                box->addItem(unit);
                box->save();
                UnitBox::destroyInstance();
            }
        } else {
            ItemController::addItem(type, RowValue::text(data, "item_id"), gain);
        }
        // These follow the booking above, so that the player values and the header are refreshed
        // after the local data has changed.
        if (Player* player = Player::get()) player->setParams();
        if (BaseScene* host = BaseScene::get()) host->updateHeader();
        m_justExchanged = true;
        // The reveal runs only for a unit traded on the unit tab. Other trades fetch the list
        // again 0.1 seconds later, outside this callback, and that reply shows the notice.
        if (m_tab != 0 || !unit) {
            scheduleOnce(schedule_selector(CoinTradeLayer::listAgain), 0.1f);
        } else {
            const std::string unitId = RowValue::text(unit, "unit_id");
            UnitMaster* master = UnitMaster::getInstance();
            engine::Dictionary* row = master->getUnitItem(unitId.c_str());
            // The rarity is copied to a string before the master is given back; a unit without a
            // master row counts as rarity "1".
            const std::string rarity = row ? RowValue::text(row, "rarity") : std::string("1");
            UnitMaster::destroyInstance();
            engine::Dictionary* input = engine::Dictionary::create();
            // The three lists describe one unit between them, so the entries at index 0 belong
            // together.
            input->setObject(texts(unitId), "unit_ids");
            input->setObject(texts(rarity), "unit_rarities");
            input->setObject(texts(RowValue::text(unit, "unit_uid")), "unit_uids");
            setScaleFactor(2.0f);
            auto* reveal = dynamic_cast<GachaGetUnit*>(loadCCB2(GachaGetUnit::kLoaderInfo));
            setScaleFactor(1.0f);
            if (reveal) {
                reveal->load(input, nullptr);
                if (BaseScene* host = BaseScene::get()) host->pushFullScreenLayer(reveal);
            }
        }
    }
    // The reply comes with a reference that this method has to drop. It is done last because data
    // and unit live inside the reply and are read until here.
    if (object) object->release();
}

void CoinTradeLayer::fill(ItemScrollView* view, engine::Array* list, const LoaderInfo2& cell) {
    if (!view) return;
    // With an equal count the existing cells stay and are refilled; going from 6 offers to 5
    // clears them first. The list must not be null, which the shown helper in reload ensures.
    if (view->numItem() != static_cast<int>(list->count())) view->clearAllItems();
    engine::Dictionary* input = engine::Dictionary::create();
    input->setObject(list, "data");
    view->load(input, &cell);
}

void CoinTradeLayer::reload(int tab) {
    const std::string coin = m_listData ? RowValue::text(m_listData, "coin") : std::string("0");
    engine::Array* units = arrayOf(m_listData, "unit_list");
    engine::Array* goods = arrayOf(m_listData, "item_list");
    // The reply holds the medal count once, but each cell decides its button from its own row, so
    // the count is copied into every offer as total_coin.
    for (engine::Array* list : {units, goods})
        for (unsigned int i = 0; list && i < list->count(); ++i)
            if (auto* offer = dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i)))
                offer->setObject(engine::String::create(coin), "total_coin");
    auto shown = [&](engine::Array* list) {
        engine::Array* out = list;
        // An empty or absent list still needs one cell to show the medal count, so a row without
        // an offer stands in. It is not added to m_listData, so pressing its cell finds nothing in
        // confirm.
        if (!out || out->count() == 0) {
            out = engine::Array::create();
            engine::Dictionary* placeholder = engine::Dictionary::create();
            placeholder->setObject(engine::String::create(coin), "total_coin");
            out->addObject(placeholder);
        }
        // Marks the first row alone as the one that shows the medal count.
        if (auto* first = dynamic_cast<engine::Dictionary*>(out->objectAtIndex(0)))
            first->setObject(engine::String::create("1"), "coin_node");
        return out;
    };
    if (tab != 0) {
        if (m_unitView) m_unitView->setVisible(false);
        if (m_goodsView) m_goodsView->setVisible(true);
        // The flag spares a refill when the player merely switches tabs. The unit view has a flag
        // of its own, which btnPressed sets.
        if (!m_goodsFilled) {
            fill(m_goodsView, shown(goods), CoinTradeItem::kLoaderInfo);
            m_goodsFilled = true;
        }
    } else {
        if (m_goodsView) m_goodsView->setVisible(false);
        if (m_unitView) m_unitView->setVisible(true);
        if (!m_unitFilled) fill(m_unitView, shown(units), CoinTradeUnitItem::kLoaderInfo);
    }
}

void CoinTradeLayer::btnPressed(engine::Object* sender, unsigned int) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The pressed button's tag is the tab number: 0 for units, anything else for goods. A sender
    // that is not a node selects the unit tab.
    m_tab = node ? node->getTag() : 0;
    auto* unitTab = dynamic_cast<engine::ControlButton*>(m_unitTab);
    auto* goodsTab = dynamic_cast<engine::ControlButton*>(m_goodsTab);
    const bool goods = m_tab != 0;
    for (engine::ControlButton* b : {unitTab, goodsTab})
        if (b) b->setHighlighted(goods);
    // Only the button of the tab not on show takes touches, so pressing the current tab again does
    // nothing.
    if (unitTab) unitTab->setTouchEnabled(goods);
    if (goodsTab) goodsTab->setTouchEnabled(!goods);
    reload(m_tab);
    // Must come after reload: set earlier, it would make reload skip a unit view that a trade had
    // marked for refilling.
    m_unitFilled = true;
}

// The scroll view's callback signature carries more than is needed; the row index alone leads to
// the offer in m_listData.
void CoinTradeLayer::unitButton(int index, int, Item*, engine::Object*) { unitItemPressed(index); }

void CoinTradeLayer::goodsButton(int index, int, Item*, engine::Object*) { itemPressed(index); }

void CoinTradeLayer::unitItemPressed(int index) { confirm(arrayOf(m_listData, "unit_list"), index); }

void CoinTradeLayer::itemPressed(int index) { confirm(arrayOf(m_listData, "item_list"), index); }

void CoinTradeLayer::confirm(engine::Array* list, int index) {
    if (!list || index < 0 || static_cast<unsigned int>(index) >= list->count()) return;
    auto* offer = dynamic_cast<engine::Dictionary*>(list->objectAtIndex(index));
    if (!offer) return;
    // The id has to outlive this call because the trade is sent only when the dialog is answered;
    // the created string is autoreleased and would be gone by then without the retain.
    engine::safeRelease(m_selected);
    m_selected = engine::String::create(RowValue::text(offer, "exchange_id"));
    m_selected->retain();
    const int limit = RowValue::intOf(offer, "exchange_limit");
    // With limit 5 and count 3 the question adds あと2回. A limit below 1 means unlimited, and the
    // text then leaves the remainder out.
    const int remaining = limit - RowValue::intOf(offer, "exchange_count");
    const std::string price = N_QZ::intNumberFormat(RowValue::intOf(offer, "price"));
    const std::string name = RowValue::text(offer, "name");
    char text[512];
    if (limit < 1)
        std::snprintf(text, sizeof text, "%sと\nメダル%s枚を交換しますか？", name.c_str(), price.c_str());
    else
        std::snprintf(text, sizeof text, "%sと\nメダル%s枚を交換しますか？\n \nあと%d回交換可能です", name.c_str(),
                      price.c_str(), remaining);
    setScaleFactor(2.0f);
    ModalDlg::show(text, callfuncI_selector(CoinTradeLayer::dlgCallback), this, "はい", "いいえ");
    setScaleFactor(1.0f);
}

void CoinTradeLayer::dlgCallback(int button) {
    // Zero is the answer "いいえ" and sends nothing; the stored id stays until the next offer is
    // chosen.
    if (!button) return;
    startLoadingAnime(false);
    // The answer arrives in onControllerCompleted. If the request cannot start there will be none,
    // so the loading display ends here.
    if (!m_controller->tradeItem(this, completion(), m_selected)) endLoadingAnime();
}

void CoinTradeLayer::checkUnitLimit(int) {
    // The argument is ignored: the method is called directly with its default and also serves as
    // the closing callback of the exchange notice.
    if (!GameUtil::isUnitBoxMax()) return;
    setScaleFactor(2.0f);
    ModalDlg::show("モンスターBOXがいっぱいです。\nモンスターBOXの拡張か\nモンスターの合成・売却を\n行ってください",
                   callfuncI_selector(CoinTradeLayer::expandOrSell), this, "拡張", "合成・売却");
    setScaleFactor(1.0f);
}

void CoinTradeLayer::expandOrSell(int button) {
    BaseScene* host = BaseScene::get();
    if (!host) return;
    setScaleFactor(2.0f);
    // Nonzero is the first label, "拡張", and opens the shop; zero opens the unit menu. Replacing
    // the layers may remove this one, so afterwards only the local host is used.
    if (button) {
        auto* shop = dynamic_cast<Shop*>(loadCCB2(Shop::kLoaderInfo));
        setScaleFactor(1.0f);
        if (shop) {
            // Set before the shop goes on stage, so the value is already there when the shop
            // enters.
            shop->setDlgType(1);
            host->replaceAllLayers(shop, true, true);
            host->changeButton(4);
        }
    } else {
        DataLayer* menu = loadCCB2(UnitLayer::kLoaderInfo);
        setScaleFactor(1.0f);
        if (menu) host->replaceAllLayers(menu, true, true);
    }
}

void CoinTradeLayer::btnHelpPressed(engine::Object*, unsigned int) {
    BaseScene* host = BaseScene::get();
    // A help dialog that is still open blocks a second one.
    if (!host || m_help) return;
    setScaleFactor(2.0f);
    auto* dlg = dynamic_cast<FirstDescriptionDlg*>(loadCCB2(FirstDescriptionDlg::kLoaderInfo));
    setScaleFactor(1.0f);
    if (!dlg) return;
    dlg->initialize(4);
    // The end action clears m_help. Without it the pointer would outlive the dialog and the help
    // button would stay blocked.
    dlg->setEndAction(this, callfunc_selector(CoinTradeLayer::firstDescriptionDlgClosed));
    m_help = dlg;
    host->addModalDlg(dlg, 11);
}

// The dialog removes itself from the host scene as it closes.
void CoinTradeLayer::firstDescriptionDlgClosed() { m_help = nullptr; }

void CoinTradeLayer::prevPressed(engine::Object*, unsigned int) {
    if (BaseScene* host = BaseScene::get()) host->popLayer(true, true);
}

}  // namespace N_UI
