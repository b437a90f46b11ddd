#pragma once
// Music, an effect, a voice or a skill effect layout played by typed number; its quit item goes
// back to the debug menu.
#include "engine/scene/Layer.h"
#include "engine/widgets/EditBoxDelegate.h"

namespace engine {
class Node;
class Scene;
}

// Lowers the running y by the height of the node's bounding box plus 8.
void __rowshift(float& y, engine::Node* node);

class SoundTest : public engine::Layer, public engine::EditBoxDelegate {
public:
    static constexpr int kBgmTag = 10;
    static constexpr int kSeTag = 11;
    static constexpr int kCvTag = 12;
    static constexpr int kSkillTag = 13;

    static engine::Scene* scene();
    static SoundTest* create();
    bool init() override;

    void editBoxReturn(engine::EditBox* box) override;
    void SkillEffect(int n);
    void Quit(engine::Object* sender);
};
