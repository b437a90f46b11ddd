#include "debug/StoryTest.h"

#include <cstdio>

#include "UI/LayerLoaderOf.h"
#include "UI/Quest/QuestStory.h"
#include "UI/Tutorial/TutorialStory.h"
#include "UI/SoundManager.h"
#include "debug/DebugWidgets.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"

using namespace engine;

Scene* StoryTest::scene() {
    Scene* scene = Scene::create();
    if (StoryTest* layer = create()) scene->addChild(layer);
    return scene;
}

StoryTest* StoryTest::create() { return N_UI::createNode<StoryTest>(); }

bool StoryTest::init() {
    if (!Layer::init()) return false;
    debugscene::addUiFrames();
    const Size visible = Director::getInstance()->getVisibleSize();
    EditBox* box = debugscene::numberBox(Size(96, 32), 4, "StoryID", kBoxTag, this);
    if (!box) return false;
    box->setPosition(Point(0, visible.height - 20));
    addChild(box);
    SoundManager::getInstance()->stopBgm(0);

    struct Item {
        const char* text;
        SEL_MenuHandler selector;
        float y;
    };
    const Item items[] = {{"STORY", menu_selector(StoryTest::runStory), 200},
                          {"TUTORIAL", menu_selector(StoryTest::runTutorialStory), 100},
                          {"PVP", menu_selector(StoryTest::runColosseumStory), 0}};
    Menu* menu = Menu::create();
    for (const Item& entry : items) {
        Node* label = LabelBMFont::create(entry.text, "alphanum_01_gy_arialbk.fnt");
        // Without the font the item keeps a plain label, so the test stays usable.
        if (!label) label = LabelTTF::create(entry.text, "Helvetica", 24);
        MenuItemSprite* item = MenuItemSprite::create(label, nullptr, this, entry.selector);
        item->setPosition(Point(-50, entry.y));
        menu->addChild(item);
    }
    addChild(menu);
    return true;
}

void StoryTest::showQuestStory(const char* file, bool withData) {
    auto* story = dynamic_cast<N_UI::QuestStory*>(N_UI::QuestStory::loadStoryCCB(file));
    if (!story) return;
    story->setEndAction(callfunc_selector(StoryTest::onCompletedStory), this, true);
    if (withData) {
        Dictionary* data = Dictionary::create();
        data->setObject(String::create("0"), "stage_id");
        data->setObject(String::create("0"), "area_id");
        data->setObject(String::create("0"), "progress");
        story->load(data, nullptr);
    }
    story->setTag(kStoryTag);
    story->setAnchorPoint(Point(0, 0));
    addChild(story);
}

void StoryTest::runStory(Object*) {
    char file[32];
    std::snprintf(file, sizeof file, "story_%04d.ccbi", m_storyNo);
    showQuestStory(file, true);
}

void StoryTest::runColosseumStory(Object*) { showQuestStory("story_pvp.ccbi", false); }

void StoryTest::runTutorialStory(Object*) {
    char file[40];
    std::snprintf(file, sizeof file, "TutorialStory_%04d.ccbi", m_storyNo);
    N_UI::TutorialStory* story = N_UI::TutorialStory::loadStoryCCB(file);
    if (!story) return;
    // The tutorial player's own end handling applies; this scene does not remove it.
    story->setAnchorPoint(Point(0, 0));
    story->setTag(kStoryTag);
    addChild(story);
}

void StoryTest::onCompletedStory() {
    if (auto* box = dynamic_cast<EditBox*>(getChildByTag(kBoxTag))) box->setText("");
    if (Node* story = getChildByTag(kStoryTag)) {
        // The story calls this from its own handlers: keep it alive until the frame is over.
        story->retain();
        story->autorelease();
        removeChild(story, true);
    }
}

void StoryTest::editBoxReturn(EditBox* box) { m_storyNo = debugscene::leadingInt(box->getText()); }
