#pragma once
// A panel, embedded in the rank-up and arena result screens, that tells the player which village
// facilities can now be raised further: one row per facility (at most four) with the building
// picture and "<name>がレベル<grade>まで\nあげられるようになりました". No buttons.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace N_UI {

class LabelEx;

class VillageUnlockDlg : public AnimDataLayer, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kRows = 4;
    static constexpr const char* kSourcePath = "Classes/UI/Village/UI_VillageUnlockDlg";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    VillageUnlockDlg() = default;
    ~VillageUnlockDlg() override;
    static VillageUnlockDlg* create();
    bool init() override;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    using DataObject::load;
    // {"data": rows of "village_type", "village_type_id", "name", "grade"}.
    void load(engine::Dictionary* data);
    void setFrm(int count);
    void setPict(int row, int type, int id);

    engine::Scale9Sprite* getFrm() const { return m_frm; }
    engine::Node* itemNode(int i) const { return i >= 0 && i < kRows ? m_itemNode[i] : nullptr; }
    engine::Sprite* itemPict(int i) const { return i >= 0 && i < kRows ? m_itemPict[i] : nullptr; }
    LabelEx* label(int i) const { return i >= 0 && i < kRows ? m_label[i] : nullptr; }

private:
    engine::Scale9Sprite* m_frm = nullptr;
    engine::Node* m_itemNode[kRows] = {};
    engine::Sprite* m_itemPict[kRows] = {};
    LabelEx* m_label[kRows] = {};
};

class VillageUnlockDlgLoader : public LayerLoaderOf<VillageUnlockDlgLoader, VillageUnlockDlg> {};

}  // namespace N_UI
