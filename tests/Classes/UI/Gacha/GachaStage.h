#pragma once
// The lottery screens' stage: the shop's stage (fresh director with the packaged layouts, clean
// databases, the stand-in server, the pinned clock) entered on the lottery tab, with lottery
// master rows, the sound effects played and helpers to reach the screens.
#include <string>
#include <vector>

#include "support/ShopStage.h"

namespace N_UI {
class DataLayer;
class GachaListScene;
}  // namespace N_UI

namespace engine {
class ControlButton;
class Dictionary;
}

namespace gachatest {

class GachaStage : public testsupport::ShopStage {
protected:
    void SetUp() override;
    void TearDown() override;

    // The stone lottery 11 and the friend lottery 12 in the master, with a picture each; the unit
    // master rows 101..105 (rarity = id - 100) with their get lines.
    void masters(int stonePictures = 3);
    // Enters the host scene on the lottery tab (its list answered) and waits.
    N_UI::GachaListScene* enterLottery();
    // Steps frames until nothing is on the wire, no transition runs and the top screen is not loading.
    void idle();
    N_UI::DataLayer* top();
    template <class T>
    T* topAs() {
        return dynamic_cast<T*>(top());
    }
    // Steps whole frames over seconds of the virtual clock.
    void wait(float seconds);
    // A touch down and up at a world point.
    void touchAt(float x, float y);
    // A touch down and up at the centre of node, where it is drawn.
    void tapAt(engine::Node* node);
    // Taps the button titled title below root where it is drawn (a failure when there is none).
    void tapTitled(engine::Node* root, const std::string& title);
    // The first button of tag below root, as the layout draws it (nullptr when none).
    static engine::ControlButton* tagged(engine::Node* root, int tag);
    // The sound effects started since the last call (numbers as the screens play them).
    std::vector<int> effects();
    std::vector<std::string> funcs() const;
    // A reveal data dictionary for units of ids, rarities, uids and new marks.
    static engine::Dictionary* reveal(const std::vector<std::string>& ids, const std::vector<std::string>& rarities,
                                      const std::vector<std::string>& uids, const std::vector<std::string>& fresh);
    void sql(const std::string& statements);
    unsigned int countOf(const std::string& query);

    static std::string drawAnswer(int count, const std::string& unlocks = "[]");
};

}  // namespace gachatest
