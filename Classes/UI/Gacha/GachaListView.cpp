/*
 * Fills the lottery list panel and opens the screen behind each button. load takes the "paid" and
 * "free" entries of the answer, and fillButton looks up each one's master row for the text and
 * picture. The badge is worked out separately from the player's friend points whenever the panel
 * enters. A press picks the next layer by the button's tag and pushes it on the base scene.
 */
#include "UI/Gacha/GachaListView.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/Gacha/CoinTradeLayer.h"
#include "UI/Gacha/GachaFriendLayer.h"
#include "UI/Gacha/GachaLayer.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelProtocol.h"
#include "engine/draw/Scale9Sprite.h"
#include "model/Gacha.h"
#include "model/Player.h"
#include "model/RowValue.h"

namespace N_UI {

namespace {

// The names accepted from the layout; the member() lookups below have to use the same spelling.
const char* const kMembers[] = {"pBtn", "fBtn", "description0", "description1", "gachaBadge", "gachaBadgeCount"};

}  // namespace

GachaListView* GachaListView::create() { return createNode<GachaListView>(); }

GachaListView::~GachaListView() = default;

engine::SEL_CCControlHandler GachaListView::onResolveCCBCCControlSelector(engine::Object* target, const char* name) {
    if (target == this && std::strcmp(name, "btnPressed") == 0) return cccontrol_selector(GachaListView::btnPressed);
    return nullptr;
}

bool GachaListView::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return m_members.assign(kMembers, name, node, kSourcePath, __FUNCTION__, __LINE__);
}

engine::Node* GachaListView::member(const std::string& name) const {
    return m_members.get(name);
}

// Goes from the entry's id to the master row. The picture argument is a printf format and must
// contain exactly one int conversion.
bool GachaListView::fillButton(engine::Dictionary* entry, const char* button, const char* label, const char* picture) {
    engine::Node* btn = member(button);
    const std::string id = entry && RowValue::has(entry, "id") ? RowValue::text(entry, "id") : std::string();
    engine::Dictionary* row = nullptr;
    if (!id.empty()) {
        Gacha* gacha = Gacha::getInstance();
        row = gacha->getItem("gacha_id", id);
        // Keeps the row alive past destroyInstance, which may free the table holding it. The
        // matching release is at the end; the early return is reached only with a null row, so
        // nothing leaks there.
        if (row) row->retain();
        Gacha::destroyInstance();
    }
    if (!row) {
        if (btn) btn->setVisible(false);
        if (engine::Node* l = member(label)) l->setVisible(false);
        return false;
    }
    if (auto* text = dynamic_cast<engine::LabelProtocol*>(member(label))) 
        text->setString(RowValue::text(row, "description").c_str());
    if (engine::Node* l = member(label)) l->setVisible(true);
    if (auto* b = dynamic_cast<engine::ControlButton*>(btn)) {
        // With gacha_id 7, "05_btn_01_%03d.png" becomes "05_btn_01_007.png", 17 characters, which
        // leaves room for much longer ids.
        char file[40];
        std::snprintf(file, sizeof file, picture, RowValue::intOf(row, "gacha_id"));
        // Each state gets its own sprite, since a node cannot have two parents. If the picture
        // cannot be created, the button keeps its present background.
        for (unsigned int state : {engine::kControlStateNormal, engine::kControlStateHighlighted})
            if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(file))
                b->setBackgroundSpriteForState(sprite, state);
    }
    if (btn) btn->setVisible(true);
    row->release();
    return true;
}

// With null data both entries are null, so both buttons and their descriptions are hidden.
void GachaListView::load(engine::Dictionary* data, const LoaderInfo2*) {
    auto* paid = data ? dynamic_cast<engine::Dictionary*>(data->objectForKey("paid")) : nullptr;
    auto* free = data ? dynamic_cast<engine::Dictionary*>(data->objectForKey("free")) : nullptr;
    fillButton(paid, "pBtn", "description0", "05_btn_01_%03d.png");
    fillButton(free, "fBtn", "description1", "05_btn_02_%03d.png");
}

// Integer division drops the part of a draw: 199 points give "", 450 give "2", 19999 give "99" and
// 20000 give "99+".
std::string GachaListView::badgeText(int friendPoints) {
    const int n = friendPoints / kPointsPerDraw;
    if (n < 1) return std::string();
    return n > 99 ? std::string("99+") : std::to_string(n);
}

void GachaListView::onEnter() {
    DataLayer::onEnter();
    updateBadge();
}

void GachaListView::updateBadge() {
    auto* badge = dynamic_cast<engine::Sprite*>(member("gachaBadge"));
    if (!badge) return;
    // Without a player the count is 0 and the badge is hidden.
    const int n = (Player::get() ? Player::get()->friendPoint() : 0) / kPointsPerDraw;
    if (n < 1) {
        badge->setVisible(false);
        return;
    }
    badge->setVisible(true);
    engine::Node* count = member("gachaBadgeCount");
    // Two digits need the wider badge picture. Only the texture rectangle is replaced, so that
    // frame has to lie on the texture the badge already uses.
    if (n > 9) {
        engine::Director* director = engine::Director::getInstance();
        // The director's scale is shared by everything that draws, so the old value is kept and
        // put back below, even when the frame is not found.
        const float before = director->getContentScaleFactor();
        director->setContentScaleFactor(2.0f);
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("00_icn_badge_wide.png"))
            badge->setTextureRect(frame->getRect());
        director->setContentScaleFactor(before);
        if (count)
            count->setPosition(engine::Point(badge->getContentSize().width / 2 - 2, badge->getContentSize().height / 2 + 2));
    }
    // Turns draws back into points because badgeText divides again: 12 draws become 2400 points
    // and give "12".
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(count))
        label->setString(badgeText(n * kPointsPerDraw).c_str());
}

void GachaListView::btnPressed(engine::Object* sender, unsigned int) {
    BaseScene* host = BaseScene::get();
    // Presses during a transition are dropped, so a quick second tap cannot push another layer.
    if (!host || host->getIsTransition()) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int tag = node ? node->getTag() : -1;
    // The factor of 2 applies only while the next layout loads. It goes back to 1 before the push,
    // and also when loading gave no layer.
    setScaleFactor(2.0f);
    DataLayer* next = nullptr;
    if (tag == 0)
        next = loadCCB2(GachaLayer::kLoaderInfo);
    else if (tag == 1)
        next = loadCCB2(GachaFriendLayer::kLoaderInfo);
    else
        next = loadCCB(CoinTradeLayer::kTransInfo);
    setScaleFactor(1.0f);
    if (next) host->pushLayer(next, true, true);
}

}  // namespace N_UI
