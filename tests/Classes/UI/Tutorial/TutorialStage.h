#pragma once
// The tutorial screens' stage: the unit screens' stage (host scene, virtual clock, packaged
// layouts, taps in design points) with the stand-in server, the tutorial's master tables (two
// lent units, two initial units and a material of 90 experience, three stages, one helper) and
// the tutorial progress stored as a given checkpoint.
#include <string>
#include <utility>
#include <vector>

#include "Classes/UI/Unit/UnitFixture.h"

namespace N_UI {
class DataLayer;
class Dialog;
}  // namespace N_UI

namespace tutotest {

class TutorialStage : public unittest::UnitFixture {
protected:
    typedef std::vector<std::pair<std::string, std::string>> Row;

    void SetUp() override;
    void TearDown() override;

    void put(const std::string& table, std::initializer_list<Row> rows);
    // The tutorial masters; growth pattern 7 has the totals 0, 30, 100, 500 for levels 1 to 4.
    void masters();
    // Tutorial progress: id "1", the checkpoint, the stored name and the drawn unit.
    void progress(int checkpoint, const std::string& name = "", const std::string& drawn = "");
    // Takes "TutorialStory_%04d.ccbi" of that story out of the file search (the packaged screens
    // are looked up through links that leave it out), as when its package is missing.
    void removeStory(int story);
    // The host scene at home, layer 1 (the tutorial host), entered and settled.
    N_UI::BaseScene* enterTutorial(bool header = false, bool footer = false);
    // The dialog on top of the host scene, or null.
    N_UI::Dialog* topDialog() const;
    template <class T>
    T* topAs() const {
        return dynamic_cast<T*>(top());
    }
    // Steps until the top layer is a T and no transition runs (null after the wait).
    template <class T>
    T* waitTop() {
        waitFor([this] {
            N_UI::BaseScene* h = N_UI::BaseScene::get();
            return dynamic_cast<T*>(top()) && h && !h->getIsTransition();
        });
        settleHost();
        return dynamic_cast<T*>(top());
    }
    // Sound effects started since the last call (effect numbers).
    std::vector<int> effects();
    // A tap in the middle of the window.
    void tapScreen() { tap(engine::Point(160, 240)); }

    N_UI::BaseScene* host = nullptr;
};

}  // namespace tutotest
