#include "debug/UnitTest.h"

#include <cstdio>
#include <string>

#include "UI/SelectiveScroll.h"
#include "app/NativeCodeLauncher.h"
#include "debug/DebugDump.h"
#include "debug/DebugWidgets.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/EditBox.h"
#include "lib/SSImageList.h"
#include "lib/SSPlayer.h"
#include "lib/SSPlayerHelper.h"
#include "model/RowValue.h"
#include "model/StorageModel.h"

using namespace engine;

namespace {

const char* const kDir = "battle/sss/";
const char* const kRowFont = "/data/data/com.orvo.zelmora/files/rounded-mplus-1p-bold.ttf";

std::string motionFile(int motion, int chara) {
    const char* pattern = motion == 1   ? "unit_%04d_01_01_attack.ssba"
                          : motion == 3 ? "unit_%04d_01_03_walk.ssba"
                                        : "unit_%04d_01_02_stay.ssba";
    char name[64];
    std::snprintf(name, sizeof name, pattern, chara);
    return name;
}

}  // namespace

Scene* UnitTest::scene() {
    Scene* scene = Scene::create();
    if (UnitTest* layer = create()) scene->addChild(layer);
    return scene;
}

UnitTest* UnitTest::create() {
    auto* layer = new UnitTest();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

UnitTest::~UnitTest() {
    // The player goes with the children; drop it first so it never outlives its bytes.
    removeAllChildrenWithCleanup(true);
}

bool UnitTest::init() {
    if (!GestureLayer::init()) return false;
    NativeCodeLauncher::setStatusBarHidden(true);
    setTouchEnabled(true);
    setSwipeThreshold(10);
    setSwipeTime(500);
    setTapTime(250);
    setLongTapTime(1000);
    setDoubleTapTime(250);
    return true;
}

void UnitTest::onEnter() {
    GestureLayer::onEnter();
    Director* director = Director::getInstance();
    director->setContentScaleFactor(1);
    const Size visible = director->getVisibleSize();

    Scale9Sprite* back = Scale9Sprite::create("battle/ui/s9wnd_02.png", Rect(0, 0, 24, 24), Rect(8, 8, 8, 8));
    if (!back) back = Scale9Sprite::create();
    if (EditBox* box = EditBox::create(Size(visible.width * 0.3f, 25), back)) {
        box->setAnchorPoint(Point(0, 1));
        box->setPosition(Point(0, visible.height));
        box->setInputMode(kEditBoxInputModeNumeric);
        box->setMaxLength(4);
        box->setReturnType(kKeyboardReturnTypeDone);
        box->setPlaceHolder("CharaID");
        box->setDelegate(this);
        addChild(box);
    }

    m_scroll = SelectiveScroll::create();
    m_scroll->setAnchorPoint(Point(0, 0));
    m_scroll->setPosition(Point(0, 80));
    m_scroll->setBoundingEffectKind(0);
    m_scroll->setContentSize(Size(visible.width, visible.height - 100));
    m_scroll->setDelegate(this);
    m_scroll->clipToBounds(true);

    StorageModel model;
    Array* rows = model.query("m_unit");
    float lastY = -1;
    int placed = 0;
    for (int i = rows ? static_cast<int>(rows->count()) - 1 : -1; i >= 0; --i) {
        auto* row = dynamic_cast<Dictionary*>(rows->objectAtIndex(i));
        if (!row) continue;
        cclogDictionary(row, 0);
        if (!RowValue::has(row, "unit_id") || !RowValue::has(row, "chara_id") || !RowValue::has(row, "name")) continue;
        const int chara = RowValue::intOf(row, "chara_id");
        char stay[64];
        std::snprintf(stay, sizeof stay, "%sunit_%04d_01_02_stay.ssba", kDir, chara);
        FileUtils* files = FileUtils::getInstance();
        if (!files->isFileExist(files->fullPathForFilename(stay))) continue;
        char text[256];
        std::snprintf(text, sizeof text, "%03d %03d %s", RowValue::intOf(row, "unit_id"), chara,
                      RowValue::text(row, "name").c_str());
        LabelTTF* label = LabelTTF::create(text, kRowFont, 20);
        label->setAnchorPoint(Point(0, 0));
        lastY = 30 + 31.0f * placed++;
        label->setPosition(Point(0, lastY));
        label->setTag(chara);
        m_scroll->getScrollLayer()->addChild(label);
    }
    m_scroll->setScrollSize(Size(visible.width, placed ? lastY + 30 : 0));
    m_scroll->scrollToTop();
    addChild(m_scroll);
}

SSPlayer* UnitTest::player() { return dynamic_cast<SSPlayer*>(getChildByTag(kPlayerTag)); }

void UnitTest::viewSS(int chara) {
    const std::string file = motionFile(m_motion, chara);
    if (SSPlayer* current = player()) {
        if (std::unique_ptr<SSData> data = SSPlayerHelper::loadFile(file, kDir)) {
            if (SSImageList* images = SSImageList::create(data.get(), kDir)) {
                current->unscheduleUpdate();
                current->setAnimation(data.get(), images, 0);
                m_data = std::move(data);
            }
        }
    } else {
        std::unique_ptr<SSData> data;
        SSPlayer* created = nullptr;
        SSImageList* images = nullptr;
        if (SSPlayerHelper::createFromFile(data, created, images, file, kDir) && created) {
            m_data = std::move(data);
            const Size visible = Director::getInstance()->getVisibleSize();
            created->setAnchorPoint(Point(0.5f, 0));
            created->setScale(m_scale);
            created->setPosition(Point(visible.width * 0.25f, 16));
            addChild(created, kPlayerTag, kPlayerTag);
        }
    }
    m_chara = chara;
}

void UnitTest::onSwipe(int direction, float, float) {
    if (direction == kSwipeLeft)
        --m_motion;
    else if (direction == kSwipeRight)
        ++m_motion;
    else
        return;
    if (m_motion > 3) m_motion = 1;
    if (m_motion < 1) m_motion = 3;
    if (m_chara > 0) viewSS(m_chara);
}

void UnitTest::onDoubleTap(const Point&) {
    SSPlayer* current = player();
    if (!current) return;
    m_scale = m_scale < 0.5f ? 0.5f : m_scale < 1.0f ? 1.0f : 0.375f;
    current->setScale(m_scale);
}

bool UnitTest::isLayerSelected(Node* row, SelectiveScroll*) {
    auto* label = dynamic_cast<LabelTTF*>(row);
    return label && label->getColor().r == 0 && label->getColor().g == 0 && label->getColor().b == 0;
}

void UnitTest::selectiveScrollDidSelectLayer(Node* row, SelectiveScroll*) {
    if (row) viewSS(row->getTag());
}

void UnitTest::editBoxReturn(EditBox* box) { viewSS(debugscene::leadingInt(box->getText())); }
