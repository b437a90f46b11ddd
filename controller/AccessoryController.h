#pragma once
// The accessories' controller: the owned accessories and materials ("accessory/index"), the sale
// of one accessory, putting one on a unit or taking it off ("accessory/equip"), and the master
// look-ups the accessory lists draw from. The screen fills the selection before a request.
#include <string>

#include "controller/RequestController.h"

class Accessory;
class Material;
class UnitBox;
class UnitMaster;
class User;

class AccessoryController : public RequestController {
public:
    enum Kind { kList = 0, kSell = 1, kEquip = 2 };
    static constexpr const char* kNotification = "AccessoryNotification";
    static constexpr const char* kTagPrefix = "AccessoryComplete";

    AccessoryController();
    ~AccessoryController() override;

    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;

    bool getAccessoryList(engine::Object* target, engine::SEL_CallFuncO selector);
    bool sellAccessory(engine::Object* target, engine::SEL_CallFuncO selector);
    bool equipAccessory(engine::Object* target, engine::SEL_CallFuncO selector);
    bool unEquipAccessory(engine::Object* target, engine::SEL_CallFuncO selector);
    // Adds the selected unit and accessory uids to params and sends "accessory/equip".
    bool sendEquipAccessory(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);

    virtual std::string getSelectedUnitId() const;
    virtual void setSelectedUnitId(std::string id);
    virtual std::string getSelectedUnitUid() const;
    virtual void setSelectedUnitUid(std::string uid);
    virtual std::string getSelectedAccessoryId() const;
    virtual void setSelectedAccessoryId(std::string id);
    virtual std::string getSelectedAccessoryUid() const;
    virtual void setSelectedAccessoryUid(std::string uid);
    virtual std::string getSelectedAccessoryName() const;
    virtual void setSelectedAccessoryName(std::string name);
    int getEquipFlag() const { return m_equipFlag; }

    // id -> master row (with "price") of the dictionary's keys; ids without a row are left out.
    engine::Dictionary* makeTargetAccessoryMaster(engine::Dictionary* ids);
    engine::Dictionary* makeTargetUnitMaster(engine::Dictionary* ids);
    engine::Dictionary* getAccessoryMaster(engine::Array* ids);
    int getAccessoryNum(std::string accessoryId);
    engine::Array* getCacheAccessoryList();
    // The five selection texts emptied; the equip flag stays.
    void clearSelectedItems();
    void showErrorModalDlg(const char* title, const char* message);

    void onCompleted(engine::Object* answer);
    void errorProc(HttpManagerResponse* answer) override;
    using ControllerBase::errorProc;
    // Back to the unit menu with the unit button active.
    void sendErrDlgScene(int tag) override;

private:
    engine::Dictionary* keyedBy(engine::Array* rows, const char* key);

    std::string m_unitId;
    std::string m_unitUid;
    std::string m_accessoryId;
    std::string m_accessoryUid;
    std::string m_accessoryName;
    int m_equipFlag = -1;
    Accessory* m_accessory;
    Material* m_material;
    User* m_user;
    UnitBox* m_unitBox;
    UnitMaster* m_unitMaster;
};
