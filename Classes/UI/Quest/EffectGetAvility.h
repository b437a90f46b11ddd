#pragma once
// The full-screen effect that announces a unit's new ability: the unit's full picture, the
// ability's name and description and a skip button while the layout's effect plays; then a touch
// leads on to the friend application or the quest map.
#include <map>
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class EffectGetAvility : public AnimDataLayer,
                         public engine::LayoutSelectorResolver,
                         public engine::LayoutMemberVariableAssigner {
public:
    static EffectGetAvility* create();
    ~EffectGetAvility() override;
    bool init() override;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    void load(engine::Dictionary* effect, const LoaderInfo2* info) override;
    using DataObject::load;
    void onEnter() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void enterTransFinished() override;
    void completedAnimationSequenceNamed(const char* name) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void skipPressed(engine::Object* sender, unsigned int event);
    void waitScene();

    engine::Node* member(const std::string& name) const;
    const std::string& unitPictName() const { return m_pictName; }

private:
    std::map<std::string, engine::Node*> m_nodes;
    engine::Dictionary* m_effectData = nullptr;
    std::string m_pictName;
    bool m_left = false;
};

class EffectGetAvilityLoader : public LayerLoaderOf<EffectGetAvilityLoader, EffectGetAvility> {};

}  // namespace N_UI
