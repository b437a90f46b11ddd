#pragma once
// Plays a numbered quest story, a numbered tutorial story or the arena story over itself.
#include "engine/scene/Layer.h"
#include "engine/widgets/EditBoxDelegate.h"

namespace engine {
class Scene;
}

class StoryTest : public engine::Layer, public engine::EditBoxDelegate {
public:
    static constexpr int kStoryTag = 1;
    static constexpr int kBoxTag = 2;

    static engine::Scene* scene();
    static StoryTest* create();
    bool init() override;

    void runStory(engine::Object* sender = nullptr);
    void runTutorialStory(engine::Object* sender = nullptr);
    void runColosseumStory(engine::Object* sender = nullptr);
    void onCompletedStory();
    void editBoxReturn(engine::EditBox* box) override;

    int storyNumber() const { return m_storyNo; }

private:
    void showQuestStory(const char* file, bool withData);
    int m_storyNo = 0;
};
