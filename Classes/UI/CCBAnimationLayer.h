#pragma once
// A layer read from one layout file that plays the file's named timelines and reports their two
// callback points ("callback_point_1", "callback_point_2") and their end to a target. In modal
// mode it catches every single touch while visible and turns it into the tap, long-tap and swipe
// hooks that subclasses override. Children tagged 1000-1999 become masks of the children tagged
// 1000 higher (enableClippingNodes).
#include <set>
#include <string>
#include <vector>

#include "engine/layout/LayoutAnimationManagerDelegate.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Layer.h"

namespace engine {
class LayoutAnimationManager;
class LayoutNodeLoader;
struct LayoutSequence;
}  // namespace engine

class CCBAnimationLayer;
typedef void (engine::Object::*SEL_CCBAnimationCallback)(CCBAnimationLayer*, engine::Object*);
#define ccbanimation_selector(_SELECTOR) static_cast<SEL_CCBAnimationCallback>(&_SELECTOR)

class CCBAnimationLayer : public engine::Layer,
                          public engine::LayoutSelectorResolver,
                          public engine::LayoutAnimationManagerDelegate {
public:
    // Moving farther than this (points) makes the touch no tap.
    static constexpr float kMoveLimit = 100;
    static constexpr int kTapMaxMs = 500;
    static constexpr int kSwipeMaxMs = 250;
    // A swipe crosses more than this share (percent) of the window along its axis.
    static constexpr float kSwipeShare = 50;

    CCBAnimationLayer() = default;
    ~CCBAnimationLayer() override;
    static CCBAnimationLayer* create();
    static CCBAnimationLayer* createWithCCBI(const char* file, bool modal);
    // The root must be a CCBAnimationLayer (or the loader's subclass); null otherwise.
    static CCBAnimationLayer* createWithCCBI(const char* file, const char* className, engine::LayoutNodeLoader* loader,
                                             bool modal);
    // A layer with nothing to show that plays the given timelines (their callback points
    // included) as a layout's would: the timing of a layout without its picture.
    static CCBAnimationLayer* createWithTimelines(const std::vector<engine::LayoutSequence>& sequences, bool modal);
    // Gives back every sheet the layers loaded (through the atlas counts) and drops unused textures.
    static void releaseLoadedSpriteSheets();
    static const std::set<std::string>& loadedSpriteSheets();

    bool init() override;
    void onExit() override;

    virtual float getFinishedAfterFuncDelay() const { return m_finishedAfterFuncDelay; }
    virtual void setFinishedAfterFuncDelay(float d) { m_finishedAfterFuncDelay = d; }
    virtual engine::Object* getTarget() const { return m_target; }
    virtual SEL_CCBAnimationCallback getSelectorCallBack1() const { return m_selectorCallBack1; }
    virtual SEL_CCBAnimationCallback getSelectorCallBack2() const { return m_selectorCallBack2; }
    virtual SEL_CCBAnimationCallback getSelectorFinished() const { return m_selectorFinished; }
    virtual engine::Object* getObject() const { return m_object; }
    virtual int getParam1() const { return m_param1; }
    virtual void setParam1(int v) { m_param1 = v; }
    virtual int getCountCallback1() const { return m_countCallback1; }
    virtual int getCountCallback2() const { return m_countCallback2; }
    void completedAnimationSequenceNamed(const char* name) override;
    virtual bool getIsModal() const { return m_isModal; }
    // A layer that stays shown may hand its touches to what lies beneath, and take them back.
    void setIsModal(bool modal) { m_isModal = modal; }

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Object* target, const char* name) override;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void ccTouchesMoved(engine::Set* touches, engine::Event* event) override;
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;
    void ccTouchesCancelled(engine::Set*, engine::Event*) override {}

    // Gesture hooks: nothing here. Points are world points; a swipe gets start - end.
    virtual void onTap(const engine::Point&) {}
    virtual void onLongTap(const engine::Point&) {}
    virtual void onHorizonSwipe(const engine::Point&) {}
    virtual void onVerticalSwipe(const engine::Point&) {}

    // A null name plays the file's first timeline.
    void beginAnimation(const char* name, engine::Object* target, SEL_CCBAnimationCallback finished,
                        engine::Object* object, float delay);
    void beginAnimation(const char* name, engine::Object* target, SEL_CCBAnimationCallback point1,
                        SEL_CCBAnimationCallback finished, engine::Object* object, float delay);
    void beginAnimation(const char* name, engine::Object* target, SEL_CCBAnimationCallback point1,
                        SEL_CCBAnimationCallback point2, SEL_CCBAnimationCallback finished, engine::Object* object,
                        float delay);
    void beginAnimationAndRemoveSelf();
    void SelectorFinishedAnimationAndRemoveSelf(CCBAnimationLayer* layer, engine::Object* object);
    void callbackAnimationPoint1(engine::Node* sender = nullptr);
    void callbackAnimationPoint2(engine::Node* sender = nullptr);
    void callbackFinishedDelayFunc(float dt = 0);
    bool isAnimationCompleted() const { return m_animationCompleted; }

    engine::LayoutAnimationManager* getAnimMgr() const;
    // Empty when there is no such timeline.
    std::string getAnimationName(int index) const;
    int getLastCompletedNo() const;

    void enableClippingNodes(bool inverted);
    void startAutoPlayNodes();
    void pause();
    void resume();
    static void pauseChildren(engine::Node* node);
    static void resumeChildren(engine::Node* node);

private:
    static int64_t nowMs();
    static void setUpRoot(CCBAnimationLayer* layer, bool modal);
    void touchBegan(const engine::Point& world);
    void touchMoved(const engine::Point& world);
    void touchEnded(const engine::Point& world);

    float m_finishedAfterFuncDelay = 0;
    engine::Object* m_target = nullptr;
    SEL_CCBAnimationCallback m_selectorCallBack1 = nullptr;
    SEL_CCBAnimationCallback m_selectorCallBack2 = nullptr;
    SEL_CCBAnimationCallback m_selectorFinished = nullptr;
    engine::Object* m_object = nullptr;
    int m_param1 = 0;
    int m_countCallback1 = 0;
    int m_countCallback2 = 0;
    bool m_isModal = false;
    bool m_animationCompleted = true;
    engine::Point m_touchStart;
    bool m_touchMoved = false;
    int64_t m_touchStartMs = 0;
};
