#pragma once
// Fades the running scene away tile by tile over the new one, starting at the top-right corner
// and sweeping to the bottom-left. Nothing is drawn headless: each tile keeps its opacity.
#include "engine/scene/TransitionScene.h"

namespace engine {

class TransitionFadeTR : public TransitionScene {
public:
    static const int kColumns = 12;

    // Null for a null scene, or when the scene is the one running.
    static TransitionFadeTR* create(float duration, Scene* scene);
    bool initWithDuration(float duration, Scene* scene) override;

    void onEnter() override;
    void update(float dt) override;
    // The new scene below, the old one's tiles above it.
    void draw() override;

    int getColumns() const { return kColumns; }
    // As many rows as keep the tiles square on the window, at least one.
    int getRows() const { return m_rows; }
    // 0 to 1 over the duration.
    float getProgress() const;
    // The old scene's tile (column 0 at the left, row 0 at the bottom): 255 still shown, 0 gone.
    // Outside the grid 0.
    unsigned char getTileOpacity(int column, int row) const;

private:
    float m_elapsed = 0;
    int m_rows = 1;
};

}  // namespace engine
