#pragma once
// The stage of the unit-screen tests: the screen stage with a few units and the unit growth
// table, blank pictures, sheets and animations under the temporary folder.
#include <functional>
#include <string>
#include <vector>

#include "support/ScreenFixture.h"

namespace N_UI {
class Item;
class ItemTableView;
}  // namespace N_UI

namespace unittest {

class UnitFixture : public testsupport::ScreenFixture {
protected:
    void SetUp() override;
    void dropModels() override;
    void releaseReaders() override;

    // A unit kind: m_unit row (rarity, race, type, cost, max level, growth pattern 1, atk spd 1.5,
    // delay 0.5, leader skill 1, abilities 0).
    void kind(int unitId, const std::string& name, int rarity = 3, int race = 1, int type = 1, int maxLevel = 50);
    // An owned unit of a kind.
    void unit(long long uid, int unitId, int level = 1, int exp = 0, bool using_ = false);
    // Six decks; deck `active` (1-6) active; slots by deck.
    void decks(int active, const std::vector<std::vector<long long>>& slots);
    void setUnitNum(int n);
    // Blank pictures under the temporary folder.
    void picture(const std::string& name, unsigned int w = 8, unsigned int h = 8);
    // A stand-in walk/stay/attack animation for the unit kind.
    void animations(int unitId);

    // The host scene entered at scene/layer as the running scene.
    N_UI::BaseScene* enter(int scene, int layer) { return enterHost(scene, layer); }
    // The first descendant with that tag, or null.
    static engine::Node* findTag(engine::Node* root, int tag);
    // The first descendant bound from the layout under that member name, or null.
    static engine::Node* findNamed(engine::Node* root, const std::string& name);
    bool logged(const std::string& part) const;

    // The grid's cell showing that unit, the grid dragged as a player scrolls until it shows; null
    // when no drag brings it.
    N_UI::Item* cellOf(N_UI::ItemTableView* grid, long long uid);
    // The grid's cell at that row of its list, reached the same way.
    N_UI::Item* cellAt(N_UI::ItemTableView* grid, int row);
    // A tap on the cell showing that unit (at that row); fails the test when none shows.
    void tapCell(N_UI::ItemTableView* grid, long long uid);
    void tapRow(N_UI::ItemTableView* grid, int row);
    // A long press on the cell at that row, held as a player holds it.
    void longPressRow(N_UI::ItemTableView* grid, int row);
    // A tap on the screen's back button ("戻る").
    void tapBack(engine::Node* screen);
    // A tap on the node; fails the test naming what when it is missing.
    void tapNode(engine::Node* node, const char* what);
    // A tap on a button of a dialog just opened, once its opening timeline has revealed it.
    void tapInDialog(engine::Node* button, const char* what = "dialog button") {
        frames(20);
        tapNode(button, what);
    }

private:
    N_UI::Item* reach(N_UI::ItemTableView* grid, const std::function<bool(N_UI::Item*)>& match);
    // A drag inside the grid's view, the finger moving up by dy.
    void dragUp(N_UI::ItemTableView* grid, float dy);
};

using testsupport::labelText;

}  // namespace unittest
