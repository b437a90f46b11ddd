#pragma once
// A fresh director on a 640 x 960 frame showing 320 x 480 points, a running scene, single-finger
// touches in window points and frame stepping; layouts are read from the compiled test layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace engine {
class Node;
class LayoutNodeLoaderLibrary;
}  // namespace engine

class PeriphTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void frames(int n);
    void down(const engine::Point& p);
    void move(const engine::Point& p);
    void up(const engine::Point& p);
    // Reads build/layouts/Classes/UI/Parts/<name>.ccbi with the framework's widget loaders and
    // the given extra ones registered.
    engine::Node* readLayout(const char* name, const std::vector<std::pair<const char*, engine::Object*>>& loaders);
    bool logged(const std::string& part) const;

    testsupport::TempDir dir;  // "btn.png" 40 x 20 for buttons
    engine::Scene* scene = nullptr;
    std::vector<std::string> logs;
};
