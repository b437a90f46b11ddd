/*
 * Fills one cell of the friend menu from a row of FriendScene::menuRows(). The layout binds the
 * title, the badge picture and the badge label first; load() then writes the title and picks the
 * badge's form from the count. Each node is tested before use, so a layout lacking one still gives
 * a working cell.
 */
#include "UI/Other/Friend/FriendSceneItem.h"

#include <cstdio>
#include <cstring>

#include "engine/base/Dictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

const char* const FriendSceneItem::kClassName[] = {"FriendSceneItem"};
const LoadFunc FriendSceneItem::kLoadFunc[] = {&loaderFunc<FriendSceneItemLoader>};
const LoaderInfo2 FriendSceneItem::kLoaderInfo = {1, FriendSceneItem::kClassName, FriendSceneItem::kLoadFunc};

FriendSceneItem* FriendSceneItem::create() { return createNode<FriendSceneItem>(); }

// Gives up the references to the three nodes bound from the layout.
FriendSceneItem::~FriendSceneItem() {
    safeRelease(m_btnName);
    safeRelease(m_badgePict);
    safeRelease(m_badgeItem);
}

bool FriendSceneItem::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "btnName") == 0)
        return LayoutMemberBinding::bind(m_btnName, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "badgePict") == 0)
        return LayoutMemberBinding::bind(m_badgePict, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "badgeItem") == 0)
        return LayoutMemberBinding::bind(m_badgeItem, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void FriendSceneItem::load(Dictionary* row, const LoaderInfo2*) {
    // A null row leaves the cell as it was.
    if (!row) return;
    if (auto* title = dynamic_cast<LabelProtocol*>(m_btnName)) title->setString(RowValue::text(row, "title").c_str());
    const int n = RowValue::intOf(row, "count");
    // Covers zero and negative counts. The label's text is not touched on this path.
    if (n < 1) {
        if (m_badgePict) m_badgePict->setVisible(false);
        return;
    }
    if (m_badgePict) m_badgePict->setVisible(true);
    // Two digits need more room: 9 keeps the normal picture, 10 takes the wide one.
    if (n > 9 && m_badgePict) {
        if (SpriteFrame* wide = SpriteFrameCache::getInstance()->spriteFrameByName(kWideBadge))
            m_badgePict->setTextureRect(wide->getRect());
        m_wide = true;
        // Read after the picture change so that the label is placed by the badge's new size: 40 by
        // 24 gives (18, 14), slightly left of and above the middle.
        const Size& s = m_badgePict->getContentSize();
        if (m_badgeItem) m_badgeItem->setPosition(Point(s.width / 2 - 2, s.height / 2 + 2));
    }
    char text[16];
    // 99 is still written in full; 100 becomes "99+".
    if (n > 99) snprintf(text, sizeof text, "99+");
    else snprintf(text, sizeof text, "%d", n);
    if (auto* label = dynamic_cast<LabelProtocol*>(m_badgeItem)) label->setString(text);
}

}  // namespace N_UI
