#pragma once
// The village's controller: the player's facilities ("village"), the level-up condition check
// of one facility and its level-up, mirrored into the village and the user's mana; and, for the
// village screens, the village's drawing data, the confirmation dialog's texts and the badges
// of facilities whose next level has become possible.
#include <string>

#include "controller/RequestController.h"

class CostRecoverySpeed;
class Fountain;
class MaxCost;
class PointVillage;
class Title;
class TowerHp;
class Upgrade;
class UpgradeGradeModel;
class Village;

class VillageController : public RequestController {
public:
    enum Kind { kInfo = 0, kConditionCheck = 1, kLevelup = 2 };
    static constexpr const char* kNotification = "VillageNotification";
    static constexpr const char* kTagPrefix = "VillageComplete";

    VillageController();
    ~VillageController() override;

    virtual std::string getTargetVillageTypeId() const;
    virtual void setTargetVillageTypeId(std::string id);
    virtual std::string getTargetVillageType() const;
    virtual void setTargetVillageType(std::string type);

    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    bool info(engine::Object* target, engine::SEL_CallFuncO selector);
    bool conditionCheck(engine::Object* target, engine::SEL_CallFuncO selector);
    bool levelup(engine::Object* target, engine::SEL_CallFuncO selector);

    // {"fountain_list", "upgrade_list", "material", "recipe"}, always all four.
    engine::Dictionary* getVillageData();
    // The level-up confirmation's dictionary from a condition-check reply's data.
    engine::Dictionary* getVillageCoditionData(const std::string& villageType, const std::string& villageTypeId,
                                               engine::Dictionary* data);
    std::string makeRankErrorMessage(const std::string& villageType, const std::string& villageTypeId,
                                     const std::string& level);
    std::string makeTitleErrorMessage(const std::string& villageType, const std::string& villageTypeId,
                                      const std::string& level);
    void checkCanNextLevelupMaxup(int level);
    void checkCanNextLevelupRecoverySpeed(int level);
    void checkCanNextLevelupTowerHpUp(int level);
    void checkCanNextLevelupRecipe(int level);
    void checkCanNextLevelupFountain(const std::string& fountainId, int level);

    void onCompleted(engine::Object* answer);
    void errorProc(HttpManagerResponse* answer) override;
    using ControllerBase::errorProc;
    void showErrorModalDlg(const char* title, const char* message);
    // Back to the village screen with the village button active.
    void warnDlgCallback(int tag);

private:
    engine::Dictionary* targetParams() const;
    UpgradeGradeModel* gradeModel(const std::string& villageTypeId) const;
    static int requiredRank(UpgradeGradeModel* model, int level);
    static int playerRank();
    static void setBadge(const std::string& key, bool on);

    std::string m_targetTypeId;
    std::string m_targetType;
    Village* m_village;
    Fountain* m_fountain;
    PointVillage* m_pointVillage;
    Upgrade* m_upgrade;
    Title* m_title;
    MaxCost* m_maxCost;
    CostRecoverySpeed* m_costRecoverySpeed;
    TowerHp* m_towerHp;
};
