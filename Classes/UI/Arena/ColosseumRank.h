#pragma once
// The arena rankings: the friends by points with the player placed where the points put them,
// and the top players as the server sends them (fetched once, on the first press of its tab),
// with the player's own server rank below when the player is not among the shown rows. Equal
// points share a rank and the next rank skips; each list shows at most 50 rows.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class ColosseumController;

namespace engine {
class Array;
}

namespace N_UI {

class ItemScrollView;

class ColosseumRank : public AnimDataLayer,
                      public engine::LayoutSelectorResolver,
                      public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 47;
    static constexpr int kMaxRows = 50;
    static constexpr const char* kSourcePath = "Classes/UI/UI_ColosseumRank";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static ColosseumRank* create();
    ColosseumRank() = default;
    ~ColosseumRank() override;
    bool init() override;
    void onEnter() override;

    void initialize(int mode) override { m_mode = mode; }
    void onControllerCompleted(engine::Object* reply) override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void btnPressed(engine::Object* sender, unsigned int event);
    void reload(int mode);
    void redraw();
    // The rows of the current mode, or null.
    engine::Array* makeRank();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    int getMode() const { return m_mode; }
    engine::Dictionary* getRankingData() const { return m_rankingData; }
    engine::Node* getFriendTab() const { return m_friendRank; }
    engine::Node* getAllTab() const { return m_allRank; }
    ItemScrollView* getFriendList() const { return m_friendList; }
    ItemScrollView* getAllList() const { return m_allList; }

private:
    void setTabs(int mode);

    ColosseumController* m_controller = nullptr;
    int m_mode = 0;
    bool m_shownOnce = false;
    engine::Dictionary* m_rankingData = nullptr;
    engine::Node* m_friendRank = nullptr;
    engine::Node* m_allRank = nullptr;
    ItemScrollView* m_friendList = nullptr;
    ItemScrollView* m_allList = nullptr;
};

class ColosseumRankLoader : public LayerLoaderOf<ColosseumRankLoader, ColosseumRank> {};

}  // namespace N_UI
