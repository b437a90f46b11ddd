#pragma once
// Shake-to-match: registers the location, waits for a shake, shows the nearby players, and after
// the player confirms one asks the server once per second whether the two are paired, within
// one shared countdown of 20 seconds; a pairing leads to the fruit reward. Once the time is up
// or the screen has left the stage, timers stop and replies do nothing.
#include "UI/AnimDataLayer.h"
#include "UI/ItemScrollViewDelegate.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "controller/ShakePlatform.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class FruitController;

namespace engine {
class Array;
}

namespace N_UI {

class HelperItem;
class ItemScrollView;

class FliFliLayer : public AnimDataLayer,
                    public ItemScrollViewDelegate,
                    public ShakeListener,
                    public engine::LayoutSelectorResolver,
                    public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 39;
    static constexpr int kSeconds = 20;
    static constexpr int kDailyLimit = 4;
    static constexpr int kMatchRepeats = 30;
    static constexpr const char* kSourcePath = "UI/Other/UI_FliFliLayer";
    static constexpr const char* kNotFound = "相手が見つかりませんでした";
    static constexpr const char* kLimit = "チャージ回数の上限を超えています";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static FliFliLayer* create();
    FliFliLayer();
    ~FliFliLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    ControllerBase* getController() const override;

    void onShakeDetect() override;
    void onLongTapped(int) override {}
    void updateLoadTime(float dt = 0);
    void onControllerCompleted(engine::Object* reply) override;
    void redraw(engine::Array* rows);
    void itemPressed(int index);
    void btnPressed(engine::Object* sender, unsigned int event);
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void requestFruit(float dt = 0);
    void unscheduleRequest();
    void timeUp(int);
    void callbackStart(int) {}

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    int getRemaining() const { return m_remaining; }
    bool isMatched() const { return m_matched; }
    bool isRequesting() const { return m_requesting; }
    bool isShaken() const { return m_shaken; }
    bool isOver() const { return m_over; }
    int getFirstTime() const { return m_firstTime; }
    int getSelectedRow() const { return m_selected; }
    engine::Array* getList() const { return m_list; }
    engine::Node* member(const char* name) const;
    ItemScrollView* getScrollView() const;

private:
    void close();
    void showDialog(const char* text);
    void stopAll();

    static const char* const kMembers[];
    engine::Node* m_nodes[16] = {};
    FruitController* m_controller = nullptr;
    engine::Array* m_list = nullptr;
    int m_selected = 0;
    int m_remaining = kSeconds;
    int m_firstTime = 0;
    bool m_matched = false;
    bool m_requesting = false;
    bool m_shaken = false;
    bool m_counting = false;
    bool m_over = false;  // timed out or left: replies and timers do nothing more
};

class FliFliLayerLoader : public LayerLoaderOf<FliFliLayerLoader, FliFliLayer> {};

}  // namespace N_UI
