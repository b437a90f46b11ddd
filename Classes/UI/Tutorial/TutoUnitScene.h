#pragma once
// The opening tutorial's unit menu: the team and reinforcement entries, with guide comments and
// pointer signs leading to one of them. Mode 0 leads to the team button (drawn above both bars),
// mode 1 through two comment pages to the reinforcement button.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class LabelTTF;
class LayerColor;
class Sprite;
}  // namespace engine

namespace N_UI {

class ControlButton;

class TutoUnitScene : public AnimDataLayer,
                      public engine::LayoutSelectorResolver,
                      public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 7;
    static constexpr const char* kAtlas = "03_monster_atls.plist";
    static constexpr const char* kStoryAtlas = "02_story_zeus.plist";

    static TutoUnitScene* create();
    ~TutoUnitScene() override;
    bool init() override;

    // The guide mode (0 or 1).
    void initialize(int mode) override;
    int getStep() const { return m_mode; }
    int touchCount() const { return m_touches; }
    void enterTransFinished() override;
    // Its own touches come after the buttons' and lists' (which swallow theirs).
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;
    void btnPressed(engine::Object* sender, unsigned int event);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::Node* member(const char* name) const;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    // Row i is what the button of tag i opens: [0] the tutorial team screen, [1] the base selection.
    static const LoaderInfo* const kLoaderInfoL[2];

private:
    int m_mode = 0;
    int m_touches = 0;
    ControlButton* m_team = nullptr;
    ControlButton* m_reinforce = nullptr;
    engine::Node* m_comment[3] = {};
    engine::Sprite* m_sign[2] = {};
    engine::LayerColor* m_shield = nullptr;
    engine::LabelTTF* m_label[2] = {};
    engine::Sprite* m_nextSign = nullptr;
};

class TutoUnitSceneLoader : public LayerLoaderOf<TutoUnitSceneLoader, TutoUnitScene> {};

}  // namespace N_UI
