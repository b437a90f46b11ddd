#pragma once
// The offer to continue a lost quest battle for 3 magic stones: what was collected so far, the
// price and the stones left. Too few stones: the currency packs over the battle. The battle hears
// 1 (paid, the battle goes on) or 0 (given up, after a confirmation page).
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class QuestController;
class ShopController;

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

namespace N_UI {

class ShieldLayer;
class ShopStoneItem;

class Continue : public DataLayer,
                 public engine::LayoutSelectorResolver,
                 public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kPrice = 3;
    static constexpr int kShown = 10;
    static constexpr const char* kSourcePath = "Classes/UI/Quest/UI_Continue";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    static Continue* create();
    Continue();
    ~Continue() override;
    void setCallback(engine::SEL_CallFuncI selector, engine::Object* target) {
        m_selector = selector;
        m_target = target;
    }
    void onEnter() override;
    void keyBackClicked() override { btnPressedProc(0); }
    void onControllerCompleted(engine::Object* reply) override;
    void endLoadingAnime() override;
    void btnPressed(engine::Object* sender, unsigned int event);
    void btnPressedProc(int tag);
    void dlgClosed(int answer);
    void shopClosed(int tag = 0);

    // The box icon number of a treasure rarity 0 to 5 (0 outside).
    static int treasureIcon(int rarity);
    int getPage() const { return m_page; }
    bool isContinueSent() const { return m_continueSent; }
    ShieldLayer* getShield() const { return m_shield; }
    ShopStoneItem* getShopList() const { return m_shopList; }
    engine::Node* member(const char* name) const;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

private:
    int continueCount() const;
    void sendContinue();
    void dropShield();
    void report(int value);
    void checkFailed(float dt);

    engine::Node* m_continue = nullptr;
    engine::Node* m_check = nullptr;
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_selector = nullptr;
    engine::LabelTTF* m_haveStone = nullptr;
    engine::LabelTTF* m_needStone = nullptr;
    ShieldLayer* m_shield = nullptr;
    ShopStoneItem* m_shopList = nullptr;
    engine::LabelTTF* m_bonus = nullptr;
    engine::Sprite* m_unit[kShown] = {};
    engine::Sprite* m_treasure[kShown] = {};
    ShopController* m_shop = nullptr;
    QuestController* m_quest = nullptr;
    int m_page = 0;
    bool m_continueSent = false;
    bool m_shopSent = false;
    // The request the next answer belongs to; kept past a failure, whose retry sends it again.
    enum Awaited { kAwaitNothing, kAwaitContinue, kAwaitShop };
    Awaited m_awaited = kAwaitNothing;
};

class ContinueLoader : public LayerLoaderOf<ContinueLoader, Continue> {};

}  // namespace N_UI
