/*
 * Lists the title table through an ItemScrollView whose rows are ColosseumAchieveItem nodes. The
 * work happens in onEnter, after the layout has bound the members: it sorts the model's list,
 * loads the rows, then derives a scroll offset from the player's title. The loading has to come
 * before the offset, which is measured from a real row.
 */
#include "UI/Arena/ColosseumAchieveReward.h"

#include <cstring>

#include "UI/Arena/ArenaParts.h"
#include "UI/Arena/ColosseumAchieveItem.h"
#include "UI/ControlButton.h"
#include "UI/Item.h"
#include "UI/ItemScrollView.h"
#include "engine/base/Dictionary.h"
#include "engine/text/LabelBMFont.h"
#include "model/ModelContainer.h"
#include "model/RowValue.h"
#include "model/Title.h"
#include "model/User.h"

using namespace engine;

namespace N_UI {

// The count in kLoaderInfo must match the length of this list and of kLoadFunc, whose entries pair
// up by position.
const char* const ColosseumAchieveReward::kClassName[] = {"ColosseumAchieveReward", "ItemScrollView"};
const LoadFunc ColosseumAchieveReward::kLoadFunc[] = {&loaderFunc<ColosseumAchieveRewardLoader>,
                                                      &loaderFunc<ItemScrollViewLoader>};
const LoaderInfo ColosseumAchieveReward::kLoaderInfo = {2, ColosseumAchieveReward::kClassName,
                                                        ColosseumAchieveReward::kLoadFunc, true, true};

ColosseumAchieveReward* ColosseumAchieveReward::create() { return createNode<ColosseumAchieveReward>(); }

bool ColosseumAchieveReward::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

// The button and title label are bound into members of AnimDataLayer, whose destructor releases
// them.
ColosseumAchieveReward::~ColosseumAchieveReward() { safeRelease(m_scrollView); }

bool ColosseumAchieveReward::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    using P = ArenaParts;
    if (std::strcmp(name, "scrollView") == 0)
        return LayoutMemberBinding::bind(m_scrollView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "prevBtn") == 0)
        return P::bindAs<ControlButton>(m_prevBtn, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "viewTitle") == 0)
        return P::bindAs<LabelBMFont>(m_viewTitle, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler ColosseumAchieveReward::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "prevPressed") == 0) return cccontrol_selector(ColosseumAchieveReward::prevPressed);
    return nullptr;
}

void ColosseumAchieveReward::onEnter() {
    AnimDataLayer::onEnter();
    Title* titles = Title::getInstance();
    ModelContainer* list = titles->getList();
    // Sorts the model's own list in place, so the new order is seen by other users of that list as
    // well.
    if (list) list->sort("title_id", true);
    if (m_scrollView) {
        Dictionary* data = Dictionary::create();
        if (list) data->setObject(list, "data");
        m_scrollView->clearAllItems();
        m_scrollView->load(data, &ColosseumAchieveItem::kLoaderInfo);
    }
    User* user = User::getInstance();
    const int current = titles->titleIdWithPoint(RowValue::textOf(user->getProperty("colosseum_point")));
    // Reset on each entry, so titles 1 and 2, or an empty list, give offset 0. Beyond that each
    // title adds one row height downwards: title 5 with rows 100 high gives (2 - 5) * 100 = -300.
    // The height of the first row stands for all rows, and the inner cast drops any fraction.
    m_offset = 0;
    if (current > 2 && m_scrollView && m_scrollView->getItem(0))
        m_offset = static_cast<float>(static_cast<int>(static_cast<float>(2 - current) *
                                                       m_scrollView->getItem(0)->getContentSize().height));
    if (m_scrollView) m_scrollView->setContentOffset(Point(0, m_offset), true);
    // The models are let go last, since list and the points text are taken from them above.
    Title::destroyInstance();
    User::destroyInstance();
}

void ColosseumAchieveReward::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
