#pragma once
// The home screen's stage: the shop's stage (fresh director with the packaged layouts, clean
// databases, the stand-in server, the pinned clock 2025-06-01 12:00) with sound, the picture
// frames the home screen looks up, unit kinds and a deck, and helpers to enter home and step.
#include <string>
#include <vector>

#include "support/ShopStage.h"

namespace N_UI {
class DataLayer;
class MyPage;
class WebWin;
}  // namespace N_UI

namespace hometest {

class HomeStage : public testsupport::ShopStage {
protected:
    void SetUp() override;
    void TearDown() override;

    void sql(const std::string& statements);
    // Unit kinds 101..105 (the size of kind 10n is sizes[n-1]) and their level exp (level l needs
    // 100 * (l - 1)).
    void kinds(const std::vector<int>& sizes = {128, 128, 128, 128, 128});
    // A unit of the box: uid, kind, level and max level, exp, friendship.
    void unit(int uid, int kind, int level, int maxLevel, int exp, int friendship = 0);
    // The active deck's slots (0 empty) and its leader position.
    void deck(const std::vector<int>& uids, int leader = 1);
    // Banners 1..count; the first has the action and option given.
    void banners(int count, int firstAction = 0, const std::string& firstOption = "opt1");
    // Screen tutorial id's checkpoint (3 and 4 start at 1).
    void partsTutorial(int id, int checkpoint);
    // Past the first visit, with the last login post `ago` seconds back (-1: none stored).
    void laterVisit(int ago);
    // The login reply's data: bonus campaigns (JSON array text, "" none) and helpers.
    void loginAnswer(const std::string& campaigns, int friends = 0, int persons = 0);
    void badgeAnswer(const std::string& badges, const std::string& missions = "[]");

    // Enters a new host scene on the home screen and steps two frames.
    N_UI::MyPage* enterHome();
    // Steps until nothing is on the wire, no transition runs and the top screen does not load.
    void idle();
    void wait(float seconds);
    N_UI::DataLayer* top();
    template <class T>
    T* topAs() {
        return dynamic_cast<T*>(top());
    }
    N_UI::WebWin* newsWindow();
    engine::Node* topHostDialog();
    std::vector<std::string> funcs() const;
    std::vector<int> effects();
    static std::string labelText(engine::Node* node);
    void touch(float x, float y);
    // Taps the button titled title below root at its centre, after the dialog's opening (20 frames).
    void tapTitled(engine::Node* root, const std::string& title);
    // Whether node's own box, in the window, holds the window point p.
    static bool holds(engine::Node* node, const engine::Point& p);
};

}  // namespace hometest
