#pragma once
// The popup over a unit list that shows one of the player's units with two action buttons and a
// close button. Type 4 (the unit box): favourite on or off, and the unit detail. Type 6 (the
// accessory list, for the unit wearing the chosen accessory): "変更する" opens the base picker to
// move the accessory, "外す" takes it off. It removes itself from the host scene's dialog holder.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class AccessoryController;
class UnitBoxController;

namespace engine {
class Dictionary;
}

namespace N_UI {

class ControlButton;
class UnitItem;

class UnitInfo : public DataLayer,
                 public engine::LayoutSelectorResolver,
                 public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kTypeBox = 4;
    static constexpr int kTypeAccessory = 6;
    enum ETag { kTagSelect = 0, kTagDetail = 1, kTagClose = 2 };

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static UnitInfo* create();
    ~UnitInfo() override;

    void onEnter() override;
    void onControllerCompleted(engine::Object* result) override;
    void setType(int type) override { m_type = type; }
    void pressed(int tag) override;
    void load(engine::Dictionary* record, const LoaderInfo2* info) override;
    using DataObject::load;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    // Run (when a target is set) just before the popup removes itself after close, detail or
    // the favourite message.
    void SetCallback(engine::SEL_CallFunc member, engine::Object* target) {
        m_closeMember = member;
        m_closeTarget = target;
    }
    // Run (when a target is set) when the reply to "外す" arrives.
    void setCallbackSelect(engine::SEL_CallFunc member, engine::Object* target) {
        m_selectMember = member;
        m_selectTarget = target;
    }
    void setUnitUid(std::string uid) { m_unitUid = std::move(uid); }
    void setSelectedAccessory(std::string accessoryId, std::string accessoryUid) {
        m_accessoryId = std::move(accessoryId);
        m_accessoryUid = std::move(accessoryUid);
    }

    void btnPressed(engine::Object* sender, unsigned int event);
    void favoriteCallback(int button);

    int getType() const { return m_type; }
    bool isFavorite() const { return m_favorite; }
    engine::Dictionary* record() const { return m_record; }
    const std::string& unitUid() const { return m_unitUid; }
    const std::string& unitId() const { return m_unitId; }
    UnitItem* unitItem() const { return m_unitItem; }
    ControlButton* selectButton() const { return m_btnSelect; }
    ControlButton* detailButton() const { return m_btnDetail; }
    engine::Node* member(const std::string& name) const;
    UnitBoxController* unitBoxController() const { return m_units; }
    AccessoryController* accessoryController() const { return m_accessory; }

public:
    UnitInfo() = default;

private:
    void fill();
    void setFavoriteTitle();
    void runClose();
    // Out of the dialog holder; the popup lives on until the frame ends.
    void removeSelf();

    int m_type = 0;
    bool m_entered = false;
    bool m_favorite = false;
    engine::Dictionary* m_record = nullptr;
    std::string m_unitUid, m_unitId, m_accessoryId, m_accessoryUid;
    UnitBoxController* m_units = nullptr;
    AccessoryController* m_accessory = nullptr;
    engine::Object* m_closeTarget = nullptr;
    engine::SEL_CallFunc m_closeMember = nullptr;
    engine::Object* m_selectTarget = nullptr;
    engine::SEL_CallFunc m_selectMember = nullptr;

    UnitItem* m_unitItem = nullptr;
    engine::Node* m_nickName = nullptr;
    engine::Node* m_level = nullptr;
    engine::Node* m_levelLabel = nullptr;
    engine::Node* m_hp = nullptr;
    engine::Node* m_attack = nullptr;
    engine::Node* m_needSoul = nullptr;
    engine::Node* m_sbLv = nullptr;
    engine::Node* m_sbLvLabel = nullptr;
    ControlButton* m_btnSelect = nullptr;
    ControlButton* m_btnDetail = nullptr;
};

class UnitInfoLoader : public LayerLoaderOf<UnitInfoLoader, UnitInfo> {};

}  // namespace N_UI
