#pragma once
// The scrolling body of the login dialogs: the whole content as one text written from the login
// reply, either the login bonus (today's rewards, the day counts and the next total reward) or
// the helper log (whom the player's unit helped and the friend points that earned).
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace N_UI {

class LoginDlgView : public DataLayer, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/MyPage/UI_LoginDlgView";

    static LoginDlgView* create();
    ~LoginDlgView() override;

    void onEnter() override;
    void initialize(int kind) override { m_kind = kind; }
    // Kind 1 the login bonus of data["bonus"], kind 2 the helper log of data["helpers"].
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void setupLoginBonus(engine::Dictionary* bonus);
    void setupHelperLog(engine::Dictionary* helpers);

    static std::string loginBonusText(engine::Dictionary* bonus, int* consecutiveDays = nullptr,
                                      int* totalDays = nullptr);
    static std::string helperLogText(engine::Dictionary* helpers);
    // One reward line, ended by a line break.
    static std::string getRewordNameString(int itemType, int itemId, int num);

    int getKind() const { return m_kind; }
    int getConsecutiveDays() const { return m_consecutiveDays; }
    int getTotalDays() const { return m_totalDays; }
    engine::Node* getWord() const { return m_word; }

private:
    void setText(const std::string& text);

    engine::Node* m_word = nullptr;  // retained
    int m_kind = 0;
    int m_consecutiveDays = 0;
    int m_totalDays = 0;
};

class LoginDlgViewLoader : public LayerLoaderOf<LoginDlgViewLoader, LoginDlgView> {};

}  // namespace N_UI
