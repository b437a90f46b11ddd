/*
 * Shows two rankings under two tabs: mode 1 is the full ranking from the server, any other mode
 * the friends from local data. Pressing a tab sets m_mode, and reload() switches tabs and lists
 * before redraw() builds the rows with makeRank(). The full ranking is requested the first time
 * its tab is pressed without data, and onControllerCompleted stores it and redraws. After that
 * m_rankingData serves as the cache.
 */
#include "UI/Arena/ColosseumRank.h"

#include <cstring>

#include "UI/Arena/ArenaParts.h"
#include "UI/Arena/ColosseumRankItem.h"
#include "UI/ControlButton.h"
#include "UI/ItemScrollView.h"
#include "controller/ColosseumController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelBMFont.h"
#include "model/Friend.h"
#include "model/ModelContainer.h"
#include "model/RowValue.h"
#include "services/GameUtil.h"
#include "services/JsonWriter.h"

using namespace engine;

namespace N_UI {

namespace {

using P = ArenaParts;

// Does its work in debug builds alone; the void casts keep release builds free of unused parameter
// warnings.
void debugDump(const char* what, Object* value) {
#ifndef NDEBUG
    std::string out;
    outputObject(out, value, "");
    log("%s %s", what, out.c_str());
#else
    (void)what;
    (void)value;
#endif
}

void setTab(Node* node, bool highlighted, bool touchable) {
    if (auto* button = dynamic_cast<ControlButton*>(node)) {
        button->setHighlighted(highlighted);
        button->setTouchEnabled(touchable);
    }
}

}  // namespace

const char* const ColosseumRank::kClassName[] = {"ColosseumRank", "ItemScrollView"};
const LoadFunc ColosseumRank::kLoadFunc[] = {&loaderFunc<ColosseumRankLoader>, &loaderFunc<ItemScrollViewLoader>};
const LoaderInfo ColosseumRank::kLoaderInfo = {2, ColosseumRank::kClassName, ColosseumRank::kLoadFunc, true, true};

ColosseumRank* ColosseumRank::create() { return createNode<ColosseumRank>(); }

bool ColosseumRank::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    // The reference from new belongs to this layer and is given up in the destructor.
    m_controller = new ColosseumController();
    return true;
}

ColosseumRank::~ColosseumRank() {
    safeRelease(m_controller);
    safeRelease(m_rankingData);
    safeRelease(m_friendRank);
    safeRelease(m_allRank);
    safeRelease(m_friendList);
    safeRelease(m_allList);
}

bool ColosseumRank::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    const char* src = kSourcePath;
    if (std::strcmp(name, "friendRank") == 0) return P::bindAs<ControlButton>(m_friendRank, node, src, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "allRank") == 0) return P::bindAs<ControlButton>(m_allRank, node, src, __FUNCTION__, __LINE__), true;
    // The list slots are typed as ItemScrollView, so they go through the general binding; bindAs
    // takes plain Node slots.
    if (std::strcmp(name, "friendScrollView") == 0)
        return LayoutMemberBinding::bind(m_friendList, node, src, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "allScrollView") == 0)
        return LayoutMemberBinding::bind(m_allList, node, src, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "prevBtn") == 0) return P::bindAs<ControlButton>(m_prevBtn, node, src, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "viewTitle") == 0) return P::bindAs<LabelBMFont>(m_viewTitle, node, src, __FUNCTION__, __LINE__), true;
    // Fills the base class member, which is what lets AnimDataLayer hide this node during
    // transitions.
    if (std::strcmp(name, "bgScreen") == 0) return P::bindAs<LayerColor>(m_bgScreen, node, src, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler ColosseumRank::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "prevPressed") == 0) return cccontrol_selector(ColosseumRank::prevPressed);
    if (std::strcmp(name, "btnPressed") == 0) return cccontrol_selector(ColosseumRank::btnPressed);
    return nullptr;
}

void ColosseumRank::onEnter() {
    AnimDataLayer::onEnter();
    if (auto* all = dynamic_cast<ControlButton*>(m_allRank)) all->setTouchEnabled(false);
    // The rows are built on the first entry; coming back to the layer keeps the list and mode as
    // they were.
    if (!m_shownOnce) {
        reload(m_mode);
        m_shownOnce = true;
    }
}

// The tab of the list on show is the one that cannot be touched, so a press always means a change.
// Both tabs get the same highlighted value, which therefore follows the mode and not the single
// button.
void ColosseumRank::setTabs(int mode) {
    if (mode == 1) {
        setTab(m_friendRank, true, true);
        setTab(m_allRank, true, false);
    } else {
        setTab(m_friendRank, false, false);
        setTab(m_allRank, false, true);
    }
}

void ColosseumRank::reload(int mode) {
    setTabs(mode);
    P::show(m_allList, mode == 1);
    P::show(m_friendList, mode != 1);
    redraw();
}

void ColosseumRank::btnPressed(Object* sender, unsigned int) {
    auto* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    // The button's tag in the layout is the mode itself, so the tags there and the comparisons
    // with 1 here must agree.
    m_mode = node->getTag();
    if (m_mode == 1) {
        setTabs(1);
        if (!m_rankingData) {
            // The tabs change at once, but the lists are switched only when the reply arrives and
            // calls reload().
            getData(m_controller, &ColosseumController::rank);
            return;
        }
        reload(1);
        return;
    }
    setTabs(m_mode);
    reload(m_mode);
}

void ColosseumRank::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    if (Dictionary* data = P::dict(result, "data")) {
        // Retained before the reply is released below, because data belongs to it. A reply without
        // data keeps the ranking held so far.
        assignRetained(m_rankingData, data);
        debugDump("colosseum ranking", data);
    }
    // Uses the mode at the time of the reply, which may differ from the one in force when the
    // request was sent.
    reload(m_mode);
    safeRelease(reply);
}

// Builds the rows in order, each with a "rank" text, or returns null when the source is empty. The
// result is a new array, but the dictionaries in it are those of the source, so the fields written
// here stay in m_rankingData or the friend rows.
Array* ColosseumRank::makeRank() {
    Array* source = Array::create();
    if (m_mode == 1) {
        Array* ranking = P::array(m_rankingData, "ranking");
        if (!ranking || ranking->count() == 0) return nullptr;
        source->addObjectsFromArray(ranking);
    } else {
        Friend* friends = Friend::getInstance();
        std::string key = "colosseum_point";
        ModelContainer* list = friends->getSortedList(key, true);
        const unsigned int n = list ? list->count() : 0;
        for (unsigned int i = 0; i < n; ++i)
            if (auto* row = dynamic_cast<Dictionary*>(list->objectAtIndex(i, true))) source->addObject(row);
        // The rows have been added to source by now, and the array's own references keep them
        // alive.
        Friend::destroyInstance();
        if (source->count() == 0) return nullptr;
    }
    Dictionary* me = GameUtil::makeUserDic(0);
    const int myPoints = RowValue::intOf(me, "colosseum_point");
    const int myId = RowValue::intOf(me, "user_id");

    bool placed = false, overflow = false;
    Array* out = Array::create();
    // position counts the rows placed so far plus one. previousPoints starts at -1 so that a first
    // row with 0 points is not taken for a tie.
    int previousPoints = -1, previousRank = 0, position = 1;
    const unsigned int count = source->count();
    for (unsigned int i = 0; i < count; ++i) {
        auto* row = dynamic_cast<Dictionary*>(source->objectAtIndex(i));
        if (!row) continue;
        if (m_mode == 1) {
            const struct {
                const char* to;
                const char* from;
            } completes[] = {{"user_name", "name"}, {"level", "leader_unit_level"}, {"unit_id", "leader_unit_id"}};
            // Copies the server's field names to those the rows use; a field that is absent leaves
            // the target untouched.
            for (const auto& c : completes)
                if (Object* value = row->objectForKey(c.from)) row->setObject(value, c.to);
        }
        if (RowValue::has(row, "user_id") && RowValue::intOf(row, "user_id") == myId) {
            placed = true;
            // The player's own row comes after at least fifty others, so it is repeated at the end
            // of the list.
            if (out->count() > 49) overflow = true;
        }
        const int points = RowValue::intOf(row, "colosseum_point");
        // Equal points share a rank and the next lower score skips ahead: 90, 80, 80, 70 gives 1,
        // 2, 2, 4.
        int rank = points == previousPoints ? previousRank : position;
        // Kept because the player may be put in before this row and must then be compared with the
        // row above, not this one.
        const int oldPoints = previousPoints, oldRank = previousRank;
        previousPoints = points;
        previousRank = rank;
        // Puts the player before the first friend with fewer points. With friends at 90, 80 and 70
        // and the player at 80, the player ties with the row above and gets rank 2; position goes
        // from 3 to 4, and the friend at 70 gets rank 4.
        if (m_mode == 0 && !placed && myPoints > points) {
            me->setObject(String::create(P::format("%d", myPoints == oldPoints ? oldRank : position)), "rank");
            out->addObject(me);
            placed = true;
            ++position;
            ++rank;
            previousRank = rank;
        }
        row->setObject(String::create(P::format("%d", rank)), "rank");
        out->addObject(row);
        ++position;
        // No friend had fewer points, so the player goes last, sharing the last rank on a tie.
        // After friends at 90 and 80, a player with 80 gets rank 2 and one with 50 gets rank 3.
        if (m_mode == 0 && i + 1 == count && !placed) {
            me->setObject(String::create(P::format("%d", myPoints == previousPoints ? previousRank : position)), "rank");
            out->addObject(me);
            placed = true;
            ++position;
        }
    }
    while (out->count() > static_cast<unsigned int>(kMaxRows)) out->removeLastObject();
    // Added after the trim to kMaxRows, so the separator and the player's row are not cut off. The
    // rank comes from the server's "my_rank", as the player's place may lie outside the rows
    // received.
    if (m_mode == 1 && (!placed || overflow)) {
        Dictionary* line = Dictionary::create();
        line->setObject(String::create("1"), "line");
        out->addObject(line);
        me->setObject(String::create(RowValue::text(m_rankingData, "my_rank")), "rank");
        out->addObject(me);
    }
    return out;
}

void ColosseumRank::redraw() {
    Array* rows = makeRank();
    // Returns before the list is cleared, so an empty source leaves the earlier rows in place.
    if (!rows) return;
    if (m_mode == 1) {
        // A marker row that closes the full ranking. Together with the separator and the player's
        // row, that list can hold kMaxRows + 3 entries.
        Dictionary* word = Dictionary::create();
        word->setObject(String::create("1"), "word");
        rows->addObject(word);
    }
    Dictionary* data = Dictionary::create();
    data->setObject(rows, "data");
    debugDump("colosseum rank rows", data);
    ItemScrollView* list = m_mode == 1 ? m_allList : m_friendList;
    if (!list) return;
    list->clearAllItems();
    list->load(data, &ColosseumRankItem::kLoaderInfo);
}

void ColosseumRank::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
