#pragma once
// The opening tutorial's quest area: the area "チュートリアル" with the tutorial stage as its one
// row; at checkpoint 4 that is stage 3, whose tap opens the tutorial helper choice.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
}  // namespace engine

namespace N_UI {

class ItemView;

class TutoQuestAreaLayer : public AnimDataLayer, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 2;
    static constexpr const char* kAreaName = "チュートリアル";

    static TutoQuestAreaLayer* create();
    ~TutoQuestAreaLayer() override;
    bool init() override;

    void onEnter() override;
    void enterTransFinished() override;
    void itemPressed(int index);
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    int getStageNumber() const { return m_stage; }
    ItemView* itemView() const { return m_itemView; }
    engine::Node* member(const std::string& name) const;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

private:
    int m_stage = 0;
    engine::LabelTTF* m_areaName = nullptr;
    ItemView* m_itemView = nullptr;
    engine::Node* m_clearStage[2] = {};
    engine::LabelTTF* m_stageName[2] = {};
    engine::LabelBMFont* m_difficulty[2] = {};
    engine::LabelBMFont* m_needStamina[2] = {};
    engine::Sprite* m_stageIcon[2] = {};
};

class TutoQuestAreaLayerLoader : public LayerLoaderOf<TutoQuestAreaLayerLoader, TutoQuestAreaLayer> {};

}  // namespace N_UI
