#pragma once
// The unit box's controller: the box list and its capacity, favourite marks, sale, nicknames,
// the box extension, sorted views of the box and a unit's attack and hit points at a level.
// Holds the unit box and accessory models.
#include <string>
#include <vector>

#include "controller/RequestController.h"

class Accessory;
class UnitBox;

class UnitBoxController : public RequestController {
public:
    enum Kind { kList = 0, kExtend = 1, kFavorite = 2, kSell = 4, kNickname = 5 };
    static constexpr const char* kNotification = "ubGetUnitBoxNotification";
    static constexpr const char* kTagPrefix = "ubUnitBoxComplete";

    UnitBoxController();
    ~UnitBoxController() override;

    // Empties the box, then asks the server for it.
    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    void save() override;
    void reset() override;
    void setSelectedItem(engine::Object* item) override;
    engine::Object* getSelectedItem() override;
    using ControllerBase::getSelectedItem;
    using ControllerBase::setSelectedItem;

    // The stored box when it holds units (delivered before this returns), else "unit".
    bool getUnitBox(engine::Object* target, engine::SEL_CallFuncO selector);
    bool extendsUnitBox(engine::Object* target, engine::SEL_CallFuncO selector);
    bool setFavoriteUnit(engine::Object* target, engine::SEL_CallFuncO selector, engine::String* unitUid);
    bool cancelFavoriteUnit(engine::Object* target, engine::SEL_CallFuncO selector, engine::String* unitUid);
    // unitUids: engine texts, sent joined with ",".
    bool sellUnit(engine::Object* target, engine::SEL_CallFuncO selector, engine::Array* unitUids);
    // params {"unit_uid", "nickname"} sent as they are.
    bool updateUnitNickName(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);

    // The box in that order (kept for later reads) as a result dictionary, not posted.
    engine::Dictionary* getSortedUnitBox(const std::string& key, bool descending);
    engine::Dictionary* getSortedUnitBox(const std::vector<std::string>& keys, const std::vector<bool>& descending);
    engine::Dictionary* getUnitItem(int index);
    engine::Dictionary* getUnitItemFromUnitUid(long long unitUid);
    // A fresh unit master row with "level", "atk" and "hp" of that level.
    engine::Dictionary* calculateStatus(int unitId, int level);
    // The row's "atk" and "hp" at its "level".
    engine::Dictionary* calculateStatus(engine::Dictionary* row);
    int getSellPrice(engine::Dictionary* row);

    void onCompleted(engine::Object* answer);
    void errorProc(HttpManagerResponse* answer) override;
    using ControllerBase::errorProc;
    // Back to the unit menu with the unit button active.
    void sendErrDlgScene(int tag) override;
    void warnDlgCallback(int tag);

private:
    bool favorite(engine::Object* target, engine::SEL_CallFuncO selector, engine::String* unitUid, const char* regist);
    engine::Dictionary* sortedResult();

    UnitBox* m_unitBox;
    Accessory* m_accessory;
};
