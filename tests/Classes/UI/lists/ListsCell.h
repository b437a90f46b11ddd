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

// A row of texts.
engine::Dictionary* row(const std::vector<std::pair<std::string, std::string>>& values);
// n rows {"name": "row<i>", "unit_uid": "<100 + i>"}.
engine::Array* rows(int n);

// Registers "ListsCell" and "ListsFooter" (a plain layer for trailing layouts).
void registerCells(engine::LayoutNodeLoaderLibrary* library);
engine::Object* cellLoader();
engine::Object* footerLoader();

}  // namespace liststest
