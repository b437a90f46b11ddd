#pragma once
// The alchemy workshop's recipe list: the recipes the workshop's level allows, each as an
// accessory row with the owned count, a "new" mark, a limit date and a grey look when it cannot
// be made; a row opens its confirmation. Until partial tutorial "2" is done the list shows only
// the tutorial's recipe, hosts the tutorial overlay and lets only the first row be chosen.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "UI/Village/PartsTutorial/RecipeTutorialPartsDelegate.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class AccessoryController;
class PartsTutorialController;
class RecipeController;

namespace engine {
class Array;
class LabelTTF;
}  // namespace engine

namespace N_UI {

class ControlButton;
class Item;
class ItemScrollView;
class RecipeTutorialParts;

class RecipeLayer : public AnimDataLayer,
                    public engine::LayoutSelectorResolver,
                    public engine::LayoutMemberVariableAssigner,
                    public RecipeTutorialPartsDelegate {
public:
    enum eShowStatus { kShowNormal = 0, kShowTutorial = 1 };
    static constexpr int kTag = 19;
    static constexpr int kTutorialTag = 100;
    static constexpr const char* kSourcePath = "Classes/UI/Village/Recipe/UI_RecipeLayer";
    static constexpr const char* kFirstTimeKey = "village_firsttime";

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    RecipeLayer();
    ~RecipeLayer() override;
    static RecipeLayer* create();

    virtual eShowStatus getShowStatus() const { return m_showStatus; }
    virtual void setShowStatus(eShowStatus status) { m_showStatus = status; }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    void waitTutorialParts() override;

    void onEnter() override;
    void enterTransFinished() override;
    void keyBackClicked() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;

    void createRecipeList();
    void reload();
    void selectedRecipePressed(int index, int button, Item* cell, engine::Object* sender);
    void selectedRecipeTapped(int index, Item* cell);
    void callbackNewItem(int tag);

    engine::Array* getRecipeList() const { return m_list; }
    ItemScrollView* getScrollView() const { return m_scrollView; }
    engine::LabelTTF* getNoItem() const { return m_noItem; }
    engine::Node* getTutorialNode() const { return m_tutorialNode; }
    ControlButton* getBtnPrev() const { return m_btnPrev; }
    RecipeTutorialParts* getTutorial() const;

private:
    eShowStatus m_showStatus = kShowNormal;
    PartsTutorialController* m_tutorialCtl = nullptr;
    AccessoryController* m_accessoryCtl = nullptr;
    RecipeController* m_recipeCtl = nullptr;
    engine::Array* m_list = nullptr;
    engine::Dictionary* m_listData = nullptr;
    ItemScrollView* m_scrollView = nullptr;
    engine::LabelTTF* m_noItem = nullptr;
    engine::LabelTTF* m_num = nullptr;
    ControlButton* m_btnPrev = nullptr;
    engine::Node* m_tutorialNode = nullptr;
};

class RecipeLayerLoader : public LayerLoaderOf<RecipeLayerLoader, RecipeLayer> {};

}  // namespace N_UI
