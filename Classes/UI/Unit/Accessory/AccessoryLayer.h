#pragma once
// The accessory list: every owned accessory as a row, the count against the box limit of 100, and
// two modes on one screen (show type 0 equip list, 1 sale list) switched by the change button.
// The from type tells who opened it: 0 the unit detail of one of the player's units, which stays
// selected; 1 (default) the unit menu and other screens. The list is rebuilt from the local
// accessory model after every change; the server is asked only when the model holds none.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Geometry.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class AccessoryController;

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

namespace N_UI {

class ControlButton;
class Item;
class ItemScrollView;

class AccessoryLayer : public AnimDataLayer,
                       public engine::LayoutSelectorResolver,
                       public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 53;
    static constexpr int kBoxLimit = 100;
    enum EShowType { kShowEquip = 0, kShowSale = 1 };
    enum EFromType { kFromDetail = 0, kFromMenu = 1 };

    static AccessoryLayer* create();
    ~AccessoryLayer() override;
    bool init() override;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    void onEnter() override;
    void onControllerCompleted(engine::Object* reply) override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    virtual int getShowType() const { return m_showType; }
    virtual void setShowType(int type) { m_showType = type; }
    virtual int getFromType() const { return m_fromType; }
    virtual void setFromType(int type) { m_fromType = type; }

    void setSelectedUnit(const std::string& unitId, const std::string& unitUid);
    void setSelectedAccessory(const std::string& accessoryId, const std::string& accessoryUid,
                              const std::string& accessoryName);
    std::string getSelectedUnitId() const;
    std::string getSelectedUnitUid() const;

    void changePressed(engine::Object* sender, unsigned int event);
    void accessoryPressed(int index, int button, Item* item, engine::Object* object);
    void callbackSaleConfirm(int button);
    void callbackUpdateList(int button = 0);
    void callbackUnEquip();

    bool setupAccessoryList();
    void dispAccessoryList();
    void reload();
    void changeView();
    void setPageTitle();
    void setChangeButtonImage();
    void callAccessoryListApi(int);
    void callAccessoryEquipApi();
    void callAccessoryUnEquipApi();
    void callAccessorySaleApi();

    // Two uids as 64-bit numbers ("0012" is "12"); texts that are no numbers compare as texts.
    static bool sameUid(const std::string& a, const std::string& b);

    AccessoryController* controller() const { return m_controller; }
    ItemScrollView* list() const { return m_scrollView; }
    engine::Array* accessoryList() const { return m_list; }
    engine::Node* noItem() const { return m_noItem; }
    engine::Node* num() const { return m_num; }
    ControlButton* changeButton() const { return m_btnChange; }
    engine::Node* viewTitle() const { return m_viewTitle; }
    const engine::Point& savedOffset() const { return m_savedOffset; }
    bool isOffsetSaved() const { return m_offsetSaved; }
    float rowHeight() const { return m_rowHeight; }

public:
    AccessoryLayer() = default;

private:
    void saveOffset();
    void setList(engine::Array* list, engine::Dictionary* dictionary);
    // Opens the controller's generic error dialog; false.
    bool failed();

    ItemScrollView* m_scrollView = nullptr;
    engine::Node* m_noItem = nullptr;
    engine::Node* m_num = nullptr;
    ControlButton* m_btnChange = nullptr;
    AccessoryController* m_controller = nullptr;
    engine::Array* m_list = nullptr;            // retained
    engine::Dictionary* m_listDict = nullptr;   // retained
    int m_showType = kShowEquip;
    int m_fromType = kFromMenu;
    engine::Point m_savedOffset;
    bool m_offsetSaved = false;
    float m_rowHeight = 0;
};

class AccessoryLayerLoader : public LayerLoaderOf<AccessoryLayerLoader, AccessoryLayer> {};

}  // namespace N_UI
