/*
 * Shows a short spark where the screen is tapped, using nodes kept in a static ring. showTapPoint
 * loads the layout until the ring holds kCacheSize nodes, then reuses them in turn. A spark leaves
 * the scene through its timeline's playEnd callback, while the ring's reference keeps the node for
 * the next use. sIsVisible is one gate for all sparks: it shuts when one is shown and opens in
 * endWait or when a pointer leaves the scene.
 */
#include "UI/Pointer.h"

#include <cstring>

#include "UI/PointerLoader.h"
#include "engine/base/Array.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace N_UI {

namespace {
engine::LayoutNodeLoader* pointerLoader() { return PointerLoader::loader(); }
}  // namespace

engine::Array* Pointer::sCache = nullptr;
int Pointer::sNextPointer = 0;
bool Pointer::sIsVisible = false;

const char* const Pointer::kClassName[] = {"Pointer"};
const LoadFunc Pointer::kLoadFunc[] = {pointerLoader};
const LoaderInfo Pointer::kLoaderInfo = {1, Pointer::kClassName, Pointer::kLoadFunc, true, true};

Pointer* Pointer::create() {
    auto* p = new Pointer();
    p->init();
    p->autorelease();
    return p;
}

Pointer::~Pointer() { engine::safeRelease(m_particle); }

void Pointer::showTapPoint(const engine::Point& point) {
    // Taps that arrive while the gate is shut are dropped, not queued.
    if (sIsVisible) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    // Not autoreleased, so the array outlasts this call; clearPointerCache empties it but keeps
    // the array itself.
    if (!sCache) sCache = new engine::Array();

    Pointer* node = nullptr;
    if (sCache->count() < kCacheSize) {
        node = dynamic_cast<Pointer*>(loadCCB2(kLoaderInfo));
        // Without its layout there is no spark to show.
        if (!node) return;
        node->setAnchorPoint(engine::Point(0.5f, 0.5f));
        sCache->addObject(node);
    } else {
        // The index moved on with each node added and wrapped to 0 as the ring filled, so it
        // points at the node shown longest ago.
        node = static_cast<Pointer*>(sCache->objectAtIndex(static_cast<unsigned int>(sNextPointer)));
        // The slot's previous spark still plays: this one is dropped.
        if (node->getParent()) return;
        // This node has been shown before, so its particles must be started afresh.
        if (node->m_particle) node->m_particle->resetSystem();
    }

    node->setPosition(point);
    scene->addChild(node);
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(node->getUserObject()))
        manager->runAnimationsForSequenceNamed("spark");

    // Wraps after the last slot: from kCacheSize - 1 it returns to 0. The early returns above
    // leave the index where it was.
    sNextPointer = sNextPointer + 1 > static_cast<int>(kCacheSize) - 1 ? 0 : sNextPointer + 1;
    sIsVisible = true;
    node->scheduleOnce(schedule_selector(Pointer::endWait), kGateSeconds);
}

void Pointer::clearPointerCache() {
    if (sCache) sCache->removeAllObjects();
    // The ring fills from slot 0 again, and the index has to stay in step with it.
    sNextPointer = 0;
}

// Only detaches the node. showTapPoint takes a missing parent as the sign that the slot is free.
void Pointer::playEnd(engine::Node*) { removeFromParent(); }

void Pointer::endWait(float) { sIsVisible = false; }

void Pointer::onEnter() {
    DataLayer::onEnter();
    setKeypadEnabled(false);
}

void Pointer::onExit() {
    // If the spark goes, say with its scene, before endWait has fired, the gate would otherwise
    // stay shut and block later taps.
    sIsVisible = false;
    DataLayer::onExit();
}

bool Pointer::onAssignCCBMemberVariable(engine::Object* target, const char* memberVariableName, engine::Node* node) {
    if (target != this || !memberVariableName || std::strcmp(memberVariableName, "particle") != 0) return false;
    engine::LayoutMemberBinding::bind(m_particle, node, "jni/../../Classes/UI/UI_Pointer", "onAssignCCBMemberVariable", 111);
    return true;
}

engine::SEL_MenuHandler Pointer::onResolveCCBCCMenuItemSelector(engine::Object*, const char*) { return nullptr; }

engine::SEL_CCControlHandler Pointer::onResolveCCBCCControlSelector(engine::Object*, const char*) { return nullptr; }

// Links the name "playEnd" in the layout's timeline to the method that takes the spark off the
// scene; other names resolve to nothing.
engine::SEL_CallFuncN Pointer::onResolveCCBCCCallFuncSelector(engine::Object* target, const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "playEnd") == 0)
        return callfuncN_selector(Pointer::playEnd);
    return nullptr;
}

}  // namespace N_UI
