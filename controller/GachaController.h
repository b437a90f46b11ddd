#pragma once
// The lottery: the current lottery of a type ("gacha/list"), a draw ("gacha/lot") mirrored into
// the unit box, the collection, the unlocked stages and the currency spent, the drop rates, the
// local check before a draw with its dialog text and the largest affordable count, and the
// lottery's banner images.
#include <string>

#include "controller/RequestController.h"

class Gacha;
class UnitMaster;
class User;

class GachaController : public RequestController {
public:
    enum Kind { kList = 0, kDraw = 1, kResult = 2, kDropRate = 3 };
    enum Reason { kReasonOK = 0, kReasonBoxFull = 1, kReasonShort = 2 };
    static constexpr const char* kTagPrefix = "GachaComplete";
    static const char* const GACHA_FREE;
    static const char* const GACHA_PAID;
    static const char* const GACHA_EVENT;

    GachaController();
    ~GachaController() override;

    virtual std::string getType() const;
    virtual void setType(std::string type);
    virtual std::string getCost() const;
    virtual void setCost(std::string cost);
    virtual std::string getGachaId() const;
    virtual void setGachaId(std::string id);
    // The dialog text of the last check (or as set), kept by the controller until it changes.
    virtual const char* getModalDigTxt() const;
    virtual void setModalDigTxt(const char* text);

    bool getGachaList(engine::Object* target, engine::SEL_CallFuncO selector);
    // params: the caller's ("count"), sent with "gacha_id" added; the text is not read.
    bool drawGacha(engine::Object* target, engine::SEL_CallFuncO selector, std::string category,
                   engine::Dictionary* params);
    bool getResult(engine::Object* target, engine::SEL_CallFuncO selector);
    bool getGachaDropRate(engine::Object* target, engine::SEL_CallFuncO selector, std::string category, int number);

    // True when count draws are possible now; sets the reason, the dialog text and the maximum count.
    bool check(std::string category, unsigned int count);
    int getCheckedReason() const { return m_reason; }
    unsigned int getMaxCount() const { return m_maxCount; }
    engine::Array* getUnitNameList(engine::Array* unitIds);
    engine::Array* getGachaImageList(std::string gachaId);
    engine::Array* getFriendGachaImageList(std::string gachaId);

    void onCompleted(engine::Object* answer);
    void errorProc(HttpManagerResponse* answer) override;
    using ControllerBase::errorProc;
    // Back to the lottery top, or to the title after a failed list.
    void sendErrDlgScene(int tag) override;
    void showErrorModalDlg(const char* title, const char* text, engine::SEL_CallFuncI callback);

private:
    UnitMaster* m_unitMaster;
    User* m_user;
    Gacha* m_gacha;
    unsigned int m_maxCount = 1;
    int m_reason = 0;
    std::string m_type;
    std::string m_cost;
    std::string m_gachaId;
    std::string m_dialogText;
    bool m_hasDialogText = false;
};
