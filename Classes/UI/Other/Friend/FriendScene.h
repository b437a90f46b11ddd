#pragma once
// The friend menu: one cell per friend feature (list, search, received requests and, until the
// player has used someone's code, the code input), each with a count badge read from the models
// every time the menu enters the stage.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Array;
}

namespace N_UI {

class ItemView;

class FriendScene : public AnimDataLayer,
                    public engine::LayoutSelectorResolver,
                    public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 33;
    static constexpr int kRowCount = 4;
    static constexpr const char* kSourcePath = "Classes/UI/Other/Friend/UI_FriendScene";

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    // The screens of the rows, filled from their own descriptors on first use (never during
    // static initialisation, where the other files' tables may not be set yet).
    static LoaderInfo kLoaderInfoL[kRowCount];
    static void fillLoaderInfoL();

    static FriendScene* create();
    FriendScene() = default;
    ~FriendScene() override;
    bool init() override;
    void onEnter() override;

    // The rows ({"title", "count"}) for the menu as the models stand; autoreleased.
    static engine::Array* menuRows();
    void disp();
    void itemPressed(int row);
    void prevPressed(engine::Object* sender, unsigned int event) override;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    ItemView* getItemView() const { return m_itemView; }

private:
    ItemView* m_itemView = nullptr;
};

class FriendSceneLoader : public LayerLoaderOf<FriendSceneLoader, FriendScene> {};

}  // namespace N_UI
