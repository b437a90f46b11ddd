#pragma once
// The carousel's content: three banner pictures side by side (left, centre, right), laid out
// around one banner with the neighbours wrapping round the ends of the list.
#include "UI/LayerLoaderOf.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/scene/Layer.h"

namespace engine {
class Array;
class Sprite;
}  // namespace engine

namespace N_UI {

class BannerView : public engine::Layer, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/MyPage/UI_BannerView";

    static BannerView* create();
    ~BannerView() override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void initialize(engine::Array* banners);
    void setPict(int index);

    engine::Sprite* pict(int page) const { return page >= 0 && page < 3 ? m_pict[page] : nullptr; }
    // The banner number each page shows since the last setPict (-1 before).
    int shownBanner(int page) const { return page >= 0 && page < 3 ? m_shown[page] : -1; }

private:
    engine::Sprite* m_pict[3] = {};  // retained
    int m_shown[3] = {-1, -1, -1};
    engine::Array* m_banners = nullptr;  // retained
};

class BannerViewLoader : public LayerLoaderOf<BannerViewLoader, BannerView> {};

}  // namespace N_UI
