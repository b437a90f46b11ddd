#pragma once
// Unit evolution: the evolution screen's material summary from the player's units, the
// "evolve/evolve" request from the selection kept in the mix model, and the answer mirrored:
// the base replaced by the evolved unit in the box and in every deck, the consumed materials
// gone, the accessory moved, money replaced and stages opened.
#include <string>

#include "controller/RequestController.h"

class Accessory;
class Collection;
class Deck;
class Mix;
class UnitBox;
class User;

class EvolutionController : public RequestController {
public:
    static constexpr const char* kNotification = "uRequestEvolveNotification";
    static constexpr const char* kTagPrefix = "uEvoComplete";

    EvolutionController();
    ~EvolutionController() override;

    void setSelectedItem(engine::Object* item) override;
    engine::Object* getSelectedItem() override;
    using ControllerBase::getSelectedItem;
    using ControllerBase::setSelectedItem;
    // Stored as given, without a reference; the controller gives one back when destroyed.
    virtual engine::Array* getunlockStageIds() const;
    virtual void setunlockStageIds(engine::Array* ids);

    bool requestEvolve(engine::Object* target, engine::SEL_CallFuncO selector);
    Mix* getMix();
    // One entry per material kind: "unit_id", "need_num", "total_cnt", "unit_uids", "is_enough"
    // and, when short, "reasons" ("2" too few owned, "3" one in a deck, "4" one a favourite).
    engine::Array* getMaterialDetailInfo(engine::Dictionary* evolution);
    bool isExist(const std::string& uid, engine::Dictionary* deck);
    void replaceDeckUid(const std::string& oldUid, const std::string& newUid, engine::Dictionary* deck);
    void showErrorModalDlg(const char* title, const char* message);

    void onCompleted(engine::Object* answer);
    void errorProc(HttpManagerResponse* answer) override;
    using ControllerBase::errorProc;
    void sendErrDlgScene(int tag) override;

private:
    void _saveUser(engine::Dictionary* data);
    void _saveUnit(engine::Dictionary* data, engine::Dictionary* result);
    void _saveDeck(engine::Dictionary* data);
    static bool isSlot(const std::string& key);

    UnitBox* m_unitBox;
    Collection* m_collection;
    Mix* m_mix;
    Deck* m_deck;
    User* m_user;
    Accessory* m_accessory;
    engine::Array* m_unlockStageIds = nullptr;
};
