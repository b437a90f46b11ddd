#pragma once
// The base of the scripted tutorial overlays a host screen lays over itself (tag 100): the guide
// with its speech text, a pointing finger, a swipe guide, a dimming filter and one screen-wide
// button that advances the script. The script (one display per step) is the subclass's
// setupDisplay(); progress is saved on the server as a checkpoint of a per-screen tutorial.
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/Parts/PartsNavi.h"
#include "UI/Parts/PartsTouchPointer.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class PartsTutorialController;

namespace engine {
class ControlButton;
class LayerColor;
}  // namespace engine

namespace N_UI {

class VillageTutorialAbstract : public AnimDataLayer,
                                public engine::LayoutMemberVariableAssigner,
                                public engine::LayoutSelectorResolver {
public:
    static constexpr int kTag = 100;
    static constexpr const char* kSourcePath = "UI/Village/PartsTutorial/UI_VillageTutorialAbstract";

    VillageTutorialAbstract();
    ~VillageTutorialAbstract() override;

    virtual int getTutorialNo() const { return m_step; }
    virtual void setTutorialNo(int step) { m_step = step; }
    // The step's display; nothing in the base.
    virtual void setupDisplay() {}
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    virtual void pressedTutorial(engine::Object* sender, unsigned int event);
    // The host's footer shield on or off; the footer buttons always off.
    virtual void setFooterFilter(bool on);
    // 0 for y, position or direction keeps the guide's place or facing.
    virtual void setNavi(std::string text, float y, PartsNavi::ePositionY position, PartsNavi::eDirection direction);
    // The subclass's reaction to a saved checkpoint; nothing in the base.
    virtual void apiTutorialUpdateResult() {}

    void onControllerCompleted(engine::Object* reply) override;
    void onEnter() override;

    void cleanDisplay();
    // 0 for x or y keeps that coordinate; direction 4 keeps the direction.
    void setPointer(float x, float y, PartsTouchPointer::eDirection direction);
    void setPointer(float x, float y, int direction) {
        setPointer(x, y, static_cast<PartsTouchPointer::eDirection>(direction));
    }
    void advanceTutorial();
    void callCheckPointApi();

    PartsTutorialController* getPartsTutorialController() const { return m_controller; }
    engine::ControlButton* getBtn() const { return m_btn; }
    PartsNavi* getNavi() const { return m_navi; }
    engine::Node* getPointerNode() const { return m_pointerNode; }
    PartsTouchPointer* getPointer() const { return m_pointer; }
    engine::Node* getSwipeNode() const { return m_swipeNode; }
    engine::Node* getSwipAnimation() const { return m_swipAnimation; }
    engine::LayerColor* getFilter() const { return m_filter; }

protected:
    PartsTutorialController* m_controller = nullptr;

private:
    int m_step = 0;
    engine::ControlButton* m_btn = nullptr;
    PartsNavi* m_navi = nullptr;
    engine::Node* m_pointerNode = nullptr;
    PartsTouchPointer* m_pointer = nullptr;
    engine::Node* m_swipeNode = nullptr;
    engine::Node* m_swipAnimation = nullptr;
    engine::LayerColor* m_filter = nullptr;
};

}  // namespace N_UI
