#pragma once
// Lists every unit whose stay animation exists and plays one of three motions of the chosen unit:
// rows or a typed character number choose, swipes change the motion, double taps the size.
#include <memory>

#include "UI/SelectiveScrollDelegate.h"
#include "engine/widgets/EditBoxDelegate.h"
#include "gesture/GestureLayer.h"
#include "lib/SSData.h"

namespace engine {
class Scene;
}
class SelectiveScroll;
class SSPlayer;

class UnitTest : public gesture::GestureLayer, public SelectiveScrollDelegate, public engine::EditBoxDelegate {
public:
    static constexpr int kPlayerTag = 65535;

    static engine::Scene* scene();
    static UnitTest* create();
    ~UnitTest() override;
    bool init() override;
    void onEnter() override;

    void viewSS(int chara);

    void onSwipe(int direction, float distance, float speed) override;
    void onDoubleTap(const engine::Point& point) override;

    bool isLayerSelected(engine::Node* row, SelectiveScroll* scroll) override;
    void selectiveScrollHighlightLayer(bool, engine::Node*, SelectiveScroll*) override {}
    void selectiveScrollDidSelectLayer(engine::Node* row, SelectiveScroll* scroll) override;
    void editBoxReturn(engine::EditBox* box) override;

    int motion() const { return m_motion; }
    int currentChara() const { return m_chara; }
    float playerScale() const { return m_scale; }
    SSPlayer* player();
    SelectiveScroll* scroll() const { return m_scroll; }

private:
    UnitTest() = default;
    int m_motion = 2;
    int m_chara = 0;
    float m_scale = 0.375f;
    SelectiveScroll* m_scroll = nullptr;
    // The bytes the player plays; they outlive every animation given to it.
    std::unique_ptr<SSData> m_data;
};
