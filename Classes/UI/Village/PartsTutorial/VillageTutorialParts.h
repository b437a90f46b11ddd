#pragma once
// The scripted tour of the village for a player who has not finished it: 22 steps that introduce
// the buildings, have the player swipe west, harvest a fountain, swipe east and upgrade the tank,
// saving the progress three times as checkpoints of partial tutorial "1". After the last
// checkpoint the village screen is rebuilt without the overlay.
#include "UI/LoaderInfo.h"
#include "UI/Village/PartsTutorial/VillageTutorialAbstract.h"
#include "UI/Village/PartsTutorial/VillageTutorialPartsDelegate.h"

namespace N_UI {

class VillageTutorialParts : public VillageTutorialAbstract {
public:
    static constexpr const char* kTutorialId = "1";
    static constexpr int kLastStep = 21;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static VillageTutorialParts* create();

    void setDelegate(VillageTutorialPartsDelegate* delegate) { m_delegate = delegate; }
    // Checkpoint 0, 1, 2 start at step 0, 10, 18; any other value keeps the step.
    void recoveryCheckPoint(int checkpoint);
    void setupDisplay() override;
    void apiTutorialUpdateResult() override;
    void onEnter() override;

private:
    void spots(std::initializer_list<int> types);
    void wait();
    void saveCheckPoint(const char* checkpoint);

    VillageTutorialPartsDelegate* m_delegate = nullptr;
};

class VillageTutorialPartsLoader : public LayerLoaderOf<VillageTutorialPartsLoader, VillageTutorialParts> {};

}  // namespace N_UI
