#pragma once
// The tutorial's clear reward after battle 3: the dropped unit comes on, is revealed by the
// lottery's unit reveal and then stands as a thumbnail; the touch grants the tutorial's magic
// stones locally, saves the checkpoint and plays the next story. Opened at the resume point of
// that checkpoint it plays the story at once.
//
// The entry count tells the visits apart: 1 the first entry, 2 back from the reveal, 3 the resume
// (initialize(4) counts two of it).
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/BoundMembers.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class TutorialController;

namespace engine {
class Dictionary;
}

namespace N_UI {

class TutoClearRewardLayer : public AnimDataLayer,
                             public engine::LayoutSelectorResolver,
                             public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "jni/../../Classes/UI/Tutorial/TutoClearRewardLayer";
    static constexpr int kStones = 25;

    static TutoClearRewardLayer* create();
    TutoClearRewardLayer();
    ~TutoClearRewardLayer() override;
    bool init() override;

    void load(engine::Dictionary* record, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    void initialize(int stage) override;

    void onEnter() override;
    void enterTransFinished() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onControllerCompleted(engine::Object* result) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Object* target, const char* name) override;

    void animateItem();
    void pushGetUnitAnim(engine::Dictionary* record);
    void showUnit(engine::Node* node);
    void setSoulPict(int rarity);

    // The value given to initialize (the stage number, 4 on the resume).
    int getMode() const { return m_stage; }
    int getEntryCount() const { return m_entries; }
    engine::Dictionary* stageRecord() const { return m_record; }
    engine::Dictionary* unitRecord() const { return m_unit; }
    engine::Node* member(const std::string& name) const { return m_members.get(name); }

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

private:
    // The reply path with an empty result of its own (the receiver releases it).
    void playStoryAgain();

    int m_entries = 0;
    int m_stage = 0;
    bool m_storyEnded = false;  // story 4 was missing and its end action has run
    engine::Dictionary* m_record = nullptr;
    engine::Dictionary* m_unit = nullptr;
    TutorialController* m_controller = nullptr;
    BoundMembers m_members;
};

class TutoClearRewardLayerLoader : public LayerLoaderOf<TutoClearRewardLayerLoader, TutoClearRewardLayer> {};

}  // namespace N_UI
