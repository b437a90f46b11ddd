// The base layer: a spark where a touch begins, in either touch mode; a single touch is claimed.
#include "Classes/UI/layers/LayersFixture.h"

#include "UI/Layer.h"
#include "UI/Pointer.h"
#include "engine/base/Array.h"
#include "engine/device/HostLoop.h"

using namespace layerstest;
using N_UI::Pointer;

TEST_F(LayersTest, ATouchBeginningOnALayerShowsTheSpark) {
    for (int mode : {engine::kTouchesOneByOne, engine::kTouchesAllAtOnce}) {
        SCOPED_TRACE(mode == engine::kTouchesOneByOne ? "one by one" : "all at once");
        Pointer::clearPointerCache();
        Pointer::sIsVisible = false;
        N_UI::Layer* layer = keep(N_UI::Layer::create());
        layer->setTouchMode(mode);
        layer->setTouchEnabled(true);
        running()->addChild(layer);
        // Asked after the layer: it only sees what the layer leaves.
        Screen* under = keep(Screen::create());
        under->setTouchMode(engine::kTouchesOneByOne);
        under->setTouchPriority(5);
        under->setTouchEnabled(true);
        running()->addChild(under);

        engine::HostLoop loop;
        loop.tap(engine::Point(100, 200));
        ASSERT_NE(nullptr, Pointer::sCache);
        ASSERT_EQ(1u, Pointer::sCache->count());
        auto* spark = static_cast<Pointer*>(Pointer::sCache->objectAtIndex(0));
        EXPECT_EQ(engine::Point(100, 200), spark->getPosition());
        EXPECT_EQ(running(), spark->getParent());
        // A claimed single touch goes no further; a set of touches is not claimed (and the
        // screen below shows its own spark, held back by the 0.1 s gate).
        EXPECT_EQ(mode == engine::kTouchesOneByOne ? 0 : 1, under->touches);

        layer->removeFromParent();
        under->removeFromParent();
        loop.stepSeconds(0.2f);
    }
}
