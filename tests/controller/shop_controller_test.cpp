// The shop and player controllers against the stand-in server: what each request sends, what
// its answer leaves in the models and the result, and the dialogs of their failures.
#include <gtest/gtest.h>

#include "UI/ControlButton.h"
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/MyPage/MyPage.h"
#include "UI/Shop/Shop.h"
#include "services/ValueUtil.h"
#include "app/BillingManager.h"
#include "controller/PlayerController.h"
#include "controller/ShopController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/Shop.h"
#include "model/User.h"
#include "store/StoreInfo.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/ShopStage.h"

using standin::ScriptedAnswer;

namespace {

// A requester: keeps each result delivered to it.
class Requester : public N_UI::DataLayer {
public:
    static Requester* create() { return N_UI::createNode<Requester>(); }
    // The list owns one reference for each entry, given back here, so a dictionary returned by
    // next() stays valid as long as the requester lives and a test must not release it.
    ~Requester() override {
        for (engine::Dictionary* r : results) r->release();
    }
    // No retain is needed when a dictionary is stored, since the delivery hands its reference
    // over. A result of another type is released at once and leaves no entry, so a test waiting
    // for it sees none; a null result is ignored.
    void onControllerCompleted(engine::Object* result) override {
        if (auto* d = dynamic_cast<engine::Dictionary*>(result)) results.push_back(d);
        else if (result) result->release();
    }
    std::vector<engine::Dictionary*> results;  // the delivery's reference
};

std::string text(engine::Dictionary* d, const char* key) { return d && RowValue::has(d, key) ? RowValue::text(d, key) : "<none>"; }

class ShopControllerTest : public testsupport::ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        // These values differ from what the answers bring, so an expectation on them can only pass
        // if the controller really wrote the user row: 5 stones become 120 in the list test, and
        // stamina 3 becomes 20 after a recovery.
        setUser({{"magic_stone_num", "5"}, {"stamina", "3"}, {"name", "old"}});
        requester = keep(Requester::create());
        engine::Scene* stage = engine::Scene::create();
        // The requester has to hang in a running scene before a request starts, and the frame run
        // below lets the scene take over.
        engine::Director::getInstance()->runWithScene(stage);
        stage->addChild(requester);
        frames(1);
        shop = keep(new ShopController());
        // new leaves the test with a reference of its own, which is given back once keep holds the
        // controller. The requester comes from create() and gets no such release.
        shop->release();
        player = keep(new PlayerController());
        player->release();
    }
    // Waits for the next result of the requester.
    engine::Dictionary* next() {
        // The count is taken when next() is called, so only a later delivery ends the wait. Call
        // it right after starting one request, without running frames in between. The result is
        // null if nothing new arrived, which is why the tests assert on it first.
        const size_t before = requester->results.size();
        pumpUntil([&] { return requester->results.size() > before; });
        settle();
        return requester->results.size() > before ? requester->results.back() : nullptr;
    }
    engine::SEL_CallFuncO completion() const {
        // The cast turns a member of NetworkLayer into the general selector type the controllers
        // take, so the target passed along with it must be a NetworkLayer, as the requester is.
        return static_cast<engine::SEL_CallFuncO>(&N_UI::NetworkLayer::onNetworkLayerCompleted);
    }
    Requester* requester = nullptr;
    ShopController* shop = nullptr;
    PlayerController* player = nullptr;
};

TEST_F(ShopControllerTest, ProductListSetsTheStoreUpAndMirrorsTheBalances) {
    offer("p.120", 120, 5);
    offer("p.limited", 500, 30, 5, "2");
    offer("p.1200", 1200, 60, 10, "4");
    // 100 paid and 20 free stones give the total of 120 expected below, in the result, in the user
    // row and in Player. Three different numbers make a mix-up of the fields visible.
    ledger().setStones(100, 20);
    ledger().setRemainingLimits(4000);
    ledger().setTime("1748746800");
    ASSERT_TRUE(shop->load(requester, completion()));
    engine::Dictionary* result = next();
    ASSERT_NE(nullptr, result);
    EXPECT_EQ("array", text(result, "data-type"));
    EXPECT_EQ("120", text(result, "total_balance"));
    EXPECT_EQ("100", text(result, "pay_stone"));
    EXPECT_EQ("20", text(result, "free_stone"));
    EXPECT_EQ("4000", text(result, "remaining_limits"));
    EXPECT_EQ("1748746800", text(result, "time"));
    EXPECT_EQ("120", userValue("magic_stone_num"));
    EXPECT_EQ("100", userValue("pay_magic_stone_num"));
    EXPECT_EQ("20", userValue("free_magic_stone_num"));
    EXPECT_EQ(120, Player::get()->stone());

    // The result's rows are the model's list: a row taken out of one is gone from the other.
    auto* rows = dynamic_cast<engine::Array*>(result->objectForKey("data"));
    ASSERT_NE(nullptr, rows);
    EXPECT_EQ(static_cast<engine::Array*>(shop->getShopItems()), rows);
    ASSERT_EQ(3u, rows->count());
    rows->removeObjectAtIndex(1);
    EXPECT_EQ(2u, shop->getShopItems()->count());

    // Every product, limited offers too, is a pack of the store, in list order.
    engine::Array* packs = store::StoreInfo::getCurrencyPacks();
    // Still three after a row was taken out of the model's list above, so the store's packs do not
    // shrink with that list.
    ASSERT_EQ(3u, packs->count());
    EXPECT_EQ(1u, requestsFor("shop").size());
}

TEST_F(ShopControllerTest, AListWithoutLimitsOrBalancesDeliversZeros) {
    // The answer holds an empty list and nothing else. Each absent number is delivered as "0"
    // instead of being left out, and the seeded 5 stones are overwritten with 0 as well.
    m_server->script("shop", ScriptedAnswer::ok(R"({"product_list":[]})"));
    // This entry point ends in the same "shop" request as load() in the test before.
    ASSERT_TRUE(shop->getShopItemList(requester, completion()));
    engine::Dictionary* result = next();
    ASSERT_NE(nullptr, result);
    for (const char* key : {"remaining_limits", "total_balance", "pay_stone", "free_stone", "time"})
        EXPECT_EQ("0", text(result, key)) << key;
    EXPECT_EQ("0", userValue("magic_stone_num"));
}

TEST_F(ShopControllerTest, AgeRegistrationSendsTheDigitsAndDeliversTheAllowance) {
    ledger().setLimitAfterRegistration(5000);
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create("200103"), "ym");
    ASSERT_TRUE(shop->registAge(requester, completion(), params));
    engine::Dictionary* result = next();
    ASSERT_NE(nullptr, result);
    EXPECT_EQ("5000", text(result, "remaining_limits"));
    EXPECT_EQ("200103", ledger().registeredYm());
}

TEST_F(ShopControllerTest, APurchaseRegistrationPostsNothingAndEachKeepsItsOwnTag) {
    ledger().setProduct("p.60", 60);
    // A second controller lets two purchases be under way together. With a shared tag their
    // answers could not be told apart.
    ShopController* second = keep(new ShopController());
    second->release();
    ASSERT_TRUE(shop->buyItem("p.60", "T-1", "R-1"));
    ASSERT_TRUE(second->buyItem("p.60", "T-2", "R-2"));
    EXPECT_NE(shop->getTag(), second->getTag());
    // The kind can be read back from the tag's text alone, although the two tags differ.
    EXPECT_EQ(ShopController::kBuy, ShopController::kindOfTag(shop->getTag().c_str()));
    settle();
    // buyItem takes no requester, so even after both answers have been handled nothing may have
    // reached this one.
    EXPECT_TRUE(requester->results.empty());
    auto sent = requestsFor("shop/buy");
    ASSERT_EQ(2u, sent.size());
    // Both on the wire at once: they may arrive in either order.
    const std::string both = sent[0].json + sent[1].json;
    // The search covers both bodies joined together and expects the receipt directly after its
    // transaction id, so it also proves that the pairs were not crossed between the two requests.
    EXPECT_NE(std::string::npos, both.find(R"("transaction_id":"T-1","receipt":"R-1")")) << both;
    EXPECT_NE(std::string::npos, both.find(R"("transaction_id":"T-2","receipt":"R-2")")) << both;
    // Two registrations of 60 make 120: neither was lost and neither was counted twice.
    EXPECT_EQ(120, ledger().balance());
}

// One failure to provoke and the dialog it must show. The kind picks both the server function to
// script and the controller method to call.
struct FailureCase {
    const char* what;
    int kind;  // 0 list, 2 age, 1 purchase
    const char* code;
    const char* title;
    const char* text;
};

TEST_F(ShopControllerTest, FailuresShowTheirDialogsAndAPurchaseDialogOnlyCloses) {
    const char* closed = "只今ショップはご利用になれません。\nしばらく時間をおいてからもう一度お試し下さい";
    const char* common =
        "しばらく時間を置いてから再度お試し下さい。\n\nお問い合わせの際はコードをご連絡くださいますようお願い致します";
    const char* buyFailed = "購入したアイテムが正常に付与されていない場合、お問い合わせ下さい";
    const FailureCase cases[] = {
        {"list, unknown code", 0, "999", "エラーが発生しました(999)", closed},
        {"age, unknown code", 2, "999", "エラーが発生しました(999)", common},
        {"purchase refused", 1, "150202", "購入に失敗しました(150202)", buyFailed},
        {"purchase, other code", 1, "150201", "購入に失敗しました(150201)", buyFailed},
    };
    enterShop();
    settle();
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Dialogs left from an earlier case would end the wait below at once and spoil the count
        // of one.
        for (auto* d : networkDialogs()) d->removeFromParent();
        const char* func = c.kind == 0 ? "shop" : c.kind == 2 ? "shop/ageregist" : "shop/buy";
        m_server->script(func, ScriptedAnswer::error(c.code, "no"));
        // Read before the request and compared while the dialog is up, to show that a failure
        // leaves the scale alone.
        const float before = scale();
        auto* controller = keep(new ShopController());
        controller->release();
        if (c.kind == 0) controller->load(requester, completion());
        else if (c.kind == 2) controller->registAge(requester, completion(), engine::Dictionary::create());
        else controller->buyItem("p", "T", "R");
        pumpUntil([] { return !networkDialogs().empty(); });
        ASSERT_EQ(1u, networkDialogs().size());
        N_UI::NetworkModalDlg* dialog = networkDialogs().back();
        EXPECT_EQ(c.title, titleOf(dialog));
        EXPECT_EQ(c.text, commentOf(dialog));
        EXPECT_EQ(before, scale());
        // Noted before the press, because closing the dialog may replace the top layer. Only the
        // purchase case expects the same layer afterwards; the others must end on MyPage.
        N_UI::DataLayer* top = N_UI::BaseScene::get()->_topLayer();
        press(dialog, dialog->getBtnOK()->getTag());
        frames(1);
        if (c.kind == 1) {
            // No requester and no jump: the screen stays as it was.
            EXPECT_EQ(top, N_UI::BaseScene::get()->_topLayer());
            EXPECT_FALSE(N_UI::BaseScene::get()->getIsTransition());
        } else {
            // The change of screen takes several frames, so the top layer is looked at only once
            // the host is idle.
            waitIdle();
            EXPECT_NE(nullptr, dynamic_cast<N_UI::MyPage*>(N_UI::BaseScene::get()->_topLayer()));
        }
    }
}

TEST_F(ShopControllerTest, RecoveriesSendTheirParamsAndStoreTheStones) {
    // A recovery costs 3 stones and takes the free ones first: 20 free become 17 while the 100
    // paid stay, so the total goes from 120 to 117. The second recovery leaves 14 free.
    ledger().setStones(100, 20);
    ASSERT_TRUE(player->recoverStamina(requester, completion()));
    engine::Dictionary* result = next();
    ASSERT_NE(nullptr, result);
    EXPECT_EQ("OK", text(result, "result"));
    // The tag tells the requester which request was answered: 1 for stamina, 2 for the colosseum
    // and, in the next test, 0 for the profile.
    EXPECT_EQ(1, ValueUtil::toInt(result->objectForKey("tag")));
    EXPECT_EQ("117", text(result, "point_after"));
    EXPECT_EQ("117", userValue("magic_stone_num"));
    EXPECT_EQ("17", userValue("free_magic_stone_num"));
    EXPECT_EQ("100", userValue("pay_magic_stone_num"));
    EXPECT_EQ("20", userValue("stamina"));

    ASSERT_TRUE(player->recoverColosseumStamina(requester, completion()));
    result = next();
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(2, ValueUtil::toInt(result->objectForKey("tag")));
    EXPECT_EQ("3", userValue("colosseum_stamina"));
    EXPECT_EQ("14", userValue("free_magic_stone_num"));

    auto stamina = requestsFor("player/stamina");
    ASSERT_EQ(1u, stamina.size());
    EXPECT_NE(std::string::npos, stamina[0].json.find(R"("params":{"mode":"recover"})")) << stamina[0].json;
    auto bp = requestsFor("player/colosseum_stamina");
    ASSERT_EQ(1u, bp.size());
    // This request has no arguments but still carries an empty params object, while the stamina
    // one names its mode.
    EXPECT_NE(std::string::npos, bp[0].json.find(R"("params":{})")) << bp[0].json;
}

TEST_F(ShopControllerTest, AnswersWithoutFieldsStoreZerosAndEmptyTexts) {
    m_server->script("player/stamina", ScriptedAnswer::ok("{}"));
    player->recoverStamina(requester, completion());
    engine::Dictionary* result = next();
    ASSERT_NE(nullptr, result);
    EXPECT_EQ("0", text(result, "point_after"));
    for (const char* key : {"magic_stone_num", "free_magic_stone_num", "pay_magic_stone_num"})
        EXPECT_EQ("0", userValue(key)) << key;

    // The answer repeats the name but not the comment. The stored comment therefore becomes empty
    // although "よろしく" was sent: the user row follows the answer, not the request.
    m_server->script("player/update_profile", ScriptedAnswer::ok(R"({"name":"新しい名前"})"));
    engine::Dictionary* profile = engine::Dictionary::create();
    profile->setObject(engine::String::create("新しい名前"), "name");
    profile->setObject(engine::String::create("よろしく"), "comment");
    player->updateProfile(requester, completion(), profile);
    result = next();
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(0, ValueUtil::toInt(result->objectForKey("tag")));
    EXPECT_EQ("新しい名前", userValue("name"));
    EXPECT_EQ("", userValue("comment"));
    EXPECT_EQ("新しい名前", text(player->getUserProperties(), "name"));
}

TEST_F(ShopControllerTest, PlayerCodesWarnAndTheShortageLeadsToTheShop) {
    const struct {
        const char* code;
        const char* title;
        const char* text;
    } cases[] = {
        {"1110301", "", "文字数が\nオーバーしています"},
        {"1110302", "禁則文字", "ニックネームに使用できない文字が含まれています"},
        {"1110304", "禁則文字", "コメントに使用できない文字が含まれています"},
        {"1110201", "全回復", "スタミナは既に最大なため\n回復できません"},
    };
    enterShop();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // All four codes are answered to a stamina request, even those about names and comments,
        // since the dialog is chosen by the code and not by the function that failed.
        m_server->script("player/stamina", ScriptedAnswer::error(c.code, "no"));
        // Loading is switched on by hand so that the check after OK proves the failure ended it.
        requester->startLoadingAnime(false);
        player->recoverStamina(requester, completion());
        pumpUntil([] { return !networkDialogs().empty(); });
        ASSERT_EQ(1u, networkDialogs().size());
        EXPECT_EQ(c.title, titleOf(networkDialogs().back()));
        EXPECT_EQ(c.text, commentOf(networkDialogs().back()));
        press(networkDialogs().back(), networkDialogs().back()->getBtnOK()->getTag());
        frames(2);
        EXPECT_FALSE(requester->getLoading());
        EXPECT_TRUE(networkDialogs().empty());
    }

    // Not enough stones: the top screen becomes a new shop with the shop button active.
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    N_UI::DataLayer* before = host->_topLayer();
    // The home button is made active first, so the shop button found active at the end must come
    // from this failure and not from enterShop().
    host->changeButton(N_UI::BaseScene::kSceneHome);
    ledger().setStones(0, 2);
    player->recoverStamina(requester, completion());
    pumpUntil([] { return !networkDialogs().empty(); });
    ASSERT_EQ(1u, networkDialogs().size());
    EXPECT_EQ("消費アイテム不足", titleOf(networkDialogs().back()));
    EXPECT_EQ("必要な魔石を所持していません\nショップへ移動します", commentOf(networkDialogs().back()));
    press(networkDialogs().back(), networkDialogs().back()->getBtnOK()->getTag());
    waitIdle();
    // The screen before may itself be a shop, so its type alone would prove nothing: the layer
    // must also be a different one.
    EXPECT_NE(before, host->_topLayer());
    EXPECT_NE(nullptr, dynamic_cast<N_UI::Shop*>(host->_topLayer()));
    EXPECT_EQ(N_UI::BaseScene::kSceneShop, host->getSelectedButton());
}

}  // namespace
