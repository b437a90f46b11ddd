#pragma once
// The information banners active now, one under the other: a tap opens the banner's web address
// outside the app (type 0) or the recording kit's play screen (type 1 with 0).
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Array;
}

namespace N_UI {

class ItemScrollView;

class BannerListLayer : public AnimDataLayer,
                        public engine::LayoutSelectorResolver,
                        public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Other/BannerList/UI_BannerListLayer";

    static BannerListLayer* create();
    ~BannerListLayer() override;

    void onEnter() override;
    void itemPressed(int index);
    void prevPressed(engine::Object* sender, unsigned int event) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    ItemScrollView* getScrollView() const { return m_scrollView; }
    engine::Array* getBanners() const { return m_banners; }

private:
    ItemScrollView* m_scrollView = nullptr;  // retained
    engine::Array* m_banners = nullptr;  // retained
};

class BannerListLayerLoader : public LayerLoaderOf<BannerListLayerLoader, BannerListLayer> {};

}  // namespace N_UI
