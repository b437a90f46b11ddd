/*
 * Fills a label with the stage name, waits for a touch, and goes on to the story when the server
 * has answered. The layout's members have to be bound before load runs, since the text is written
 * straight into the label. Touch is switched on in onEnter and off again in onControllerCompleted,
 * which putData leads to.
 */
#include "UI/Tutorial/TutoFirstClearLayer.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/SoundManager.h"
#include "UI/Tutorial/TutorialStory.h"
#include "controller/TutorialController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"

namespace N_UI {

const char* const TutoFirstClearLayer::kClassName[] = {"TutoFirstClearLayer"};
const LoadFunc TutoFirstClearLayer::kLoadFunc[] = {&loaderFunc<TutoFirstClearLayerLoader>};
const LoaderInfo TutoFirstClearLayer::kLoaderInfo = {1, TutoFirstClearLayer::kClassName,
                                                     TutoFirstClearLayer::kLoadFunc, true, true};

TutoFirstClearLayer* TutoFirstClearLayer::create() { return createNode<TutoFirstClearLayer>(); }

// The controller starts with one reference, owned by this layer and given back in the destructor.
TutoFirstClearLayer::TutoFirstClearLayer() : m_tutorial(new TutorialController()) {}

TutoFirstClearLayer::~TutoFirstClearLayer() {
    engine::safeRelease(m_stageName);
    engine::safeRelease(m_tutorial);
}

bool TutoFirstClearLayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    if (std::strcmp(name, "stageName") == 0)
        return engine::LayoutMemberBinding::bind(m_stageName, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "bgScreen") == 0) {
        engine::LayerColor* back = nullptr;
        engine::LayoutMemberBinding::bind(back, node, kSourcePath, __FUNCTION__, __LINE__);
        // The new node is bound before the old one is released, so the same node assigned twice
        // does not lose its last reference in between.
        engine::safeRelease(m_bgScreen);
        m_bgScreen = back;
        return true;
    }
    return false;
}

void TutoFirstClearLayer::load(engine::Dictionary* record, const LoaderInfo2*) {
    // Without a label or a record the layout's own text stays.
    if (m_stageName && record) m_stageName->setString(RowValue::text(record, "stage_name").c_str());
}

void TutoFirstClearLayer::onEnter() {
    AnimDataLayer::onEnter();
    setTouchEnabled(true);
}

void TutoFirstClearLayer::ccTouchesEnded(engine::Set*, engine::Event*) {
    SoundManager::getInstance()->playSe(2);
    engine::Dictionary* params = engine::Dictionary::create();
    // The values go as strings, the numbers included.
    params->setObject(engine::String::create("5"), "checkpoint");
    params->setObject(engine::String::create("1"), "finished");
    params->setObject(engine::String::create("force"), "reset");
    // putData ends the loading animation itself when the request is not sent.
    putData(m_tutorial, &TutorialController::saveTutorialProgress, params);
}

void TutoFirstClearLayer::onControllerCompleted(engine::Object* result) {
    // Saved as finished: the save is not sent again, whether or not the story could be shown.
    setTouchEnabled(false);
    // A null answer starts the story too; an answer that did arrive carries a reference, which is
    // released afterwards.
    TutorialStory::play(5);
    if (result) result->release();
}

}  // namespace N_UI
