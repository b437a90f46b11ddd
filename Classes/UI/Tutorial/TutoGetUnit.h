#pragma once
// A tutorial reveal of one drawn unit: its picture, the rarity word and its timeline, particles
// and shine coloured by rarity; in mode 2 it also saves checkpoint 4. It pops itself once as many
// rarity timelines have ended as the draw lists units, or on a touch when its rarity has none.
#include "UI/BoundMembers.h"
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutAnimationManagerDelegate.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class TutorialController;

namespace engine {
class LayoutAnimationManager;
}

namespace N_UI {

class TutoGetUnit : public DataLayer,
                    public engine::LayoutMemberVariableAssigner,
                    public engine::LayoutAnimationManagerDelegate {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Tutorial/TutoGetUnit";

    static TutoGetUnit* create();
    TutoGetUnit();
    ~TutoGetUnit() override;

    void initialize(int mode) override { m_mode = mode; }
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    void onEnter() override;
    void onExit() override;
    void enterTransFinished() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void onControllerCompleted(engine::Object* result) override;

    void setColorWithRarity(int rarity);
    void setWordWithRarity(int rarity);
    void setPict(int unitId);
    void endAnim();

    int getMode() const { return m_mode; }
    int getRarity() const { return m_rarity; }
    int getCompleted() const { return m_completed; }
    engine::Node* member(const std::string& name) const { return m_members.get(name); }

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

private:
    int unitCount() const;

    engine::LayoutAnimationManager* m_animMgr = nullptr;
    engine::Dictionary* m_data = nullptr;
    TutorialController* m_tutorial = nullptr;
    int m_rarity = 0;
    int m_completed = 0;
    int m_mode = 0;
    BoundMembers m_members;
};

class TutoGetUnitLoader : public LayerLoaderOf<TutoGetUnitLoader, TutoGetUnit> {};

}  // namespace N_UI
