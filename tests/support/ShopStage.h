#pragma once
// The shop's stage: a fresh director with the packaged layouts, clean fixture databases with a
// user base, the stand-in server (its shop ledger selling the packs), the headless store started
// and the virtual clock pinned. Frames step at 1/60 s; the server is real, on 127.0.0.1.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "UI/BaseScene.h"
#include "UI/ModalDlg.h"
#include "UI/NetworkModalDlg.h"
#include "server/ShopLedger.h"
#include "support/ServerTest.h"
#include "support/TestSupport.h"

class BillingEventHandler;
class DataManager;

namespace N_UI {
class Shop;
}

namespace testsupport {

class ShopStage : public ServerTest {
protected:
    // 2025-06-01 12:00:00 local time.
    static time_t startTime();
    void SetUp() override;
    void TearDown() override;

    // Stores a user base of texts (level 1, 20 stamina at most, a point each 5 minutes, unless
    // given) and sets a new player snapshot up.
    void setUser(std::initializer_list<std::pair<const char*, std::string>> values);
    std::string userValue(const char* key);
    // The player holds paid + free stones, on the device and at the server alike.
    void holdStones(int paid, int free);
    // The store's purchase handler of the running billing manager.
    static BillingEventHandler* handler();
    // The server sells and lists the pack; type "1" plain, "2"/"3" limited, "4" campaign.
    void offer(const std::string& id, int price, int stones, int bonus = 0, const std::string& type = "1");
    // Enters a new host scene on the shop tab and waits for its product list.
    N_UI::Shop* enterShop(int dlgType = 0);
    // The same, not waiting: the product list may still be on the wire.
    N_UI::Shop* openShop(int dlgType = 0);
    // Steps frames until nothing is on the wire and no loading animation of the shop is up.
    void waitIdle();

    // A tap (down and up) at the centre of node; one no player could make fails the test.
    void tap(engine::Node* node);
    // Drags the list holding node until node shows inside its view, as a player scrolls to it.
    bool scrollIntoView(engine::Node* node);
    void frames(int n);

    // The host scene's dialogs, oldest first.
    std::vector<engine::Node*> hostDialogs();
    N_UI::ModalDlg* topModal();
    static std::string textOf(engine::Node* label);
    static std::string commentOf(N_UI::ModalDlg* dialog);
    static std::string titleOf(N_UI::ModalDlg* dialog);
    // Presses the dialog's button of that tag (1 OK, 0 cancel).
    static void press(N_UI::ModalDlg* dialog, int tag);
    // Network dialogs open on the running scene, the topmost last.
    static std::vector<N_UI::NetworkModalDlg*> networkDialogs();
    static std::string titleOf(N_UI::NetworkModalDlg* dialog);
    static std::string commentOf(N_UI::NetworkModalDlg* dialog);
    static void press(N_UI::NetworkModalDlg* dialog, int tag);
    static float scale();

    standin::ShopLedger& ledger() { return m_server->shop(); }
    std::vector<standin::ReceivedRequest> requestsFor(const std::string& func) const;

    DataManager* db = nullptr;
    ScopedClock clock{startTime()};
    std::vector<std::string> logs;
};

}  // namespace testsupport
