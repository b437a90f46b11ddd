/*
 * Turns the login data into one text, shows it in a single label and grows to the label's size.
 * load chooses the builder by kind, so initialize must have set the kind first; the builders only
 * compose strings, and setText alone touches the label. The lookup helpers give null for anything
 * absent, which lets nested lookups be chained without a check at each level.
 */
#include "UI/MyPage/LoginDlgView.h"

#include <cstdio>
#include <cstring>

#include "controller/ItemController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"
#include "services/N_QZ.h"

namespace N_UI {

namespace {

// A null dictionary, a missing key and a value of another type all come out as null, because
// dynamic_cast passes null through.
engine::Dictionary* dictOf(engine::Dictionary* d, const std::string& key) {
    return d ? dynamic_cast<engine::Dictionary*>(d->objectForKey(key)) : nullptr;
}

engine::Array* arrayOf(engine::Dictionary* d, const std::string& key) {
    return d ? dynamic_cast<engine::Array*>(d->objectForKey(key)) : nullptr;
}

// The index is checked before the access, so asking for a second entry in a list of one gives
// null.
engine::Dictionary* rowAt(engine::Array* a, unsigned int i) {
    return a && i < a->count() ? dynamic_cast<engine::Dictionary*>(a->objectAtIndex(i)) : nullptr;
}

std::string format(const char* pattern, int value) {
    // Longer text is cut at 159 bytes, not characters, and a Japanese character takes three bytes
    // in UTF-8. Keep this in mind when lengthening a pattern.
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

}  // namespace

LoginDlgView* LoginDlgView::create() { return createNode<LoginDlgView>(); }

LoginDlgView::~LoginDlgView() { engine::safeRelease(m_word); }

void LoginDlgView::onEnter() { DataLayer::onEnter(); }

bool LoginDlgView::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || std::strcmp(name, "word") != 0) return false;
    engine::LayoutMemberBinding::bind(m_word, node, kSourcePath, __func__, __LINE__);
    return true;
}

void LoginDlgView::load(engine::Dictionary* data, const LoaderInfo2*) {
    engine::Dictionary* d = dictOf(data, "data");
    // Any kind other than 1 and 2 leaves the label and the size as they are.
    if (m_kind == 1) setupLoginBonus(dictOf(d, "bonus"));
    else if (m_kind == 2) setupHelperLog(dictOf(d, "helpers"));
}

std::string LoginDlgView::getRewordNameString(int itemType, int itemId, int num) {
    // Gold, friend points and coins show grouped digits; the other results show the plain number.
    // Type 2 with id 1 and num 5 gives "魔石5 個ゲット！", and a pair not listed gets the last line,
    // which names no item.
    const std::string grouped = N_QZ::intNumberFormat(num);
    const std::string plain = std::to_string(num);
    if (itemType == 1) return grouped + " ゴールドゲット！\n";
    if (itemType == 2 && itemId == 1) return "魔石" + plain + " 個ゲット！\n";
    if (itemType == 2 && itemId == 2) return grouped + " フレンドptゲット！\n";
    if (itemType == 2 && itemId == 3) return grouped + " コインゲット！\n";
    return plain + " ゲット！\n";
}

std::string LoginDlgView::loginBonusText(engine::Dictionary* bonus, int* consecutiveDays, int* totalDays) {
    engine::Array* campaign = arrayOf(bonus, "campaign");
    std::string consecutiveId, totalId;
    bool hasConsecutive = false, hasTotal = false;
    // The first entry of type "20" and the first of type "21" count, and later ones are ignored.
    // The flags are separate from the ids, so an entry whose campaign_id is empty still gets its
    // section.
    for (unsigned int i = 0; campaign && i < campaign->count(); ++i) {
        engine::Dictionary* entry = rowAt(campaign, i);
        const std::string type = RowValue::text(entry, "type");
        if (type == "20" && !hasConsecutive) {
            consecutiveId = RowValue::text(entry, "campaign_id");
            hasConsecutive = true;
        } else if (type == "21" && !hasTotal) {
            totalId = RowValue::text(entry, "campaign_id");
            hasTotal = true;
        }
    }
    // The day counts sit in the first and second entries; a missing entry gives no count.
    const int consecutive = RowValue::intOf(rowAt(campaign, 0), "days");
    const int total = RowValue::intOf(rowAt(campaign, 1), "days");
    // Either pointer may be null when the caller wants only the text.
    if (consecutiveDays) *consecutiveDays = consecutive;
    if (totalDays) *totalDays = total;

    engine::Dictionary* items = dictOf(bonus, "items");
    // Rewards are listed under their campaign's id. An id without a list gives an empty string, so
    // the heading then stands without reward lines.
    auto rewards = [items](const std::string& id) {
        std::string lines;
        engine::Array* list = arrayOf(items, id);
        for (unsigned int i = 0; list && i < list->count(); ++i) {
            engine::Dictionary* item = rowAt(list, i);
            // Skipped, as a null entry would otherwise add a line for a reward that does not
            // exist.
            if (!item) continue;
            lines += getRewordNameString(RowValue::intOf(item, "item_type"), RowValue::intOf(item, "item_id"),
                                         RowValue::intOf(item, "num"));
        }
        return lines;
    };

    std::string text;
    // Each reward line already ends in a line break, so the extra one leaves a blank line before
    // the next section.
    if (hasConsecutive) text += format("◆連続ログイン %d日目！", consecutive) + "\n" + rewards(consecutiveId) + "\n";
    if (hasTotal) {
        text += format("◆通算ログイン %d日目！", total) + "\n" + rewards(totalId);
        // The next bonus is found under the same campaign id as the current total one.
        engine::Dictionary* next = dictOf(dictOf(bonus, "next"), totalId);
        // The days left are a difference: with the next bonus on day 30 and a total of 25, the
        // text says 5.
        text += "\n" + format("次の通算ログインボーナスまで\nあと%d日だよ。次は", RowValue::intOf(next, "day") - total) + "\n";
        engine::Array* nextItems = arrayOf(next, "items");
        // The closing words complete the sentence begun above, so they are added only when there
        // is at least one entry to name.
        if (nextItems && nextItems->count() > 0) {
            for (unsigned int i = 0; i < nextItems->count(); ++i) {
                engine::Dictionary* item = rowAt(nextItems, i);
                const char* name =
                    ItemController::getItemName(RowValue::intOf(item, "item_type"), RowValue::intOf(item, "item_id"), 1);
                // A std::string must not be built from a null pointer, so a missing name becomes
                // an empty line.
                text += std::string(name ? name : "") + "\n";
            }
            text += "がもらえるよ！";
        }
    }
    // This note is added even when neither campaign was found.
    text += "\n※連続ログインボーナスは7日目の\n  報酬を受け取ると1日目に戻ります\n";
    return text;
}

std::string LoginDlgView::helperLogText(engine::Dictionary* helpers) {
    const int friends = RowValue::intOf(helpers, "friends");
    const int persons = RowValue::intOf(helpers, "persons");
    const int points = RowValue::intOf(helpers, "friend_point");
    // The reward is worked out here, 10 points per friend and 5 per other person: 3 friends and 4
    // persons give 50. The number of draws is an integer division, so 950 points allow 4.
    return RowValue::text(helpers, "friends") + "人のフレンドと" + "\n" + RowValue::text(helpers, "persons") +
           "人の冒険者の助っ人をしました" + "\n" + "\n" + "助っ人のお礼に" + "\n" +
           N_QZ::intNumberFormat(friends * 10 + persons * 5) + "フレンドptゲット!" + "\n" + "\n" + "現在" +
           N_QZ::intNumberFormat(points) + "pt持っています" + "\n" + "フレンドガチャが" + std::to_string(points / 200) +
           "回出来ます";
}

void LoginDlgView::setText(const std::string& text) {
    // Without a label the body keeps its old size too.
    auto* label = dynamic_cast<engine::LabelProtocol*>(m_word);
    if (!label) return;
    // The text has to be set before the size is read, as the label's size follows from it.
    label->setString(text.c_str());
    // The body is as big as its text, so that the scroll view scrolls over all of it.
    setContentSize(m_word->getContentSize());
    m_word->setPosition(engine::Point(0, m_word->getContentSize().height));
}

void LoginDlgView::setupLoginBonus(engine::Dictionary* bonus) {
    // Building the text also fills the two day counts kept in this view.
    setText(loginBonusText(bonus, &m_consecutiveDays, &m_totalDays));
}

void LoginDlgView::setupHelperLog(engine::Dictionary* helpers) { setText(helperLogText(helpers)); }

}  // namespace N_UI
