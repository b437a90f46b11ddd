#pragma once
// A fresh director for each host-scene test, the compiled test layouts and the packaged
// layouts on the search path, and a window of a chosen shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/DataLayer.h"
#include "UI/Item.h"
#include "UI/LayerLoaderOf.h"
#include "engine/scene/Director.h"
#include "support/TestSupport.h"

// A screen class for the test layouts.
class HostProbe : public N_UI::DataLayer {
public:
    static HostProbe* create() { return N_UI::createNode<HostProbe>(); }
};
class HostProbeLoader : public N_UI::LayerLoaderOf<HostProbeLoader, HostProbe> {};

class HostItem : public N_UI::Item {
public:
    static HostItem* create() { return N_UI::createNode<HostItem>(); }
};
class HostItemLoader : public N_UI::LayerLoaderOf<HostItemLoader, HostItem> {};

class HostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director* director() { return engine::Director::getInstance(); }
    // 320 x 480 points, or 320 x 568 (the tall shape), on a frame twice that in pixels.
    void window(bool tall);
    void frames(int n) { director()->runFrames(n, 1.0f / 60); }
    bool logged(const std::string& part) const;

    testsupport::TempDir dir;
    std::vector<std::string> logs;
};
