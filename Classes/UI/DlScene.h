#pragma once
// The common base of the two download screens: a gauge, the count of finished packages, and a
// carousel of unit cards with story tips that moves by itself every 7 s and can be swiped. It
// turns the download state's errors into retry, time-out, update and device-clock dialogs and
// opens the maintenance screen; the subclasses decide when to go on and where (replaceScene).
#include <vector>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class Array;
class LabelTTF;
class Sprite;
}  // namespace engine

class QZPanGestureRecognizer;

namespace N_UI {

class DlInfo;
class GaugeSprite;

// Shuffles in place with the engine's random source (from the end); returns the array.
engine::Array* shuffleCCArray(engine::Array* array);

class DlScene : public DataLayer, public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "jni/../../Classes/UI/UI_DlScene";
    static constexpr float kMoveSpeed = 0.2f;
    static constexpr float kMoveInterval = 7.0f;
    // Seconds without a word from the chain after which the download counts as stalled.
    static constexpr float kDownloadTimeout = 60.0f;
    // The message of the server error state (code 109999), as the title scene shows it.
    static constexpr const char* kServerErrorText = "運営までお問い合わせください。\nエラーコード:109999";

    DlScene();
    ~DlScene() override;
    static DlScene* create();
    // Content scale 2 on frames wider than 320 pixels, else 1; frame interval 1/60 s.
    static void setSceneScaleFacter();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void onError(CacheManager::ErrorCode code, CacheManagerResult result) override;
    void onProgress(int percent) override;
    void onSuccess(CacheManagerResult result, const char* text) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    virtual void replaceScene() {}
    virtual void updateProgressString(int done, int total);
    virtual void dialogCallback(int button);

    // True when it acted on the download state (or one of its dialogs is up already).
    bool checkErrorStatus();
    void retry();
    void restart(float dt);
    void sendStartScene(int button);
    void updateAppCallback(int button);

    void startDownloadTimer();
    void cancelDownloadTimer();
    void onTimeout(float dt);

    void createBannerPointMarker();
    void setMark(int index) const;
    void moveCharInfo(int direction);
    void infoMoveEnd();
    void autoScroll(float dt);
    void didPan(engine::Object* pan);

    // The unit records the cards show (retained).
    void setUnitList(engine::Array* units);
    engine::Array* getUnitList() const { return m_unitList; }
    engine::Array* getTips() const { return m_tips; }
    GaugeSprite* getGauge() const { return m_dlImage; }
    engine::LabelTTF* getAdvance() const { return m_advance; }
    engine::Node* getCharInfos() const { return m_charInfos; }
    engine::Node* getHolder(int i) const { return i == 0 ? m_charInfo0 : i == 1 ? m_charInfo1 : m_charInfo2; }
    engine::Node* getBody() const { return m_body; }
    engine::Node* getMarkerNode() const { return m_markerNode; }
    QZPanGestureRecognizer* getRecognizer() const { return m_pan; }
    DlInfo* cardAt(int i) const;
    int cardCount() const { return static_cast<int>(m_cards.size()); }
    int getCurrentIndex() const { return m_currentIndex; }
    int getLitMark() const { return m_litMark; }
    int getRetryCount() const { return m_retryCount; }
    bool isDialogOpen() const { return m_dialogOpen; }
    int getCounter() const { return m_counter; }

protected:
    // Runs the dialog at content scale 2 and puts the earlier factor back.
    bool actOnState();

    engine::Array* m_unitList = nullptr;
    engine::LabelTTF* m_advance = nullptr;
    GaugeSprite* m_dlImage = nullptr;
    int m_counter = 0;
    engine::Node* m_charInfos = nullptr;
    std::vector<DlInfo*> m_cards;
    engine::Node* m_markerNode = nullptr;
    engine::Node* m_body = nullptr;
    engine::Node* m_charInfo0 = nullptr;
    engine::Node* m_charInfo1 = nullptr;
    engine::Node* m_charInfo2 = nullptr;
    std::vector<engine::Sprite*> m_marks;
    int m_currentIndex = 1;
    QZPanGestureRecognizer* m_pan = nullptr;
    engine::Array* m_tips = nullptr;
    int m_nextTip = 0;
    int m_lastDone = 0;
    int m_retryCount = 0;
    bool m_dialogOpen = false;
    mutable int m_litMark = -1;

private:
    void releaseCards();
};

class DlSceneLoader : public LayerLoaderOf<DlSceneLoader, DlScene> {};

}  // namespace N_UI
