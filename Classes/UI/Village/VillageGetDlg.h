#pragma once
// What a fountain harvest brought: up to ten material cells, or the mana or gold amount, under a
// title naming the fountain. It plays a sound once shown and closes itself 1.0 s after it was
// filled, calling back the village.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class LabelTTF;
class ParticleSystem;
}  // namespace engine

namespace N_UI {

class MaterialItem;

class VillageGetDlg : public DataLayer,
                      public engine::LayoutSelectorResolver,
                      public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kCellCount = 10;
    static constexpr float kCloseDelay = 1.0f;
    static constexpr int kSound = 32;
    static constexpr const char* kSourcePath = "Classes/UI/Village/UI_VillageGetDlg";

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    VillageGetDlg() = default;
    ~VillageGetDlg() override;
    static VillageGetDlg* create();
    bool init() override;

    // Closes: the callback, the footer kept locked in the tour, the dialog removed.
    void pressed(int value) override;
    // Fills the dialog and starts the close timer.
    void load(engine::Dictionary* harvest, const LoaderInfo2* info) override;
    using DataLayer::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }
    void initialize(int value) override { m_value = value; }
    virtual int getShowStatus() const { return m_showStatus; }
    virtual void setShowStatus(int status) { m_showStatus = status; }
    void onEnter() override;
    void enterTransFinished() override;

    void setCallback(engine::SEL_CallFuncI selector, engine::Object* target) {
        m_callback = selector;
        m_target = target;
    }
    void createMaterial(engine::Dictionary* entry, int index, float x, float y, bool centred);
    void createPoint(engine::Dictionary* entry);

    MaterialItem* cell(int index) const { return index >= 0 && index < kCellCount ? m_material[index] : nullptr; }
    engine::Node* getItemNode() const { return m_itemNode; }
    engine::Node* getPointNode() const { return m_pointNode; }
    engine::Node* getPointImgNode() const { return m_pointImgNode; }
    engine::LabelTTF* getPointLabel() const { return m_getPoint; }
    engine::LabelTTF* getDlgName() const { return m_dlgName; }
    engine::LabelTTF* getDlgName2() const { return m_dlgName2; }

private:
    void closeTimer(float dt);

    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_callback = nullptr;
    int m_showStatus = 0;
    int m_value = 0;
    bool m_closed = false;
    engine::Node* m_itemNode = nullptr;
    engine::Node* m_pointNode = nullptr;
    engine::Node* m_pointImgNode = nullptr;
    engine::LabelTTF* m_getPoint = nullptr;
    engine::LabelTTF* m_dlgName = nullptr;
    engine::LabelTTF* m_dlgName2 = nullptr;
    MaterialItem* m_material[kCellCount] = {};
    engine::ParticleSystem* m_particle[5] = {};
};

class VillageGetDlgLoader : public LayerLoaderOf<VillageGetDlgLoader, VillageGetDlg> {};

}  // namespace N_UI
