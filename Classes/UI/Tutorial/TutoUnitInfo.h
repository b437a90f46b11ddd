#pragma once
// A unit panel over the tutorial reinforcement dictionary: the base unit's picture and values,
// and a button that opens the reinforcement screen with the dictionary. The tutorial's road does
// not open it (the base selection leads straight to the reinforcement screen).
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Dictionary;
class LabelTTF;
}  // namespace engine

namespace N_UI {

class UnitItem;

class TutoUnitInfo : public DataLayer,
                     public engine::LayoutSelectorResolver,
                     public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static TutoUnitInfo* create();
    ~TutoUnitInfo() override;

    void load(engine::Dictionary* dictionary, const LoaderInfo2* info) override;
    using DataObject::load;
    void btnPressed(engine::Object* sender, unsigned int event);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    UnitItem* unitItem() const { return m_unitItem; }
    engine::Node* member(const std::string& name) const;

private:
    engine::Dictionary* m_dictionary = nullptr;  // retained
    UnitItem* m_unitItem = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_level = nullptr;
    engine::LabelTTF* m_hp = nullptr;
    engine::LabelTTF* m_attack = nullptr;
    engine::LabelTTF* m_needSoul = nullptr;
    engine::LabelTTF* m_sbLv = nullptr;
};

class TutoUnitInfoLoader : public LayerLoaderOf<TutoUnitInfoLoader, TutoUnitInfo> {};

}  // namespace N_UI
