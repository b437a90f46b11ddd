#pragma once
// The common card of one player: name, ID, level, comment and arena title, and the leader unit
// (thumbnail, name, attribute icon, HP, attack, cost). Kind 0 friend detail, 1 search result, 2 the
// player's own profile. A long press on the thumbnail opens the unit's detail. Never talks to the
// server: the subclasses hand it the user and leader records.
#include "UI/AnimDataLayer.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class QZLongPressGestureRecognizer;

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

namespace N_UI {

class UnitItem;

class PersonDetailLayer : public AnimDataLayer,
                          public engine::LayoutSelectorResolver,
                          public engine::LayoutMemberVariableAssigner {
public:
    enum EKind { kFriend = 0, kSearchResult = 1, kOwn = 2 };
    static constexpr const char* kSourcePath = "Classes/UI/Other/UI_PersonDetailLayer";

    PersonDetailLayer() = default;
    ~PersonDetailLayer() override;

    void initialize(int kind) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    virtual bool getModalDialogExistFlag() const { return m_modalDialogExist; }
    virtual void setModalDialogExistFlag(bool exists) { m_modalDialogExist = exists; }

    void onEnter() override;
    void enterTransFinished() override;
    void exitTransStarted() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;

    void setPropertyWithLeaderUnit(engine::Dictionary* user, engine::Dictionary* leader);
    void setProperty(engine::Dictionary* user);
    void setPict(int unitId);
    void setPropertyPict(int raceId);
    void setLongPressEnabled(bool enabled);
    bool isLongPressEnabled() const;
    void didLongPress(engine::Object* sender);

    int getKind() const { return m_kind; }
    engine::Dictionary* getLeader() const { return m_leader; }
    UnitItem* getUnitItem() const { return m_unitItem; }
    engine::Node* getMember(const char* name) const;

protected:
    int m_kind = 0;
    bool m_modalDialogExist = false;
    bool m_longPressOn = false;
    QZLongPressGestureRecognizer* m_longPress = nullptr;
    engine::Dictionary* m_leader = nullptr;
    UnitItem* m_unitItem = nullptr;
    engine::Node* m_colosseumTitle = nullptr;
    engine::Node* m_level = nullptr;
    engine::Node* m_friendName = nullptr;
    engine::Node* m_id = nullptr;
    engine::Node* m_unitName = nullptr;
    engine::Sprite* m_propertyPict = nullptr;
    engine::Node* m_hp = nullptr;
    engine::Node* m_attack = nullptr;
    engine::Node* m_needSoul = nullptr;
    engine::Node* m_comment = nullptr;
    engine::Node* m_favorite = nullptr;
    engine::Node* m_remove = nullptr;
    engine::Node* m_pending = nullptr;
    engine::Node* m_commentChange = nullptr;
    engine::Node* m_nameChange = nullptr;
};

}  // namespace N_UI
