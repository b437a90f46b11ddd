/*
 * Declares a layer that is put together in steps, each relying on the one before. The loader table
 * lets the layout be read, the layout then hands over child nodes by name and asks for button
 * handlers by name, and load passes in the unit and the mode. UnitInfo shows the expected order:
 * load the layout, call load on the result, then push the layer onto the scene. Nodes, pages and
 * animations are kept as pointers that start out null, so code that touches them depends on the
 * layout having been read first.
 */
#pragma once
// One unit in full: picture, stars, number, name or nickname, attribute and type, cost, level and
// experience, hit points, attack, range, attack speed, friendship and accessory, with the skills
// and abilities pages swiped sideways. The mode says whose unit it is and what the player may do:
// 1 own unit (nickname, accessory list), 2 another player's, 3 a unit book entry (picture or
// animation), 4 own unit to view, 5 own unit just drawn. Own units are redrawn on every entry.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

// Forward declarations are enough here because the header only holds or passes pointers to these
// types. A source file that calls into them has to include their own headers.
class QZPanGestureRecognizer;
class SSPlayer;
class UnitBoxController;

namespace engine {
class Array;
class Sprite;
class String;
}  // namespace engine

namespace N_UI {

class AccessoryItem;
class ControlButton;
class GaugeSprite;
class Item;
class UnitItem;

// The two extra bases are how the layout reader talks to this object: the resolver answers with a
// handler for a button's selector name, and the assigner receives each named node. Both work on
// plain strings, so renaming something in the layout without changing the matching string here
// breaks the link without a compile error.
class UnitDetail : public AnimDataLayer,
                   public engine::LayoutSelectorResolver,
                   public engine::LayoutMemberVariableAssigner {
public:
    // Values start at 1, so the 0 that m_mode begins with matches none of them until a mode has
    // been given. Callers pass these as a plain int to load, which means the compiler does not
    // check the range.
    enum eUnitDetail { kMine = 1, kOthers = 2, kCollection = 3, kMineView = 4, kGacha = 5 };
    static constexpr float kMoveSpeed = 0.2f;
    static constexpr float kAnimScale = 0.5f;
    static const char* const kAnimFileName[3];
    static constexpr int kNameLimit = 8;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static UnitDetail* create();
    ~UnitDetail() override;
    bool init() override;

    // The pointer arguments may be null when the mode does not need them: UnitInfo opens an own
    // unit with kMine and the unit uid only, giving null for the other pointers, 0 for both
    // numbers and "0" as accessoryId. The using line after it keeps the inherited load overloads
    // visible, which this declaration would otherwise hide.
    void load(engine::String* unitId, int mode, engine::String* unitUid, engine::String* level,
              engine::Array* abilities, engine::String* nickname, int friendship, int skillLevel,
              std::string accessoryId);
    using DataObject::load;
    void initialize(int entry) override { m_entry = entry; }

    void onEnter() override;
    void onExit() override;
    void onControllerCompleted(engine::Object* reply) override;
    void enterTransFinished() override;
    void exitTransFinished() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;

    // No menu item gets a handler from this class; presses arrive through the control selectors
    // resolved by the next method.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    virtual bool getModalDialogExistFlag() const { return m_modalDialog; }
    virtual void setModalDialogExistFlag(bool on) { m_modalDialog = on; }

    // Buttons.
    void chengePressed(engine::Object* sender, unsigned int event);
    void swichPressed(engine::Object* sender, unsigned int event);
    void btnPressed(engine::Object* sender, unsigned int event);
    void pressedItem(engine::Object* sender, unsigned int event);
    // Nickname.
    void chengeNameExec();
    void editNameCallback(int result, const std::string& text);
    void updateUnitNickName(const char* nickname);
    void errDlgCallback();
    // Callbacks.
    void unitDlgCallback(int tag);
    void animFinished(SSPlayer* player);
    void didPan(engine::Object* pan);
    void nodeMoveEnd();

    void setAtkSpd(float x);
    void setFriendShip(engine::Dictionary* unit);
    void setMark(int page, bool on);
    void redrawStatus();

    int mode() const { return m_mode; }
    int currentPage() const { return m_page; }
    bool isBusy() const { return m_busy; }
    float attackSpeed() const { return m_atkSpd; }
    float expFill() const { return m_expFill; }
    engine::Dictionary* shownUnit() const { return m_unit; }
    // Indices other than 0 and 1 give null, and so does a page that has not been made yet, so
    // callers have to test the result.
    Item* page(int i) const { return i == 0 ? m_page0 : i == 1 ? m_page1 : nullptr; }
    engine::Node* member(const std::string& name) const;
    QZPanGestureRecognizer* pan() const { return m_pan; }
    UnitBoxController* nicknameController() const { return m_nameController; }
    const std::string& fullPictName() const { return m_fullPictName; }
    // The bound matches the size of m_players; change both together, or an index could run past
    // the array.
    SSPlayer* animation(int i) const { return i >= 0 && i < 3 ? m_players[i] : nullptr; }
    int animationIndex() const { return m_animIndex; }

public:
    UnitDetail() = default;

private:
    void setCommonParams();
    void setMineUnitParams();
    void setOthersUnitParams(engine::String* level);
    void setCollectionUnitParams();
    void showAccessory(const std::string& accessoryUid);
    void setFullPict(int unitId);
    void setPropertyIcon(int raceId);
    void setTypeIcon(int unitType);
    void setStatus(float atkSpd, const std::string& hp, const std::string& atk);
    void setPanTouch(bool on);
    void setLevelTexts(const std::string& level, const std::string& maxLevel);

    // The last two start as "-" rather than empty, so there is a placeholder text before a real
    // value is stored.
    std::string m_name, m_description, m_unitUid, m_tribe = "-", m_continent = "-";
    int m_entry = 0;
    int m_mode = 0;
    int m_unitId = 0;
    bool m_busy = false;
    std::string m_unitUidText, m_unitIdText, m_levelText;
    engine::Dictionary* m_unit = nullptr;
    bool m_modalDialog = false;
    UnitBoxController* m_nameController = nullptr;
    int m_page = 0;
    Item* m_page0 = nullptr;
    Item* m_page1 = nullptr;
    SSPlayer* m_players[3] = {};
    int m_animIndex = 0;
    float m_atkSpd = 0;
    float m_expFill = 0;
    std::string m_fullPictName;
    QZPanGestureRecognizer* m_pan = nullptr;

    // From here on the pointers are filled by name while the layout is read. A name the layout
    // does not contain leaves its pointer null.
    engine::Node* m_body = nullptr;
    engine::Sprite* m_propertyIcon = nullptr;
    engine::Node* m_unitIdLabel = nullptr;
    engine::Sprite* m_stars[6] = {};
    UnitItem* m_unitItem = nullptr;
    engine::Node* m_nickName = nullptr;
    engine::Sprite* m_unitPict = nullptr;
    engine::Node* m_hp = nullptr;
    engine::Node* m_atkPower = nullptr;
    engine::Node* m_needSoul = nullptr;
    engine::Node* m_level = nullptr;
    engine::Node* m_maxLevel = nullptr;
    engine::Node* m_expMore = nullptr;
    GaugeSprite* m_expImage = nullptr;
    // One mark for each of the two pages; setMark takes the page number, so it must stay within 0
    // and 1.
    engine::Sprite* m_marks[2] = {};
    engine::Node* m_friendly = nullptr;
    engine::Node* m_expMoreText = nullptr;
    engine::Node* m_items = nullptr;
    engine::Node* m_item1 = nullptr;
    engine::Node* m_item2 = nullptr;
    engine::Node* m_item3 = nullptr;
    engine::Node* m_ssPlayerNode = nullptr;
    ControlButton* m_swichReturnPict = nullptr;
    ControlButton* m_editNameBtn = nullptr;
    engine::Sprite* m_friendlyPict = nullptr;
    engine::Node* m_typePict = nullptr;
    engine::Node* m_atkArea = nullptr;
    engine::Node* m_atkSpdLabel = nullptr;
    engine::Sprite* m_expGagePict = nullptr;
    engine::Sprite* m_friendlyMax = nullptr;
    engine::Node* m_accessoryPos = nullptr;
    AccessoryItem* m_accessoryItem = nullptr;
};

// Adds nothing of its own: the behaviour comes from the template, which is told both the loader
// type and the layer type.
class UnitDetailLoader : public LayerLoaderOf<UnitDetailLoader, UnitDetail> {};

}  // namespace N_UI
