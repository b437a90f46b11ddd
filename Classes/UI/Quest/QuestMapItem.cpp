/*
 * Turns one area row into the look of its icon and picks the animation that icon plays. load does
 * the main work: it fills the labels, pictures and badges, and leaves its findings in flags such
 * as m_newArea, m_textAnimation and m_hasSubQuests. onEnter and onEnterTransitionDidFinish only
 * read those flags, so load has to run before the icon enters the scene. The layout binding must
 * come earlier still, although load and onEnter test the bound members for null and skip those
 * that are absent.
 */
#include "UI/Quest/QuestMapItem.h"

#include <cstdio>
#include <cstring>

#include "controller/QuestController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/QuestStage.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Quest/UI_QuestMapItem";

// Used for both the number of stages and the stars won, so the two sides of the star rate cover
// the same kinds of stage.
bool counted(Dictionary* row) {
    return RowValue::intOf(row, "quest_type") == 1 || RowValue::intOf(row, "sub_quest_type") == 3;
}

// A null node, or one that has no colour, fails the cast and is left alone, so callers need no
// check of their own.
void tint(Node* n, const Color3B& c) {
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(n)) rgba->setColor(c);
}
}  // namespace

const char* const QuestMapItem::kClassName[] = {"QuestMapItem"};
const LoadFunc QuestMapItem::kLoadFunc[] = {&loaderFunc<QuestMapItemLoader>};
const LoaderInfo2 QuestMapItem::kLoaderInfo = {1, kClassName, kLoadFunc};

QuestMapItem* QuestMapItem::create() { return createNode<QuestMapItem>(); }

bool QuestMapItem::init() {
    if (!Item::init()) return false;
    m_controller = new QuestController();
    return true;
}

// Gives back the controller created in init and one reference for each bound layout member.
QuestMapItem::~QuestMapItem() {
    safeRelease(m_controller);
    Object* members[] = {m_crear, m_new, m_areaPict, m_areaName, m_subQuestCount, m_batch,
                         m_campaignNode, m_campaignInfo, m_areaNameFrame, m_lockPict, m_starCount};
    for (Object* m : members) safeRelease(m);
}

bool QuestMapItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
// The comma expression binds the node and then returns true, so the first matching name ends the
// method.
#define QMI_BIND(str, member) \
    if (strcmp(name, str) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    QMI_BIND("crear", m_crear);
    QMI_BIND("new", m_new);
    QMI_BIND("areaPict", m_areaPict);
    QMI_BIND("areaName", m_areaName);
    QMI_BIND("subQuestCount", m_subQuestCount);
    QMI_BIND("batch", m_batch);
    QMI_BIND("campaignNode", m_campaignNode);
    QMI_BIND("campaignInfo", m_campaignInfo);
    QMI_BIND("areaNameFrame", m_areaNameFrame);
    QMI_BIND("lock", m_lockPict);
    QMI_BIND("starCount", m_starCount);
#undef QMI_BIND
    return false;
}

Node* QuestMapItem::member(const std::string& name) const {
    // Both arrays are matched by position: a new member must go into the same place in each. An
    // unknown name and a member that was not bound both give null.
    static const char* const names[] = {"crear", "new", "areaPict", "areaName", "subQuestCount", "batch",
                                        "campaignNode", "campaignInfo", "areaNameFrame", "lock", "starCount"};
    Node* const nodes[] = {m_crear, m_new, m_areaPict, m_areaName, m_subQuestCount, m_batch,
                           m_campaignNode, m_campaignInfo, m_areaNameFrame, m_lockPict, m_starCount};
    for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i)
        if (name == names[i]) return nodes[i];
    return nullptr;
}

std::string QuestMapItem::starRate(int stars, int countedStages) {
    // Without this test a count of zero would divide by zero. With 7 stars over 4 counted stages
    // the rate is 7 / 12, shown as "★58%".
    if (countedStages == 0) return "";
    char text[32];
    std::snprintf(text, sizeof text, "★%.0f%%", static_cast<double>(stars) / (countedStages * 3.0) * 100.0);
    return text;
}

void QuestMapItem::setPict(int number) {
    // A number below 1 keeps the present picture and m_pict. Number 7 asks for
    // "02_btn_area_07.png"; m_pict becomes 7 even when that texture can't be loaded.
    if (number < 1) return;
    char name[48];
    std::snprintf(name, sizeof name, "02_btn_area_%02d.png", number);
    if (Texture2D* texture = TextureCache::getInstance()->addImage(name)) {
        if (m_areaPict) m_areaPict->setTexture(texture);
    }
    m_pict = number;
}

void QuestMapItem::load(Dictionary* row, const LoaderInfo2*) {
    if (!row) return;
    setItemData(row);
    const std::string areaId = RowValue::text(row, "area_id");
    const std::string clear = RowValue::text(row, "area_clear");
    const std::string progress = RowValue::text(row, "progress");
    QuestStage* stages = QuestStage::getInstance();
    if (RowValue::intOf(row, "area_clear") == 1 && stages) {
        if (m_starCount) m_starCount->setVisible(true);
        // The master list gives the number of stages and the other list the stars, so a stage
        // found only in the master list still lowers the rate. Four counted masters with 3 and 2
        // stars won give 5 / 12, or 42%.
        Array* masters = stages->getStageMasterList(areaId);
        Array* mine = stages->getStageListWithAreaId(areaId);
        int n = 0, stars = 0;
        for (unsigned int i = 0; masters && i < masters->count(); ++i)
            if (counted(static_cast<Dictionary*>(masters->objectAtIndex(i)))) ++n;
        for (unsigned int i = 0; mine && i < mine->count(); ++i) {
            auto* s = static_cast<Dictionary*>(mine->objectAtIndex(i));
            if (counted(s)) stars += RowValue::intOf(s, "timeattack_star");
        }
        if (n != 0 && m_starCount) m_starCount->setString(starRate(stars, n).c_str());
    }
    setPict(RowValue::intOf(row, "icon_id"));
    // An empty text means locked, while "0" means unlocked but not cleared or not started. That is
    // why the texts are compared here and not their integer values.
    if (clear.empty() || progress.empty()) {
        const Color3B grey(100, 100, 100);
        tint(m_areaNameFrame, grey);
        tint(m_areaPict, grey);
        tint(m_areaName, grey);
        // This has to follow the star block above, which may already have made the star label
        // visible.
        for (Node* n : {static_cast<Node*>(m_crear), static_cast<Node*>(m_new), static_cast<Node*>(m_starCount)})
            if (n) n->setVisible(false);
        if (m_lockPict) m_lockPict->setVisible(true);
        m_lock = true;
        m_newArea = false;
        if (m_areaName) m_areaName->setString("?");
    } else {
        const Color3B white(255, 255, 255);
        tint(m_areaNameFrame, white);
        tint(m_areaPict, white);
        tint(m_areaName, white);
        if (m_lockPict) m_lockPict->setVisible(false);
        if (m_areaName && RowValue::has(row, "area_name")) m_areaName->setString(RowValue::text(row, "area_name").c_str());
        // The world page writes is_area_anime into the row before calling load; only the presence
        // of the key counts here. A new area also sets m_textAnimation below, because its
        // area_clear is "0".
        m_newArea = clear == "0" && progress == "0" && RowValue::has(row, "is_area_anime");
        const bool cleared = RowValue::intOf(row, "area_clear") != 0;
        m_textAnimation = !cleared;
        if (m_crear) m_crear->setVisible(cleared);
        if (m_campaignNode) m_campaignNode->setVisible(false);
        // The campaign is put into the row by the world page. Without one the badge stays hidden,
        // as set just before.
        if (auto* campaign = dynamic_cast<Dictionary*>(row->objectForKey("campaign"))) {
            if (m_campaignInfo && m_controller)
                m_campaignInfo->setString(m_controller
                                              ->getCampainName(RowValue::intOf(campaign, "campaign_type_id"),
                                                               RowValue::floatOf(campaign, "effect_rate"))
                                              .c_str());
            if (m_campaignNode) m_campaignNode->setVisible(true);
        }
        const int count = stages ? stages->getSubQuestCount(areaId) : 0;
        // A count of 99 is shown as "99" and 100 as "99+". m_hasSubQuests later starts the
        // timeline in onEnterTransitionDidFinish.
        if (count >= 1) {
            if (m_batch) m_batch->setVisible(true);
            m_hasSubQuests = true;
            if (m_subQuestCount) m_subQuestCount->setString(count > 99 ? "99+" : std::to_string(count).c_str());
        } else if (m_batch) {
            m_batch->setVisible(false);
        }
    }
    // Comes after the last use of stages and of the lists taken from it, on the locked and the
    // unlocked path alike.
    QuestStage::destroyInstance();
    // Must follow the setString calls, since the frame takes its width from the finished text: a
    // name 120 wide gets a frame of 140, with the height unchanged.
    if (m_areaNameFrame && m_areaName)
        m_areaNameFrame->setPreferredSize(
            Size(m_areaName->getContentSize().width + 20, m_areaNameFrame->getPreferredSize().height));
}

void QuestMapItem::onEnter() {
    Item::onEnter();
    LayoutAnimationManager* m = animMgr();
    // The new-area flag is tested first because such an area has both flags set; the other order
    // would never play its animation.
    if (m_newArea) {
        if (m) m->runAnimationsForSequenceNamed("new map icon");
        if (m_crear) m_crear->setVisible(false);
    } else if (m_textAnimation) {
        if (m) m->runAnimationsForSequenceNamed("text animation");
        if (m_crear) m_crear->setVisible(false);
    }
}

void QuestMapItem::onEnterTransitionDidFinish() {
    Item::onEnterTransitionDidFinish();
    if (m_hasSubQuests && animMgr()) animMgr()->runAnimationsForSequenceNamed("Default Timeline");
}

}  // namespace N_UI
