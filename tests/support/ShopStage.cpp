#include "support/ShopStage.h"

#include "UI/ControlButton.h"
#include "UI/QZTextureAtlasMgr.h"
#include "UI/Shop/Shop.h"
#include "UI/Shop/ShopStoneItem.h"
#include "app/BillingManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/device/HttpClient.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelProtocol.h"
#include "engine/text/LabelTTF.h"
#include "model/Player.h"
#include "model/PointMagicStone.h"
#include "model/RowValue.h"
#include "model/Shop.h"
#include "model/User.h"
#include "model/UserLevelMaster.h"
#include "services/DataManager.h"
#include "services/HttpManager.h"
#include "store/StoreMarket.h"
#include "support/DatabaseFixture.h"
#include "support/ScreenFixture.h"

namespace testsupport {

namespace {

void dropModels() {
    Player::dispose();
    PointMagicStone::exec(3);
    Shop::exec(3);
    User::exec(3);
    UserLevelMaster::exec(3);
}

void resetDirector() {
    engine::Director::getInstance()->reset();
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::TextureCache::purgeSharedTextureCache();
    engine::AutoreleasePool::current()->drain();
}

}  // namespace

time_t ShopStage::startTime() { return localMoment(2025, 6, 1, 12, 0, 0); }

void ShopStage::SetUp() {
    resetStage();
    resetDirector();
    HttpManager::destroyInstance();
    BillingManager::destroyInstance();
    store::StoreMarket::reset();
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(640, 960);
    director->getOpenGLView()->setDesignResolutionSize(320, 480, engine::kResolutionShowAll);
    engine::FileUtils::getInstance()->setSearchPaths({builtPath("resources/apps/"), m_dir.path()});
    engine::Log::setSink([this](const std::string& line) { logs.push_back(line); });
    QZTextureAtlasMgr::setup();
    dropModels();
    db = DatabaseFixture::openClean();
    ASSERT_EQ(0, db->insert("INSERT INTO m_user_levelup_param (level, exp, stamina, battle_cost_rate) VALUES "
                            "(1, 0, 20, 1), (2, 100, 22, 1.5), (3, 250, 24, 2);"));
    startServer();
    BillingManager::getInstance()->init();
    engine::Director::getInstance()->setContentScaleFactor(1.0f);
}

void ShopStage::TearDown() {
    settle();
    engine::Director::getInstance()->getOpenGLView()->resetTouches();
    resetDirector();
    BillingManager::destroyInstance();
    store::StoreMarket::reset();
    HttpManager::destroyInstance();
    settle();
    dropModels();
    QZTextureAtlasMgr::dispose();
    releaseKept();
    engine::AutoreleasePool::current()->drain();
    engine::Log::setSink({});
    clearStage();
}

void ShopStage::holdStones(int paid, int free) {
    setUser({{"magic_stone_num", std::to_string(paid + free)},
             {"pay_magic_stone_num", std::to_string(paid)},
             {"free_magic_stone_num", std::to_string(free)}});
    ledger().setStones(paid, free);
}

BillingEventHandler* ShopStage::handler() { return BillingManager::getInstance()->getEventHandler(); }

void ShopStage::setUser(std::initializer_list<std::pair<const char*, std::string>> values) {
    engine::Dictionary* base = engine::Dictionary::create();
    base->setObject(engine::String::create("1"), "level");
    base->setObject(engine::String::create("0"), "exp");
    base->setObject(engine::String::create("20"), "max_stamina");
    base->setObject(engine::String::create("5"), "stamina_plus_time");
    for (const auto& v : values) base->setObject(engine::String::create(v.second), v.first);
    User* user = User::getInstance();
    user->setUserBase(base);
    User::destroyInstance();
    Player::dispose();
    Player::setup();
    Player::get()->setParams();
    // The store's kept count follows the user model, as the login's product list leaves it.
    if (PointMagicStone* stones = ModelAccessor<PointMagicStone>::peek()) stones->setPoint(Player::get()->stone());
}

std::string ShopStage::userValue(const char* key) {
    User* user = User::getInstance();
    std::string value = RowValue::has(user->getUserBase(), key) ? RowValue::text(user->getUserBase(), key) : "<none>";
    User::destroyInstance();
    return value;
}

void ShopStage::offer(const std::string& id, int price, int stones, int bonus, const std::string& type) {
    standin::ShopLedger::Product p;
    p.productId = id;
    p.title = "魔石" + std::to_string(stones) + "個";
    p.price = price;
    p.stones = stones;
    p.incentive = bonus;
    p.type = type;
    p.comment = "offer " + id;
    ledger().addProduct(p);
}

N_UI::Shop* ShopStage::enterShop(int dlgType) {
    N_UI::Shop* shop = openShop(dlgType);
    waitIdle();
    return shop;
}

N_UI::Shop* ShopStage::openShop(int dlgType) {
    N_UI::BaseScene::sInitScene = N_UI::BaseScene::kSceneShop;
    N_UI::BaseScene::sInitLayer = 0;
    N_UI::BaseScene::sIsShowH = true;
    N_UI::BaseScene::sIsShowF = true;
    engine::Scene* s = N_UI::BaseScene::scene();
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(s);
    else
        director->runWithScene(s);
    frames(1);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    auto* shop = host ? dynamic_cast<N_UI::Shop*>(host->_topLayer()) : nullptr;
    if (shop) shop->setDlgType(dlgType);
    return shop;
}

void ShopStage::waitIdle() {
    pumpUntil([] {
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        auto* shop = host ? dynamic_cast<N_UI::Shop*>(host->_topLayer()) : nullptr;
        return engine::HttpClient::getInstance()->pendingRequestCount() == 0 && (!shop || !shop->getLoading()) &&
               (!host || !host->getIsTransition());
    });
    frames(3);
}

void ShopStage::frames(int n) { engine::Director::getInstance()->runFrames(n, 1.0f / 60); }

void ShopStage::tap(engine::Node* node) {
    ASSERT_NE(nullptr, node);
    const engine::Size size = node->getContentSize();
    const engine::Point p = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    if (!ScreenFixture::touchable(p, "a tap")) return;
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    view->touchBegin(1, p);
    view->touchEnd(1, p);
    frames(1);
}

bool ShopStage::scrollIntoView(engine::Node* node) {
    return ScreenFixture::dragIntoView(node, [this](int n) { frames(n); });
}

std::vector<engine::Node*> ShopStage::hostDialogs() { return ScreenFixture::hostDialogs(); }

N_UI::ModalDlg* ShopStage::topModal() {
    std::vector<engine::Node*> open = hostDialogs();
    return open.empty() ? nullptr : dynamic_cast<N_UI::ModalDlg*>(open.back());
}

std::string ShopStage::textOf(engine::Node* label) {
    auto* l = dynamic_cast<engine::LabelProtocol*>(label);
    return l ? l->getString() : "<none>";
}

std::string ShopStage::commentOf(N_UI::ModalDlg* dialog) {
    return dialog && dialog->getComment() ? dialog->getComment()->getString() : "<none>";
}

std::string ShopStage::titleOf(N_UI::ModalDlg* dialog) {
    return dialog && dialog->getTitle() ? dialog->getTitle()->getString() : "<none>";
}

void ShopStage::press(N_UI::ModalDlg* dialog, int tag) {
    ASSERT_NE(nullptr, dialog);
    for (N_UI::ControlButton* b : {dialog->getBtnOK(), dialog->getBtnCancel()})
        if (b && b->getTag() == tag) return b->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    ADD_FAILURE() << "no button with tag " << tag;
}

std::vector<N_UI::NetworkModalDlg*> ShopStage::networkDialogs() {
    std::vector<N_UI::NetworkModalDlg*> open;
    for (N_UI::NetworkDialog* d : N_UI::NetworkDialog::openIn(engine::Director::getInstance()->getRunningScene()))
        if (auto* m = dynamic_cast<N_UI::NetworkModalDlg*>(d)) open.push_back(m);
    return open;
}

std::string ShopStage::titleOf(N_UI::NetworkModalDlg* dialog) {
    return dialog && dialog->getTitle() ? dialog->getTitle()->getString() : "<none>";
}

std::string ShopStage::commentOf(N_UI::NetworkModalDlg* dialog) {
    return dialog && dialog->getComment() ? dialog->getComment()->getString() : "<none>";
}

void ShopStage::press(N_UI::NetworkModalDlg* dialog, int tag) {
    ASSERT_NE(nullptr, dialog);
    for (N_UI::ControlButton* b : {dialog->getBtnOK(), dialog->getBtnCancel()})
        if (b && b->getTag() == tag && b->isVisible()) return b->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    ADD_FAILURE() << "no visible button with tag " << tag;
}

float ShopStage::scale() { return engine::Director::getInstance()->getContentScaleFactor(); }

std::vector<standin::ReceivedRequest> ShopStage::requestsFor(const std::string& func) const {
    std::vector<standin::ReceivedRequest> out;
    for (const auto& r : m_server->requests())
        if (r.func == func) out.push_back(r);
    return out;
}

}  // namespace testsupport
