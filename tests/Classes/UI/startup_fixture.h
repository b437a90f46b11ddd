#pragma once
// The start-up scenes' stage: the host-scene stage with the database, a few units, story tips
// and the tutorial's download units, the download state at 0, a known random source, and the
// stand-in server on demand.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "host_scene_fixture.h"
#include "server/StandinServer.h"

namespace N_UI {
class NetworkDialog;
}

// Always 0: Fisher-Yates then exchanges each element with the first.
class ZeroRandom : public engine::RandomSource {
public:
    long next() override { return 0; }
};

class StartupTest : public HostSceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The tutorial model's progress ("finish" "0" or "1").
    void setTutorial(int checkPoint, bool finished);
    void setState(int state);
    // Runs scene (or replaces the running one) and steps a frame.
    void show(engine::Scene* scene);
    // The running scene's first layer as T (after a transition has ended).
    template <class T>
    T* top() {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<T*>(scene->getChildren()->objectAtIndex(0));
    }
    // Steps until the running scene's first layer is a T.
    template <class T>
    T* stepUntilTop(int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            if (T* t = top<T>()) return t;
            frames(1);
        }
        return top<T>();
    }
    std::vector<N_UI::NetworkDialog*> dialogs();
    std::string dialogText(N_UI::NetworkDialog* dialog);
    // Presses the dialog's OK button.
    void pressOk(N_UI::NetworkDialog* dialog);

    // The stand-in server, its key beside the settings, the session pointed at it.
    void startServer();
    // The stand-in server and a returning player on this device: the tutorial finished, the user id
    // the server's account has.
    void startReturningPlayer();
    // Real-time frames until cond holds; false only when the wait limit passed.
    bool pumpUntil(const std::function<bool()>& cond);
    std::vector<std::string> funcs() const;

    ZeroRandom random;
    std::unique_ptr<standin::StandinServer> server;
};
