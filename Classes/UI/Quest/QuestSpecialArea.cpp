/*
 * Lists the stages of one event and passes the chosen one on through the send dictionary. load
 * fetches the stages and keeps them in m_stages in display order, so a row index from the list
 * finds its stage there. Tapping a row writes its ids and pushes the helper choice at once, while
 * the row's button writes the same ids and opens the detail dialog first. The ids have to be
 * written before either screen is entered.
 */
#include "UI/Quest/QuestSpecialArea.h"

#include <cstring>

#include "UI/ItemScrollView.h"
#include "UI/Quest/HelperLayer.h"
#include "UI/Quest/QuestAreaItem.h"
#include "UI/Quest/QuestStageDetailDlg.h"
#include "UI/ShieldLayerLoader.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "model/QuestStage.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Quest/UI_QuestSpecialArea";
}

const char* const QuestSpecialArea::kClassName[] = {"QuestSpecialArea", "ItemScrollView", "ShieldLayer"};
const LoadFunc QuestSpecialArea::kLoadFunc[] = {&loaderFunc<QuestSpecialAreaLoader>, &loaderFunc<ItemScrollViewLoader>,
                                                &loaderFunc<ShieldLayerLoader>};
// The count of 3 covers both arrays, and name and loader pair by position, so the two must grow
// together.
const TransInfo QuestSpecialArea::kTransInfo = {3, kClassName, kLoadFunc, true, true};

QuestSpecialArea* QuestSpecialArea::create() { return createNode<QuestSpecialArea>(); }

bool QuestSpecialArea::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    BaseScene* host = BaseScene::get();
    // A dictionary already in use is shared, so ids written here are seen by the other layers that
    // hold it.
    m_send = host ? host->getSendDictionary(true) : nullptr;
    if (m_send) {
        m_send->retain();
    } else {
        // new starts with one reference and the shared dictionary was retained once, so the
        // destructor's single release balances either case. m_ownSend records which case it was.
        m_send = new Dictionary();
        m_ownSend = true;
    }
    return true;
}

QuestSpecialArea::~QuestSpecialArea() {
    safeRelease(m_send);
    safeRelease(m_event);
    safeRelease(m_stages);
    safeRelease(m_titleBar);
    safeRelease(m_eventName);
    safeRelease(m_list);
}

bool QuestSpecialArea::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
#define QSA_BIND(str, member) \
    if (strcmp(name, str) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    QSA_BIND("titleBar", m_titleBar);
    QSA_BIND("eventName", m_eventName);
    QSA_BIND("scrollView", m_list);
    // m_bgGradie is an inherited member, which is why this class's destructor does not release it.
    QSA_BIND("bgGradie", m_bgGradie);
#undef QSA_BIND
    return false;
}

SEL_CCControlHandler QuestSpecialArea::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "prevPressed") == 0) return cccontrol_selector(QuestSpecialArea::prevPressed);
    return nullptr;
}

void QuestSpecialArea::load(Dictionary* eventRow, const LoaderInfo2*) {
    // A null row leaves the name, stages and list as they are.
    if (!eventRow) return;
    assignRetained(m_event, eventRow);
    if (m_eventName) m_eventName->setString(RowValue::text(eventRow, "event_name").c_str());
    QuestStage* stages = QuestStage::getInstance();
    Array* rows = stages ? stages->getStageListWithEventId(RowValue::text(eventRow, "event_id")) : nullptr;
    QuestStage::destroyInstance();
    // With no result an empty array stands in, so the reversal and the list below need no null
    // check.
    assignRetained(m_stages, rows ? rows : Array::create());
    // Reversed in place before the list sees it, so both share one order: of five stages, index 0
    // is the last one fetched.
    m_stages->reverseObjects();
    if (m_list) {
        Dictionary* data = Dictionary::create();
        data->setObject(m_stages, "data");
        m_list->load(data, &QuestAreaItem::kLoaderInfo);
        // Two handlers on the same list: the first takes a tap on the row, the second a press on a
        // button inside it.
        m_list->setButtonAction(callfuncI_selector(QuestSpecialArea::itemPressed), this);
        m_list->setButtonAction(itembutton_selector(QuestSpecialArea::itemButtonPressed), this);
    }
}

void QuestSpecialArea::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(kBgQuest, 1);
}

void QuestSpecialArea::sendDic(int index) {
    // An index outside the list leaves the ids of an earlier choice in place.
    if (!m_stages || index < 0 || index >= static_cast<int>(m_stages->count())) return;
    auto* row = static_cast<Dictionary*>(m_stages->objectAtIndex(index));
    m_send->setObject(String::create(RowValue::text(row, "stage_id")), "stage_id");
    m_send->setObject(String::create(RowValue::text(row, "area_id")), "area_id");
    // The helper choice takes its background from the world id.
    m_send->setObject(String::create(RowValue::text(row, "area_id")), "world_id");
}

void QuestSpecialArea::pushHelper() {
    if (DataLayer* helper = loadCCB(HelperLayer::kTransInfo)) pushLayer(helper, true, true);
}

void QuestSpecialArea::itemPressed(int index) {
    // Checked here as well as in sendDic, because the row is read for its enable flag first.
    if (!m_stages || index < 0 || index >= static_cast<int>(m_stages->count())) return;
    auto* row = static_cast<Dictionary*>(m_stages->objectAtIndex(index));
    // A disabled stage stops here, before the send dictionary is changed. A missing flag that
    // reads as 0 counts as disabled.
    if (RowValue::intOf(row, "enable") == 0) return;
    sendDic(index);
    pushHelper();
}

void QuestSpecialArea::itemButtonPressed(int index, int, Item*, Object*) {
    // Must come before the dialog is added: its onEnter looks the stage up by the stage_id in the
    // send dictionary.
    sendDic(index);
    auto* dlg = dynamic_cast<QuestStageDetailDlg*>(loadCCB2(QuestStageDetailDlg::kLoaderInfo));
    BaseScene* host = BaseScene::get();
    if (!dlg || !host) return;
    host->addModalDlg(dlg, 11);
    dlg->setCallback(callfuncI_selector(QuestSpecialArea::dlgClosed), this);
}

void QuestSpecialArea::dlgClosed(int tag) {
    // The dialog reports the tag of the button pressed; a tag other than 1 just lets it close.
    if (tag == 1) pushHelper();
}

void QuestSpecialArea::prevPressed(Object*, unsigned int) { popLayer(false, true); }

}  // namespace N_UI
