#pragma once
// The unit grid of the organisation screen: taps put a unit into the first free deck slot or take
// it out again, and the grid marks each slot's unit with the slot number. The button action hears
// (row, result): 0-4 the unit went into that slot, -1 all five slots are full, -100..-96 the unit
// left slot result + 100.
#include "UI/ItemTableView.h"
#include "engine/base/Selector.h"

namespace N_UI {

class Item;

class TeamOrgView : public ItemTableView {
public:
    typedef void (engine::Object::*SEL_Result)(int row, int result);
    static constexpr int kSlots = 5;
    static constexpr int kFull = -1;
    static constexpr int kTakenOut = -100;

    static TeamOrgView* create();

    void setButtonAction(SEL_Result member, engine::Object* target);
    int numSelect() const { return m_numSelect; }
    const long long* uIDs() const { return m_uids; }
    void cancelSelect(int slot);
    bool isChange() const;
    // When the leader's slot is empty, the first filled slot becomes the leader; true then.
    bool isUpdateLeader(int& leader) const;

    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    void updateItem(Item* item) override;
    void itemPressed(int index) override;
    void freeItem(Item* item) override;

    void handleMultiSelect(int row);
    void handleSelect(Item* item, long long uid);
    void cancelSelect(Item* item, long long uid);
    Item* markedItem(int slot) const { return slot >= 0 && slot < kSlots ? m_marked[slot] : nullptr; }

private:
    static void hideMark(Item* item);
    long long m_loaded[kSlots] = {};
    long long m_uids[kSlots] = {};
    int m_numSelect = 0;
    Item* m_marked[kSlots] = {};  // not retained: items of the pool
    engine::Object* m_resultTarget = nullptr;
    SEL_Result m_resultAction = nullptr;
    int m_lastResult = 0;
};

class TeamOrgViewLoader : public engine::LayoutScrollViewLoader {
public:
    static TeamOrgViewLoader* loader() {
        auto* l = new TeamOrgViewLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return TeamOrgView::create(); }
};

}  // namespace N_UI
