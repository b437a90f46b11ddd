/*
 * Declares the village's content view and the delegate interface through which it answers its
 * host. The host sets the delegate, show status and tour step, then passes the data to
 * loadVillageData. Each accepted press leaves the view dimmed and its buttons off while the
 * delegate acts on it, and the host ends that state with setOffTouchDisp. Scroll events and
 * fountain effects come in through the two delegate interfaces the view itself implements.
 */
#pragma once
// The content of the village's horizontal scroll view: the village picture with one button and
// one icon per building. It fills the icons, turns presses into building types for its delegate
// (a drag over a button presses nothing), shows the press display (a dark filter with the pressed
// buildings lifted and spotlighted), reports the village's ends for the tour and relays the end
// of a fountain's harvest effect.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "UI/Village/FountainIcon.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/widgets/ScrollViewDelegate.h"

namespace engine {
class ControlButton;
class LayerColor;
class Sprite;
}  // namespace engine

namespace N_UI {

class VillageIcon;

// Implemented by the host of the view. Its calls run inside touch, scroll or effect callbacks.
class VillageViewDelegate {
public:
    virtual ~VillageViewDelegate() = default;
    // type is a VillageView::ePressedType value and can be kNone when the sender's tag fits no
    // building.
    virtual void pressedVillageButton(int type) = 0;
    // Comes instead of pressedVillageButton when the pressed fountain can be harvested.
    virtual void pressedHarvest(std::string fountainId) = 0;
    // true: the left end of the village.
    virtual void positionEdgeLR(bool left) = 0;
    // Sent once a fountain's icon reports the end of its effect; it does not say which fountain.
    virtual void endHarvestEffect() = 0;
};

class VillageView : public DataLayer,
                    public engine::LayoutMemberVariableAssigner,
                    public engine::LayoutSelectorResolver,
                    public engine::ScrollViewDelegate,
                    public FountainIconDelegate {
public:
    // The values are used in arithmetic: fountains have to stay at 0 to 4, as they index arrays
    // directly, and the upgrades have to stay consecutive.
    enum ePressedType {
        kFountain1 = 0,
        kFountain2 = 1,
        kFountain3 = 2,
        kFountain4 = 3,
        kFountain5 = 4,
        kRecipeKettle = 5,
        kMaterial = 6,
        kUpgrade1 = 7,
        kUpgrade2 = 8,
        kUpgrade3 = 9,
        kRecipe = 10,
        kNone = 11,
    };
    // Number of real buildings, and the loop bound in allButtons. It leaves out kNone, so a new
    // building goes before kNone and raises this count.
    static constexpr int kButtonCount = 11;
    static constexpr int kTouchPriority = -132;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Village/UI_VillageView";

    VillageView() = default;
    ~VillageView() override;
    static VillageView* create();

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void endEffect() override;
    virtual int getShowStatus() const { return m_showStatus; }
    // Value 1 is the tour, matching VillageScene::kShowTutorial. The setter only stores the value;
    // buttons follow at the next loadVillageData or press.
    virtual void setShowStatus(int status) { m_showStatus = status; }
    virtual int getTutorialNo() const { return m_tutorialNo; }
    virtual void setTutorialNo(int no) { m_tutorialNo = no; }
    void onEnter() override;

    // The pointer is not retained, so the delegate has to outlive the view or be reset to null
    // first.
    void setDelegate(VillageViewDelegate* delegate) { m_delegate = delegate; }
    void loadVillageData(engine::Dictionary* village);

    void pressedFountain(engine::Object* sender, unsigned int event);
    void pressedMaterial(engine::Object* sender, unsigned int event);
    void pressedRecipe(engine::Object* sender, unsigned int event);
    void pressedRecipeKettle(engine::Object* sender, unsigned int event);
    void pressedUpgrade(engine::Object* sender, unsigned int event);

    // Shows a press without telling the delegate, so a host can also call it directly.
    void setOnTouchDisp(int type);
    void setSpotLight(int type);
    void setTouchSheld();
    void setOffTouchDisp();
    void tutorialCanTouch();
    void playHarvestEffect(int fountainId);

    // Buttons in ePressedType order; icons by name.
    engine::ControlButton* button(int type) const;
    // Counts from 1, unlike button() and buildingNode(), which take ePressedType values:
    // fountain(1) belongs to kFountain1, whose value is 0. Out of range gives null.
    FountainIcon* fountain(int i) const { return i >= 1 && i <= 5 ? m_fountain[i - 1] : nullptr; }
    VillageIcon* upgrade(int i) const { return i >= 1 && i <= 3 ? m_upgrade[i - 1] : nullptr; }
    VillageIcon* materialIcon() const { return m_material; }
    VillageIcon* recipeIcon() const { return m_recipe; }
    VillageIcon* kettleIcon() const { return m_recipeKettle; }
    engine::Node* buildingNode(int type) const;
    engine::LayerColor* getFilter() const { return m_filter; }
    engine::Node* getVillageNode() const { return m_villageNode; }
    bool isPressing() const { return m_pressing; }
    bool isTouchMoved() const { return m_touchMoved; }

private:
    bool ignored() const;
    void allButtons(bool on);
    void accept(int type);

    // Copied from the scroll view at each scroll callback; pressedUpgrade also clears it.
    bool m_touchMoved = false;
    // Set by setOnTouchDisp and cleared by setOffTouchDisp; while it is true further presses are
    // dropped.
    bool m_pressing = false;
    int m_showStatus = 0;
    // Read only in show status 1, where steps 5 and 13 trigger end reports.
    int m_tutorialNo = 0;
    VillageViewDelegate* m_delegate = nullptr;
    // Retained by loadVillageData and released at the next load or in the destructor.
    engine::Dictionary* m_villageData = nullptr;

    // The members from here on are filled by name from the layout and may be null, so check them
    // before use.
    engine::ControlButton* m_btnFountain[5] = {};
    engine::ControlButton* m_btnUpgrade[3] = {};
    engine::ControlButton* m_btnMaterial = nullptr;
    engine::ControlButton* m_btnRecipe = nullptr;
    engine::ControlButton* m_btnRecipeKettle = nullptr;
    // These nodes carry the z order of a building, while the icons carry its spotlight; the press
    // display changes both.
    engine::Node* m_fountainNode[5] = {};
    engine::Node* m_upgradeNode[3] = {};
    engine::Node* m_materialNode = nullptr;
    engine::Node* m_recipeNode = nullptr;
    engine::Node* m_recipeKettleNode = nullptr;
    FountainIcon* m_fountain[5] = {};
    VillageIcon* m_upgrade[3] = {};
    VillageIcon* m_material = nullptr;
    VillageIcon* m_recipe = nullptr;
    VillageIcon* m_recipeKettle = nullptr;
    engine::Sprite* m_bg = nullptr;
    // Parent of the building nodes and the filter; only its direct children are reordered.
    engine::Node* m_villageNode = nullptr;
    engine::LayerColor* m_filter = nullptr;
};

class VillageViewLoader : public LayerLoaderOf<VillageViewLoader, VillageView> {};

}  // namespace N_UI
