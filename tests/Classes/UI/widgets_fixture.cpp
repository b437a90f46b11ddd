/*
 * Gives each widget test freshly reset engine singletons, resources on disk and a panel read from
 * a layout. SetUp clears the shared state, sizes the view, writes the font and pictures, sets the
 * search path, then starts sound and stages a scene; TearDown clears the shared state again.
 * readPanel registers the loaders, and the panel stores the children it knows by name as the
 * layout is read. The reset has to come first, because it destroys the FileUtils instance that
 * SetUp then configures.
 */
#include "widgets_fixture.h"

#include <cstring>

#include "UI/GaugeSpriteLoader.h"
#include "UI/SoundManager.h"
#include "UI/WidgetLoaders.h"
#include "audio/Audio.h"
#include "audio/AudioLog.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/AnimationCache.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutLayerLoader.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/device/HttpClient.h"
#include "services/AssetDownLoader.h"
#include "services/HttpManager.h"

using namespace engine;

namespace {

// Lets the layout reader build a WidgetPanel as a root; creation ignores the parent and the
// reader, since the panel needs neither.
class WidgetPanelLoader : public LayoutLayerLoader {
public:
    static WidgetPanelLoader* loader() {
        auto* l = new WidgetPanelLoader();
        l->autorelease();
        return l;
    }

protected:
    Node* createCCNode(Node*, LayoutReader*) override { return WidgetPanel::create(); }
};

void resetAll() {
    // The host scene's home screen opens a session, which keeps the server address it began with,
    // and sends requests whose answers (failures, with no server here) would reach a later test's
    // screens: both go, undelivered.
    engine::HttpClient::destroyInstance();
    HttpManager::destroyInstance();
    // The download driver the host scene asks for keeps the package folder of the test that made it.
    AssetDownLoader::destroyInstance();
    SoundManager::releaseInstance();
    UserDefault::purgeSharedUserDefault();
    Director::getInstance()->reset();
    AnimationCache::purgeSharedAnimationCache();
    SpriteFrameCache::purgeSharedSpriteFrameCache();
    TextureCache::purgeSharedTextureCache();
    BMFontConfiguration::purgeCache();
    AutoreleasePool::current()->drain();
    FileUtils::destroyInstance();
    // The sum is shared by all gauges, so a leftover 0.5 would make the next test's gauges render
    // half a second early.
    N_UI::GaugeSprite::setSharedSeconds(0);
}


}  // namespace

WidgetPanel* WidgetPanel::create() {
    auto* p = new WidgetPanel();
    p->init();
    p->autorelease();
    return p;
}

// Gives up the references held through binding; a field whose name the layout never offered is
// still null here.
WidgetPanel::~WidgetPanel() {
    safeRelease(labFit);
    safeRelease(labPlain);
    safeRelease(labNoShadow);
    safeRelease(btnOk);
    safeRelease(btnKeep);
    safeRelease(gauge);
}

// Accepts only names offered for this panel itself. The comma operator drops what bind yields, so
// a known name reports true whatever bind made of the node.
bool WidgetPanel::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    const char* path = "tests/Classes/UI/WidgetPanel";
    if (strcmp(name, "labFit") == 0) return LayoutMemberBinding::bind(labFit, node, path, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "labPlain") == 0) return LayoutMemberBinding::bind(labPlain, node, path, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "labNoShadow") == 0)
        return LayoutMemberBinding::bind(labNoShadow, node, path, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "btnOk") == 0) return LayoutMemberBinding::bind(btnOk, node, path, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "btnKeep") == 0) return LayoutMemberBinding::bind(btnKeep, node, path, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "gauge") == 0) return LayoutMemberBinding::bind(gauge, node, path, __FUNCTION__, __LINE__), true;
    return false;
}

void WidgetsTest::SetUp() {
    resetAll();
    // Frame and design size are both 2:3, so show-all scales by exactly 2 and leaves no borders.
    director()->setFrameSize(640, 960);
    director()->getOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    testsupport::writeBitmapFont(dir.path() + N_UI::ControlButton::kTitleBMFont);
    testsupport::writeBlankPng(dir.path() + "btn.png", 40, 20);
    testsupport::writeBlankPng(dir.path() + "bar.png", 100, 20);
    FileUtils::getInstance()->setSearchPaths({testsupport::builtPath("layouts/Classes/UI/"), dir.path()});
    // The sink captures this fixture, so it must be removed before the fixture dies.
    Log::setSink([this](const std::string& line) { logs.push_back(line); });
    // Presses play effects: every test has the sound manager.
    startSound();
    scene = stage();
}

// The sink and the pinned clock outlast the reset, so lines logged while the singletons go down
// still reach logs.
void WidgetsTest::TearDown() {
    resetAll();
    Log::setSink({});
    m_clock.reset();
}

// The step passes zero seconds but still drains the autorelease pool. A second call does not
// update the scene member, so the caller must keep the result.
Scene* WidgetsTest::stage() {
    Scene* s = Scene::create();
    director()->runWithScene(s);
    director()->mainLoop(0);
    return s;
}

// Returns null, with nothing staged, when the root is not a WidgetPanel.
WidgetPanel* WidgetsTest::readPanel(const char* name) {
    LayoutNodeLoaderLibrary* library = LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    N_UI::registerWidgetLoaders(library);
    library->registerCCNodeLoader("GaugeSprite", N_UI::GaugeSpriteLoader::loader());
    library->registerCCNodeLoader("WidgetPanel", WidgetPanelLoader::loader());
    auto* reader = new LayoutReader(library);
    Node* root = reader->readNodeGraphFromFile(name);
    reader->release();
    auto* panel = dynamic_cast<WidgetPanel*>(root);
    if (panel) scene->addChild(panel);
    return panel;
}

// Needs the search path already set, since the cue files go into the temporary folder.
void WidgetsTest::startSound() {
    m_clock = std::make_unique<testsupport::ScopedClock>(1400000000);
    FileUtils::getInstance()->setWritablePath(m_writable.path());
    for (const char* name : {"vosk.acf", "vosk_bgm.acb", "vosk_se.acb"})
        testsupport::writeFile(dir.path() + name, std::string("image of ") + name);
    audio::startSoundOutput();
    SoundManager::getInstance();
    // Drops what start-up logged, so effectCues counts from here.
    audio::AudioLog::clearLogs();
}

std::vector<int> WidgetsTest::effectCues() {
    std::vector<int> cues;
    for (const audio::PlayerEvent& e : audio::AudioLog::started())
        if (e.cueSheet == "vosk_se.acb") cues.push_back(e.cueId);
    return cues;
}

bool WidgetsTest::logged(const std::string& part) const {
    for (const auto& l : logs)
        if (l.find(part) != std::string::npos) return true;
    return false;
}
