/*
 * Builds an area's two stage lists from the stage and campaign data, shows one of them and turns a
 * pressed row into a stage id for the next layer. The first entry and every accepted tab press go
 * through reload, which sorts the rows into both lists afresh, sets the badge and loads the view
 * of the chosen tab. m_tab ties the steps together: it names the list on screen, and itemPressed
 * and sendDic look the pressed index up in that list. The area id comes in through the scene's
 * send dictionary, and the chosen stage id goes out through the same one.
 */
#include "UI/Quest/QuestArea.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "UI/ControlButton.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/ItemScrollView.h"
#include "UI/Quest/HelperLayer.h"
#include "UI/Quest/QuestAreaItem.h"
#include "UI/ShieldLayerLoader.h"
#include "controller/QuestController.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/QuestArea.h"
#include "model/QuestStage.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Quest/UI_QuestArea";

std::string decimal(int n) { return std::to_string(n); }

// An empty piece, a sign or a letter is refused, so the atoi calls in timeLeft never turn a text
// like "1a" into 1.
bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}
}  // namespace

const char* const QuestArea::kClassName[] = {"QuestArea", "ItemScrollView", "ShieldLayer"};
const LoadFunc QuestArea::kLoadFunc[] = {&loaderFunc<QuestAreaLoader>, &loaderFunc<ItemScrollViewLoader>,
                                         &loaderFunc<ShieldLayerLoader>};
// The 3 is the number of entries in the two arrays above, which line up by index: a further class
// needs a name, a loader at the same place and a higher count.
const TransInfo QuestArea::kTransInfo = {3, kClassName, kLoadFunc, true, true};

QuestArea* QuestArea::create() { return createNode<QuestArea>(); }

bool QuestArea::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    m_controller = new QuestController();
    // Without a running scene m_send stays null, which is why reload and sendDic test it before
    // use.
    if (BaseScene* host = BaseScene::get()) m_send = host->getSendDictionary(true);
    return true;
}

QuestArea::~QuestArea() {
    safeRelease(m_normal);
    safeRelease(m_sub);
    safeRelease(m_controller);
    safeRelease(m_areaName);
    safeRelease(m_normalView);
    safeRelease(m_subView);
    safeRelease(m_normalTab);
    safeRelease(m_subTab);
    safeRelease(m_badgePict);
    safeRelease(m_badgeItem);
    safeRelease(m_noQuestLabel);
}

bool QuestArea::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
// The comma operator makes the function return true whatever bind yields. The strings have to
// match the names handed in letter for letter, so "nomal" must keep its spelling here.
#define QA_BIND(str, member) \
    if (strcmp(name, str) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    QA_BIND("areaName", m_areaName);
    QA_BIND("nomalScrollView", m_normalView);
    QA_BIND("subScrollView", m_subView);
    QA_BIND("nomalQuest", m_normalTab);
    QA_BIND("subQuest", m_subTab);
    QA_BIND("badgePict", m_badgePict);
    QA_BIND("badgeItem", m_badgeItem);
    QA_BIND("noQuestLabel", m_noQuestLabel);
    QA_BIND("bgGradie", m_bgGradie);
#undef QA_BIND
    return false;
}

SEL_CCControlHandler QuestArea::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(QuestArea::prevPressed);
    // Both tab buttons can share this one handler because it tells them apart by the sender's tag.
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(QuestArea::btnPressed);
    return nullptr;
}

void QuestArea::onEnter() {
    AnimDataLayer::onEnter();
    // Later entries keep the lists and the chosen tab. initialize only sets m_tab, so it has to
    // run before the first entry to pick the opening tab.
    if (!m_built) {
        reload(m_tab);
        m_built = true;
    }
    if (m_noQuestLabel) m_noQuestLabel->setVisible(false);
}

// Dropping empty pieces means a position in the result is not a field number: "a::b:" gives just
// "a" and "b".
std::vector<std::string> QuestArea::split(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t found; (found = text.find(delimiter, start)) != std::string::npos; start = found + 1)
        if (found > start) pieces.push_back(text.substr(start, found - start));
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

bool QuestArea::timeLeft(const std::string& end, int& seconds) {
    const std::vector<std::string> parts = split(end, ':');
    if (parts.size() != 2 && parts.size() != 3) return false;
    // At most two digits a piece keeps the sum below far from overflowing.
    for (const std::string& p : parts)
        if (!allDigits(p) || p.size() > 2) return false;
    const int endSeconds = std::atoi(parts[0].c_str()) * 3600 + std::atoi(parts[1].c_str()) * 60 +
                           (parts.size() == 3 ? std::atoi(parts[2].c_str()) : 0);
    // "24:00" still passes as 86400, the end of the day; "24:01" does not.
    if (endSeconds > 24 * 3600) return false;
    const struct tm now = Clock::localNow();
    seconds = endSeconds - (now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec);
    // A window that runs past midnight ends tomorrow.
    if (seconds < 0) seconds += 24 * 3600;
    return true;
}

// Only the button of the tab not on show takes touches, so the open tab cannot be pressed again.
void QuestArea::setTabs(int tab) {
    const bool sub = tab == 1;
    if (m_normalTab) {
        m_normalTab->setHighlighted(sub);
        m_normalTab->setTouchEnabled(sub);
    }
    if (m_subTab) {
        m_subTab->setHighlighted(sub);
        m_subTab->setTouchEnabled(!sub);
    }
}

// Rebuilds both lists whichever tab is asked for, since the badge needs the sub quests on either
// tab. It leaves m_tab alone; btnPressed sets that afterwards, and the two must agree or
// itemPressed would read the list that is not shown.
void QuestArea::reload(int tab) {
    const std::string areaId = m_send ? RowValue::text(m_send, "area_id") : "";
    VO_Model::QuestArea* areas = VO_Model::QuestArea::getInstance();
    Dictionary* area = areas ? areas->getItem("u_quest_area.area_id", areaId) : nullptr;
    if (area) setBgPict(kBgQuest, RowValue::intOf(area, "world_id"));
    setTabs(tab);
    if (area && m_areaName) m_areaName->setString(RowValue::text(area, "area_name").c_str());
    VO_Model::QuestArea::destroyInstance();

    QuestStage* stages = QuestStage::getInstance();
    Array* rows = stages ? stages->getStageListWithAreaId(areaId) : nullptr;
    assignRetained(m_normal, Array::create());
    assignRetained(m_sub, Array::create());
    Dictionary* campaign = m_controller ? m_controller->getCampaignByAreaId(areaId) : nullptr;
    const bool campaignOn = campaign && campaign->count() > 0;
    int seconds = 0;
    // Worked out once before the loop, so every row starts from the same number of seconds.
    const bool countdown = campaignOn && timeLeft(RowValue::text(campaign, "activate_time_end"), seconds);
    const int area_id = std::atoi(areaId.c_str());
    int number = 1;
    int badge = 0;
    const unsigned int n = rows ? rows->count() : 0;
    for (unsigned int i = 0; i < n; ++i) {
        auto* row = dynamic_cast<Dictionary*>(rows->objectAtIndex(i));
        if (!row) continue;
        if (campaignOn) {
            const std::string name = m_controller->getCampainName(RowValue::intOf(campaign, "campaign_type_id"),
                                                                  RowValue::floatOf(campaign, "effect_rate"));
            row->setObject(String::create(name), "campaignName");
            row->setObject(String::create(RowValue::text(campaign, "campaign_type_id")), "campaign_type_id");
            row->setObject(String::create(RowValue::text(campaign, "effect_rate")), "effect_rate");
            if (countdown) row->setObject(String::create(decimal(seconds)), "time_left");
        }
        if (RowValue::intOf(row, "area_id") != area_id) continue;
        const bool cleared = RowValue::intOf(row, "stage_clear") != 0;
        if (RowValue::intOf(row, "quest_type") == 1) {
            // Numbers follow the order of the stage list and count only normal quests of this
            // area, so sub quests in between leave no gaps.
            row->setObject(String::create(decimal(number++)), "stage_no");
            m_normal->addObject(row);
        } else if (RowValue::intOf(row, "sub_quest_type") == 3) {
            m_sub->addObject(row);
            if (!cleared) ++badge;
        } else if (!cleared) {
            m_sub->addObject(row);
            ++badge;
        }
    }
    QuestStage::destroyInstance();

    if (m_badgePict) {
        m_badgePict->setVisible(badge > 0);
        if (badge >= 10) {
            if (SpriteFrame* wide = SpriteFrameCache::getInstance()->spriteFrameByName("00_icn_badge_wide.png"))
                m_badgePict->setTextureRect(wide->getRect());
            // Read after the rect has changed, so that the number is placed by the size of the
            // wide badge.
            const Size size = m_badgePict->getContentSize();
            if (m_badgeItem) m_badgeItem->setPosition(Point(size.width / 2 - 2, size.height / 2 + 2));
        }
    }
    // The string made by decimal lives only until this call ends, so its pointer must not be kept
    // in a variable for later.
    if (badge > 0 && m_badgeItem) m_badgeItem->setString(badge >= 100 ? "99+" : decimal(badge).c_str());

    const bool sub = tab != 0;
    Array* list = sub ? m_sub : m_normal;
    ItemScrollView* shown = sub ? m_subView : m_normalView;
    ItemScrollView* hidden = sub ? m_normalView : m_subView;
    if (hidden) hidden->setVisible(false);
    if (shown) shown->setVisible(true);
    // Puts the highest stage number first: 1, 2, 3 is shown as 3, 2, 1. The list itself is turned
    // round, so a row's index in the view also fits m_normal or m_sub. As each reload starts from
    // new lists, the order is never turned twice.
    list->reverseObjects();
    if (shown) {
        Dictionary* data = Dictionary::create();
        data->setObject(list, "data");
        shown->load(data, &QuestAreaItem::kLoaderInfo);
    }
    if (m_noQuestLabel) {
        m_noQuestLabel->setVisible(false);
        if (list->count() == 0) {
            m_noQuestLabel->setString(sub ? "サブクエストは\nまだ出現していません" : "クエストは\nまだ出現していません");
            m_noQuestLabel->setVisible(true);
        }
    }
    for (ItemScrollView* view : {m_normalView, m_subView})
        if (view) view->setButtonAction(callfuncI_selector(QuestArea::itemPressed), this);
}

void QuestArea::btnPressed(Object* sender, unsigned int) {
    auto* node = dynamic_cast<Node*>(sender);
    const int tab = node ? node->getTag() : 0;
    if ((m_normalView && m_normalView->isDragging()) || (m_subView && m_subView->isDragging())) {
        // A press during a scroll does not switch tabs, so the button gets back the look setTabs
        // gave it. The normal button, tag 0, can be pressed only on the sub tab, where it is
        // highlighted; the sub button, tag 1, only on the normal tab, where it is not.
        if (auto* button = dynamic_cast<ControlButton*>(sender)) button->setHighlighted(tab == 0);
        return;
    }
    if (tab == 1) {
        UserDefault* settings = UserDefault::getInstance();
        if (!settings->getBoolForKey(kFirstVisitKey, false)) {
            if (auto* note = dynamic_cast<FirstDescriptionDlg*>(loadCCB2(FirstDescriptionDlg::kLoaderInfo))) {
                note->initialize(5);
                note->setEndAction(this, callfunc_selector(QuestArea::firstDescriptionDlgClosed));
                if (BaseScene* host = BaseScene::get()) host->addModalDlg(note, 11);
            }
            // Set even when the dialog could not be loaded, so the note is tried only on the first
            // switch to the sub tab. The switch itself goes on below without waiting for the
            // dialog to close.
            settings->setBoolForKey(kFirstVisitKey, true);
            settings->flush();
        }
    }
    setTabs(tab);
    reload(tab);
    m_tab = tab;
}

// An index outside the list or a row whose "enable" is 0 ends the press with nothing written and
// nothing pushed.
void QuestArea::itemPressed(int index) {
    Array* list = m_tab == 1 ? m_sub : m_normal;
    if (!list || index < 0 || index >= static_cast<int>(list->count())) return;
    auto* row = dynamic_cast<Dictionary*>(list->objectAtIndex(index));
    if (!row || RowValue::intOf(row, "enable") == 0) return;
    // Comes before the push so that the stage id is already in the send dictionary when the helper
    // layer is loaded.
    sendDic(index);
    if (DataLayer* helper = loadCCB(HelperLayer::kTransInfo)) pushLayer(helper, true, true);
}

// Checks the index again because it is public and can be called without itemPressed. A later
// choice replaces the earlier "stage_id".
void QuestArea::sendDic(int index) {
    Array* list = m_tab == 1 ? m_sub : m_normal;
    if (!m_send || !list || index < 0 || index >= static_cast<int>(list->count())) return;
    auto* row = dynamic_cast<Dictionary*>(list->objectAtIndex(index));
    if (row) m_send->setObject(String::create(RowValue::text(row, "stage_id")), "stage_id");
}

// End action of the dialog opened in btnPressed; it takes the dialog off the scene it was added
// to.
void QuestArea::firstDescriptionDlgClosed() {
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
}

void QuestArea::prevPressed(Object*, unsigned int) { popLayer(false, true); }

}  // namespace N_UI
