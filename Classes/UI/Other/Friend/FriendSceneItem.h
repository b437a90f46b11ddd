/*
 * Declares the menu cell that the item view creates through its loader, binds by node name and
 * fills through load().
 */
#pragma once
// One cell of the friend menu: its title and a count badge (hidden below 1, wide from 10,
// "99+" from 100).
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class Sprite;
}

namespace N_UI {

class FriendSceneItem : public Item, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Other/Friend/UI_FriendSceneItem";
    // Looked up in the sprite frame cache by load(), so its sheet must be loaded there for the
    // picture to change.
    static constexpr const char* kWideBadge = "00_icn_badge_wide.png";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static FriendSceneItem* create();
    FriendSceneItem() = default;
    ~FriendSceneItem() override;
    // This cell has a single form, so the type is ignored.
    void initialize(int) override {}
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::Node* getTitle() const { return m_btnName; }
    engine::Sprite* getBadgePict() const { return m_badgePict; }
    engine::Node* getBadgeItem() const { return m_badgeItem; }
    // Whether the badge took the wide picture.
    bool isWide() const { return m_wide; }

private:
    // The three nodes stay null until the layout is read, and the destructor releases them.
    engine::Node* m_btnName = nullptr;
    engine::Sprite* m_badgePict = nullptr;
    engine::Node* m_badgeItem = nullptr;
    // Set by load() for counts above 9, when a badge picture is bound.
    bool m_wide = false;
};

class FriendSceneItemLoader : public LayerLoaderOf<FriendSceneItemLoader, FriendSceneItem> {};

}  // namespace N_UI
