/*
 * Gives a screen its slide transitions, back-key routing, texture-sheet counting and access to the
 * host scene. A transition sets m_inTrans, runs a move and ends in a callback that reports to the
 * host; the back key is ignored meanwhile if a host exists. Sheets registered through
 * setLoadedAtlas() are given back in the destructor. Requests such as pushing a layer or changing
 * the background are passed to the host, and are logged and dropped when there is none.
 */
#include "UI/DataLayer.h"

#include "UI/Dialog.h"
#include "UI/QZTextureAtlasMgr.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"

namespace N_UI {

namespace {

// The text names the request in the log. Callers have to test the result, which is null without a
// host.
BaseScene* host(const char* what) {
    BaseScene* scene = BaseScene::get();
    if (!scene) engine::log("DataLayer: %s without a host scene", what);
    return scene;
}

float windowWidth() { return engine::Director::getInstance()->getWinSize().width; }

}  // namespace

DataLayer::~DataLayer() {
    if (m_loadedSheets.empty()) return;
    QZTextureAtlasMgr* atlases = QZTextureAtlasMgr::get();
    // One removal for each registration: a sheet passed in two setLoadedAtlas() calls is listed
    // twice and removed twice.
    for (const std::string& sheet : m_loadedSheets)
        if (atlases) atlases->remove(sheet.c_str());
    // Runs after the removals, because a texture still referenced by an atlas does not count as
    // unused.
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void DataLayer::onEnter() {
    NetworkLayer::onEnter();
    setKeypadEnabled(true);
}

void DataLayer::onExit() {
    // Not cleared again in onEnter(), so setScaleFactor() also asks isRunning() to tell a layer
    // that came back from one that is gone.
    m_leftStage = true;
    NetworkLayer::onExit();
}

// ---- transitions -------------------------------------------------------------------------------

void DataLayer::enterTransStarted() {
    // The layer starts one window width to the right and moves left by the same amount: in a
    // window 320 wide, from x 320 to 0.
    m_inTrans = true;
    float width = windowWidth();
    setPosition(engine::Point(width, 0));
    runAction(engine::Sequence::create(engine::MoveBy::create(BaseScene::kTransTime, engine::Point(-width, 0)),
                                       engine::CallFunc::create(this, callfunc_selector(DataLayer::enterTransFinished)),
                                       nullptr));
}

void DataLayer::enterTransFinished() {
    // The flag is cleared after the host call, so the back key stays blocked while the host
    // finishes the transition.
    if (BaseScene* scene = host("finishEnterTrans")) scene->finishEnterTrans();
    m_inTrans = false;
}

void DataLayer::exitTransStarted() {
    m_inTrans = true;
    runAction(engine::Sequence::create(engine::MoveBy::create(BaseScene::kTransTime, engine::Point(windowWidth(), 0)),
                                       engine::CallFunc::create(this, callfunc_selector(DataLayer::exitTransFinished)),
                                       nullptr));
}

void DataLayer::exitTransFinished() {
    // Cleared before the host is told, so this method touches no member after that call.
    m_inTrans = false;
    if (BaseScene* scene = host("finishExitTrans")) scene->finishExitTrans();
}

// ---- back key ----------------------------------------------------------------------------------

void DataLayer::keyBackClicked() {
    // The key is dropped while loading. Otherwise an open dialog takes it before the screen does;
    // if the top one is neither a Dialog nor a DataLayer, or there is no host, the screen's own
    // keyBackClickedView() handles it.
    if (getLoading()) return;
    if (BaseScene* scene = BaseScene::get()) {
        if (m_inTrans) return;
        if (scene->isShowDialog()) {
            // Shown as a dialog itself: the screen under it passes the key on, once.
            if (getParent() && getParent() == scene->getDialogHolder()) return;
            // The newest dialog hears it.
            engine::Object* dialog = scene->getTopModalDlg();
            if (auto* d = dynamic_cast<Dialog*>(dialog)) {
                d->keyBackClickedDlg();
                return;
            }
            if (auto* d = dynamic_cast<DataLayer*>(dialog)) {
                d->keyBackClickedDlg();
                return;
            }
        }
    }
    keyBackClickedView();
}

// ---- sheets and the host scene -----------------------------------------------------------------

void DataLayer::setLoadedAtlas(const std::set<std::string>& sheets) {
    QZTextureAtlasMgr* atlases = QZTextureAtlasMgr::get();
    if (!atlases && !sheets.empty()) engine::log("DataLayer: no texture-atlas manager to count the sheets");
    for (const std::string& sheet : sheets) {
        // The sheet is listed even when there is no manager to count it.
        m_loadedSheets.push_back(sheet);
        if (atlases) atlases->addNoLoad(sheet.c_str());
    }
}

void DataLayer::shield(bool on) {
    // The layer's own keypad input is switched even when there is no host; turning the shield off
    // enables it again.
    setKeypadEnabled(!on);
    if (BaseScene* scene = host("shield")) scene->shield(on);
}

// The early return applies only to a layer that has left the stage and is not running, so one that
// has not entered yet can still set the factor.
void DataLayer::setScaleFactor(float factor) const {
    // A handler that replaced its own screen ("set it back to 1" after building the next one at
    // 2) runs on after an exit that ended at once: the next screen has entered with its own factor.
    if (m_leftStage && !isRunning()) return;
    if (BaseScene* scene = host("setScaleFactor")) scene->setScaleFactor(factor);
}

// This and the next three methods hand the layer stack change to the host unchanged; without a
// host the given layer is not shown.
void DataLayer::pushLayer(DataLayer* layer, bool header, bool footer) {
    if (BaseScene* scene = host("pushLayer")) scene->pushLayer(layer, header, footer);
}

void DataLayer::popLayer(bool header, bool footer) {
    if (BaseScene* scene = host("popLayer")) scene->popLayer(header, footer);
}

void DataLayer::replaceLayer(DataLayer* layer, bool header, bool footer) {
    if (BaseScene* scene = host("replaceLayer")) scene->replaceLayer(layer, header, footer);
}

void DataLayer::replaceAllLayers(DataLayer* layer, bool header, bool footer) {
    if (BaseScene* scene = host("replaceAllLayers")) scene->replaceAllLayers(layer, header, footer);
}

void DataLayer::setBgPict(EBG kind, int number) {
    if (BaseScene* scene = host("setBgPict")) scene->changeBgPict(kind, number);
}

}  // namespace N_UI
