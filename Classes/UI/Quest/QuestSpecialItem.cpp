/*
 * Fills one event banner from its row: name, picture, campaign badge and time left. load takes the
 * end time from QuestEvent and the campaign from the item's own QuestController. The remaining
 * time passes through two static steps, secondsLeft and then limitText, which can also be used
 * without an item. It is worked out when the row is loaded and does not count down afterwards.
 */
#include "UI/Quest/QuestSpecialItem.h"

#include <cstdio>
#include <cstring>

#include "UI/Quest/QuestSpecial.h"
#include "controller/QuestController.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/QuestEvent.h"
#include "model/RowValue.h"
#include "services/StringUtil.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Quest/UI_QuestSpecialItem";
}

const char* const QuestSpecialItem::kClassName[] = {"QuestSpecialItem"};
const LoadFunc QuestSpecialItem::kLoadFunc[] = {&loaderFunc<QuestSpecialItemLoader>};
const LoaderInfo2 QuestSpecialItem::kLoaderInfo = {1, kClassName, kLoadFunc};

QuestSpecialItem* QuestSpecialItem::create() { return createNode<QuestSpecialItem>(); }

bool QuestSpecialItem::init() {
    if (!Item::init()) return false;
    // Created here with one reference, which the destructor releases.
    m_controller = new QuestController();
    return true;
}

QuestSpecialItem::~QuestSpecialItem() {
    safeRelease(m_controller);
    safeRelease(m_campaignNode);
    safeRelease(m_campaignInfo);
    safeRelease(m_questName);
    safeRelease(m_limitTime);
    safeRelease(m_questPict);
}

bool QuestSpecialItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
#define QSI_BIND(str, member) \
    if (strcmp(name, str) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    QSI_BIND("campaignNode", m_campaignNode);
    QSI_BIND("campaignInfo", m_campaignInfo);
    QSI_BIND("questName", m_questName);
    QSI_BIND("limitTime", m_limitTime);
    QSI_BIND("questPict", m_questPict);
#undef QSI_BIND
    return false;
}

int QuestSpecialItem::secondsLeft(Dictionary* row, const std::string& endText) {
    if (RowValue::intOf(row, "event_type") == 1) {
        // Weekday 6 is Saturday, so the end moves on to Sunday 23:59:59; on Sunday no day is added
        // and the end is the same moment. At Saturday 20:00 that leaves 100799 seconds, shown as
        // "1日". An unknown weekday (-1) adds no day.
        const int days = RowValue::intOf(row, "daily_type") == 1 && getDayOfWeek() == 6 ? 1 : 0;
        return StringUtil::getAfterMinutes(StringUtil::getStringDateAddDay(days) + " 23:59:59");
    }
    // Without an end time the result is 0, which limitText shows as "0分".
    return endText.empty() ? 0 : StringUtil::getAfterMinutes(endText);
}

std::string QuestSpecialItem::limitText(int s) {
    char text[32];
    // Integer division rounds down to whole units: 3599 gives "59分", 3600 "1時間", 86399 "23時間" and
    // 172799 "1日".
    if (s <= 3599) std::snprintf(text, sizeof text, "%d分", s / 60);
    else if (s <= 86399) std::snprintf(text, sizeof text, "%d時間", s / 3600);
    else std::snprintf(text, sizeof text, "%d日", s / 86400);
    return text;
}

void QuestSpecialItem::load(Dictionary* row, const LoaderInfo2*) {
    if (!row) return;
    setItemData(row);
    if (m_questName) m_questName->setString(RowValue::text(row, "event_type_name").c_str());
    const std::string eventId = RowValue::text(row, "event_id");
    QuestEvent* events = QuestEvent::getInstance();
    // Held in a std::string of its own, because it is still needed after the instance is
    // destroyed.
    const std::string end = events ? events->endDatetime(eventId) : "";
    QuestEvent::destroyInstance();
    // Hidden first, so a row loaded again for an event without a campaign does not keep the
    // earlier badge.
    if (m_campaignNode) m_campaignNode->setVisible(false);
    Dictionary* campaign = m_controller ? m_controller->getCampaignByEventId(eventId) : nullptr;
    if (campaign && campaign->count() > 0) {
        // m_controller needs no check here: without it campaign would be null.
        if (m_campaignInfo)
            m_campaignInfo->setString(m_controller
                                          ->getCampainName(RowValue::intOf(campaign, "campaign_type_id"),
                                                           RowValue::floatOf(campaign, "effect_rate"))
                                          .c_str());
        if (m_campaignNode) m_campaignNode->setVisible(true);
    }
    char banner[48];
    // Padded to four digits: event "12" asks for event_banner_0012.png. An id that does not start
    // with a number becomes 0000.
    std::snprintf(banner, sizeof banner, "event_banner_%04d.png", std::atoi(eventId.c_str()));
    // If the picture cannot be loaded, the sprite keeps the texture it had.
    if (m_questPict)
        if (Texture2D* t = TextureCache::getInstance()->addImage(banner)) m_questPict->setTexture(t);
    if (m_limitTime) m_limitTime->setString(limitText(secondsLeft(row, end)).c_str());
}

}  // namespace N_UI
