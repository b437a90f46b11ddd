#pragma once
// The accessory thumbnail: the accessory's picture inside a frame that shows its rarity, or one of
// two placeholders (a free slot that can take an accessory, an empty picture). Every picture takes
// the anchor and position of "accessoryPict". It only draws: its touch button is off whenever it
// enters the stage and its press does nothing; the layout that holds it handles taps.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Sprite;
}

namespace N_UI {

class ControlButton;

class AccessoryItem : public DataLayer,
                      public engine::LayoutSelectorResolver,
                      public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static AccessoryItem* create();
    ~AccessoryItem() override;

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    void setPict(int accessoryId);
    void setRarity(int rarity);
    void canEquip();
    void noEquip();
    void setItemTouch(bool on);
    void pressed(engine::Object* sender, unsigned int event);
    using DataLayer::pressed;

    engine::Sprite* bgPict() const { return m_bgPict; }
    engine::Node* accessoryPict() const { return m_accessoryPict; }
    engine::Node* rarityPict() const { return m_rarityPict; }
    ControlButton* bgButton() const { return m_bgButton; }
    bool getItemTouch() const { return m_touch; }

public:
    AccessoryItem() = default;

private:
    // A sprite with the geometry of "accessoryPict", put into holder.
    void place(engine::Node* holder, engine::Sprite* sprite);
    void placeFrame(engine::Node* holder, const std::string& frame);

    engine::Sprite* m_bgPict = nullptr;
    engine::Node* m_accessoryPict = nullptr;
    engine::Node* m_rarityPict = nullptr;
    ControlButton* m_bgButton = nullptr;
    bool m_touch = false;
};

class AccessoryItemLoader : public LayerLoaderOf<AccessoryItemLoader, AccessoryItem> {};

}  // namespace N_UI
