#pragma once
// The test cell: an item that keeps its row, counts its animation stops, takes long presses on
// its left half when asked to, and may bind a layout node "cover" as its own grey cover.
#include <string>
#include <utility>
#include <vector>

#include "UI/Item.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutNodeLoader.h"

namespace engine {
class Array;
class LayoutNodeLoaderLibrary;
}

namespace liststest {

class Cell : public N_UI::Item, public engine::LayoutMemberVariableAssigner {
public:
    static Cell* create();
    void load(engine::Dictionary* data, const N_UI::LoaderInfo2* info) override;
    void initialize(int kind) override { this->kind = kind; }
    void stopAnimation() override { ++stops; }
    bool onLongTapped(const engine::Point& world) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::Node* grayoutNode() const { return getGrayoutNode(); }
    // The row's text under key ("" when absent).
    std::string text(const char* key) const;

    int kind = -1;
    int stops = 0;
    int loads = 0;
    static bool sTakesLongTap;
};

// A screen that notes what its lists report.
class Screen : public engine::Object {
public:
    void tapped(int index) { taps.push_back(index); }
    void itemTapped(int index, N_UI::Item* item) { itemTaps.push_back({index, item}); }
    void longTapped(int index) { longs.push_back(index); }
    void button(int index, int button, N_UI::Item* item, engine::Object* sender) {
        buttons.push_back({index, button});
        items.push_back(item);
        senders.push_back(sender);
    }
    std::vector<int> taps, longs;
    std::vector<std::pair<int, N_UI::Item*>> itemTaps;
    std::vector<std::pair<int, int>> buttons;
    std::vector<N_UI::Item*> items;
    std::vector<engine::Object*> senders;
};

// A row of texts.
engine::Dictionary* row(const std::vector<std::pair<std::string, std::string>>& values);
// n rows {"name": "row<i>", "unit_uid": "<100 + i>"}.
engine::Array* rows(int n);

// Registers "ListsCell" and "ListsFooter" (a plain layer for trailing layouts).
void registerCells(engine::LayoutNodeLoaderLibrary* library);
engine::LayoutNodeLoader* cellLoader();
engine::LayoutNodeLoader* footerLoader();

}  // namespace liststest
