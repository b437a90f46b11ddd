#include "UI/Other/OtherScene.h"

#include <cstring>

#include "UI/Other/OtherView.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/SoundManager.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;

namespace N_UI {

const char* const OtherScene::kClassName[] = {"OtherScene", "OtherView", "ShieldLayer"};
const LoadFunc OtherScene::kLoadFunc[] = {&loaderFunc<OtherSceneLoader>, &loaderFunc<OtherViewLoader>,
                                          &loaderFunc<ShieldLayerLoader>};
const LoaderInfo OtherScene::kLoaderInfo = {3, OtherScene::kClassName, OtherScene::kLoadFunc, true, true};

OtherScene* OtherScene::create() { return createNode<OtherScene>(); }

OtherScene::OtherScene() { setTag(kNodeTag); }

OtherScene::~OtherScene() {
    safeRelease(m_scrollView);
    if (m_atlasAdded) SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kAtlas);
}

bool OtherScene::init() {
    if (!AnimDataLayer::init()) return false;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAtlas);
    m_atlasAdded = true;
    return true;
}

OtherView* OtherScene::getView() const {
    return m_scrollView ? dynamic_cast<OtherView*>(m_scrollView->getContainer()) : nullptr;
}

bool OtherScene::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "scrollView") == 0)
        return LayoutMemberBinding::bind(m_scrollView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "bgGradie") == 0)
        return LayoutMemberBinding::bind(m_bgGradie, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler OtherScene::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "prevPressed") == 0) return cccontrol_selector(OtherScene::prevPressed);
    return nullptr;
}

void OtherScene::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(9), 1);
    SoundManager::getInstance()->playBgm(2, 0.0f, false);
    if (m_scrollView) {
        const float y = m_scrollView->getViewSize().height - m_scrollView->getContentSize().height;
        m_scrollView->setContentOffset(Point(m_scrollView->getContentOffset().x, y), false);
    }
}

void OtherScene::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
