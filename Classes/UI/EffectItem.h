#pragma once
// A one-shot effect layer with a status-icon picture ("pict"), built from a layout file: it
// listens to its own timeline manager and leaves the stage when the first timeline ends.
#include <string>

#include "UI/DataLayer.h"
#include "engine/layout/LayoutAnimationManagerDelegate.h"
#include "engine/layout/LayoutLayerLoader.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class LayoutAnimationManager;
class Sprite;
}  // namespace engine

namespace N_UI {

class EffectItem : public DataLayer,
                   public engine::LayoutMemberVariableAssigner,
                   public engine::LayoutSelectorResolver,
                   public engine::LayoutAnimationManagerDelegate {
public:
    static constexpr const char* kPictFormat = "03_icn_status_%02d.png";

    static EffectItem* create();
    ~EffectItem() override;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* memberVariableName, engine::Node* node) override;
    // "Name" sets the name.
    bool onAssignCCBCustomProperty(engine::Object* target, const char* name, engine::LayoutCustomValue* value) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* selectorName) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Object* target, const char* selectorName) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // Only number 1 is known: it shows the second status picture. Others change nothing.
    void setPict(int number);
    // The effect is no screen: it takes no back key (the dialog on top must hear it once).
    void onEnter() override;
    // The plain layer's handling only.
    void onEnterTransitionDidFinish() override;

    const std::string& getName() const { return m_name; }
    engine::Sprite* getPict() const { return m_pict; }

private:
    std::string m_name;
    engine::Sprite* m_pict = nullptr;  // retained
    engine::LayoutAnimationManager* m_animationManager = nullptr;  // the layout's, held by the user object
};

// Builds EffectItem for the layout class "EffectItem".
class EffectItemLoader : public engine::LayoutLayerLoader {
public:
    static EffectItemLoader* loader() {
        auto* l = new EffectItemLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return EffectItem::create(); }
};

}  // namespace N_UI
