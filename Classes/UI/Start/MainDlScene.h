#pragma once
// The download screen of every start once the opening tutorial has begun: logs in again with
// itself as the download delegate, checks and fetches every resource package of the login
// answer, binds the archives, reloads the player's data through the nine feature controllers,
// then goes on to the tutorial, to the offer to resume an interrupted battle, or home.
#include "UI/DlScene.h"

namespace engine {
class Scene;
}

class ColosseumController;
class ControllerBase;
class QuestController;
class ResourceController;

namespace N_UI {

class MainDlScene : public DlScene {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr float kErrorPollInterval = 1.0f;

    MainDlScene();
    ~MainDlScene() override;
    static MainDlScene* create();
    // A new scene holding the screen from "DlScene.ccbi". Autoreleased.
    static engine::Scene* scene();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;
    void onControllerCompleted(engine::Object* result) override;
    void onSuccess(CacheManagerResult result, const char* text) override;
    void replaceScene() override;
    void dialogCallback(int button) override;

    using DataObject::load;
    // Starts the load of controller number index (mode 2).
    void load();
    // The resume dialog's answer: non-zero resumes the battle, zero reports it lost.
    void goBattle(int button);
    // Asks the server for the resource files to drop and deletes them; its answer leads on like
    // the loss report's. A request that cannot start shows the fatal-error dialog.
    void callDeleteResourceApi();
    void errorCheck(float dt);

    int getIndex() const { return m_index; }
    bool isResumeOffered() const { return m_resumeOffered; }
    int getArenaFlag() const { return m_arenaFlag; }
    int getStageId() const { return m_stageId; }
    engine::Array* getLoadedControllers() const { return m_loadedControllers; }
    ControllerBase* getCurrentController() const { return m_currentController; }

private:
    void finish();
    void armErrorPoll();
    void goHome();

    ResourceController* m_resourceController = nullptr;
    QuestController* m_questController = nullptr;
    ColosseumController* m_arenaController = nullptr;
    int m_arenaFlag = 0;
    int m_stageId = 0;
    bool m_resumeOffered = false;
    int m_index = 0;
    engine::Array* m_packages = nullptr;
    ControllerBase* m_currentController = nullptr;
    engine::Array* m_loadedControllers = nullptr;
};

class MainDlSceneLoader : public LayerLoaderOf<MainDlSceneLoader, MainDlScene> {};

}  // namespace N_UI
