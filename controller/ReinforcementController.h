#pragma once
// Unit reinforcement: the base unit (the unit box's selected item) and the material units (the
// reinforcement model's selected item) sent as "enhance", the answer mirrored into the base's
// row, the consumed materials, the user's money and the unlocked stages; and the local preview
// of the outcome from the master tables.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "controller/RequestController.h"

class Accessory;
class Campaign;
class Reinforcement;
class UnitBox;
class User;

class ReinforcementController : public RequestController {
public:
    static constexpr const char* kNotification = "uRequestReinforceNotification";
    static constexpr const char* kTagPrefix = "uReinforceComplete";

    // Level texts in numeric order.
    struct LevelOrder {
        bool operator()(const std::string& a, const std::string& b) const {
            const long x = std::atol(a.c_str()), y = std::atol(b.c_str());
            return x != y ? x < y : a < b;
        }
    };
    typedef std::map<std::string, std::string, LevelOrder> LevelExpMap;

    ReinforcementController();
    ~ReinforcementController() override;

    // False, sending nothing, without a base or without materials.
    bool requestReinforce(engine::Object* target, engine::SEL_CallFuncO selector);

    void setSelectedBaseItem(engine::Dictionary* base);
    engine::Dictionary* getSelectedBaseItem();
    void setSelectedMaterialItem(engine::Array* materials);
    engine::Array* getSelectedMaterialItem();
    void removeSelectedMaterialItem(engine::Object* material);
    void removeSelectedMaterialALL();
    Model* getModel() override;
    // The reinforcement campaigns running now, or null.
    engine::Array* getOngoingCampaignInfo();
    void showErrorModalDlg(const char* title, const char* message);

    // The preview: "needMoney", "sumExp", "getExp", "afterLevel", "afterAtk", "afterHp".
    std::map<std::string, std::string> calculate(engine::Dictionary* base, engine::Array* materials);
    // The level the unit reaches with that much more experience; 0 without a unit.
    int checkLvUpForExp(engine::Dictionary* unit, const std::string& addedExp);
    int checkLvUpForExp(const std::string& unitUid, const std::string& addedExp);
    // level -> total experience of the pattern's levels from level on, at most limit of them.
    LevelExpMap getNextLevelupInfo(const std::string& patternId, const std::string& level, const std::string& limit);

    void onCompleted(engine::Object* answer);
    void errorProc(HttpManagerResponse* answer) override;
    using ControllerBase::errorProc;
    void sendErrDlgScene(int tag) override;

    // The material uids the last request sent.
    const std::vector<std::string>& sentMaterials() const { return m_sentMaterials; }

private:
    void _saveUnit(engine::Dictionary* data);
    void _saveUser(engine::Dictionary* data);
    void _parseResponse(engine::Dictionary* data, engine::Dictionary* result);

    User* m_user;
    UnitBox* m_unitBox;
    Reinforcement* m_reinforcement;
    Campaign* m_campaign;
    Accessory* m_accessory;
    std::vector<std::string> m_sentMaterials;
};
