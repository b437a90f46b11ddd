#pragma once
// The stage of the screen-layer tests: a fresh director with a running scene, the packaged
// assets and this folder's compiled layouts on the search path, the texture-atlas manager, the
// stand-in server on demand, and frame stepping that counts frames exactly.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UI/AnimDataLayer.h"
#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/scene/Scene.h"
#include "services/ControllerBase.h"
#include "support/ServerTest.h"

namespace layerstest {

// A screen that notes in which frame each reply arrived and was delivered, and keeps the
// delivered replies (it owns the reference delivery hands it).
class Screen : public N_UI::DataLayer {
public:
    static Screen* create();
    ~Screen() override;
    void onNetworkLayerCompleted(engine::Object* reply) override;
    void onNetworkLayerCompleted2(engine::Object* reply) override;
    void onControllerCompleted(engine::Object* reply) override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void pressed(int tag) override;
    // Touches that reach the screen itself (it takes them when touch-enabled).
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    int touches = 0;

    std::vector<unsigned int> arrivedAt;
    std::vector<unsigned int> deliveredAt;
    // Each delivery: "dictionary", "answer" (the session's answer record), "null" or "other".
    std::vector<std::string> kinds;
    std::vector<engine::Object*> replies;  // retained; answer records are let go at once
    std::vector<int> pressedTags;
    int prevPressedCalls = 0;
};

// A controller with the request roads the tests need, built the way feature controllers are.
class Controller : public ControllerBase {
public:
    static Controller* create(const std::string& tag = "TEST_1");

    // {"func": "unit/list", "params": {"id": "7"}} through the controller; the screen gets a result
    // dictionary {"result": "OK", "tag": tag, "data": the answer's data}.
    bool fetch(engine::Object* target, engine::SEL_CallFuncO callback);
    // The same with the parameters given.
    bool send(engine::Object* target, engine::SEL_CallFuncO callback, engine::Dictionary* params);
    // Sends nothing.
    bool refuse(engine::Object* target, engine::SEL_CallFuncO callback);
    // The request goes out with the screen itself as the session's target (the answer record is
    // its reply); under the controller's tag, on the multi road when the tag has "MULTI_".
    bool direct(engine::Object* target, engine::SEL_CallFuncO callback, engine::Dictionary* params);
    void onCompleted(engine::Object* answer);

    std::string func = "unit/list";

private:
    explicit Controller(const std::string& tag) : m_ownTag(tag) {}
    std::string m_ownTag;
};

// The parameter dictionary {name: value...}.
engine::Dictionary* params(std::vector<std::pair<std::string, std::string>> values);

class LayersTest : public testsupport::ServerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Scene* running() const { return m_scene; }
    unsigned int frame() const;
    void step(int frames = 1);
    // Steps single frames, each once the answers on the wire are in, until cond holds; false only
    // when the wait limit passed.
    bool stepUntil(const std::function<bool()>& cond);
    // A host scene as the running scene's child, with a layer area holding `screen`.
    N_UI::BaseScene* hostWith(N_UI::DataLayer* screen);
    // The scene the director switches to at the next frame (a transition's own scene inside it).
    static engine::Scene* nextScene();
    // The server's requests to that path.
    std::vector<standin::ReceivedRequest> requestsTo(const std::string& path) const;

    // Reads a compiled layout of this folder with the screen loaders registered; the sheets it
    // loaded go to the screen's count.
    N_UI::DataLayer* readScreen(const char* layout);
    // A property-list sprite sheet over a blank picture, frames of 8 x 8 side by side.
    void writeSheet(const std::string& plist, const std::string& png, const std::vector<std::string>& frames);

    bool logged(const std::string& part) const;
    std::vector<std::string> m_logs;

private:
    engine::Scene* m_scene = nullptr;
};

}  // namespace layerstest

namespace layerstest {

// An animated screen as the game's screens are written: it binds "bgScreen" and "bgGradie" by
// kind and plays a timeline "Own" of its own; it notes each timeline end with isTransAnim() as
// it stands after the base handling.
class AnimScreen : public N_UI::AnimDataLayer, public engine::LayoutMemberVariableAssigner {
public:
    static AnimScreen* create();
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    engine::Node* bgScreen() const { return m_bgScreen; }
    engine::Node* bgGradie() const { return m_bgGradie; }

    std::vector<std::string> ended;
    std::vector<bool> transAfterBase;
};

}  // namespace layerstest
