#pragma once
// The difference download on demand: one button starts the package check and download of
// "resources-diff.zip" (and stops it while it runs), a gauge and a percentage follow the
// progress, a dialog reports the end; a failure offers a retry or ends the application.
#include <atomic>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "services/CacheManagerDelegateProtocol.h"

namespace N_UI {

class DataInstallLayer : public AnimDataLayer,
                         public engine::LayoutSelectorResolver,
                         public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Other/UI_DataInstallLayer";
    static constexpr const char* kPackage = "resources-diff.zip";
    static constexpr const char* kRetryText = "通信エラーが発生しました。\nリトライしますか？";
    static constexpr float kTick = 0.1f;
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static DataInstallLayer* create();
    ~DataInstallLayer() override;
    void onEnter() override;

    void btnPressed(engine::Object* sender, unsigned int event);
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void onHttpLoginRequestCompleted(engine::Object* response);
    void onSuccess(CacheManagerResult result, const char* name) override;
    // Only stores the percent: the display tick shows it.
    void onProgress(int percent) override { m_progress.store(percent); }
    void onError(CacheManager::ErrorCode code, CacheManagerResult result) override;
    void updateInstall(float dt);
    void showFinishDlg();
    void closeFinishDlgCallback(int button);
    void dialogCallback(int button);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    engine::Node* getGauge() const { return m_installGage; }
    engine::Node* getRate() const { return m_installRate; }
    engine::Node* getButton() const { return m_btn; }
    int getProgress() const { return m_progress.load(); }
    bool isTicking() const { return m_ticking; }

private:
    void startLogin();
    void startTick();
    void stopTick();
    void show(int percent);

    engine::Node* m_installGage = nullptr;
    engine::Node* m_installRate = nullptr;
    engine::Node* m_btn = nullptr;
    std::atomic<int> m_progress{0};
    bool m_ticking = false;
};

class DataInstallLayerLoader : public LayerLoaderOf<DataInstallLayerLoader, DataInstallLayer> {};

}  // namespace N_UI
