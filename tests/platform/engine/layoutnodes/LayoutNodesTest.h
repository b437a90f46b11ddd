#pragma once
// A fresh director and caches for every test of the node reader, the compiled test layouts on
// the search path, and the log lines of the test at hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"

class LayoutNodesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // build/layouts/platform/engine/layoutnodes/, where NAME.layout of this folder is compiled.
    static std::string compiledDir();
    // A temporary folder of this test (removed afterwards).
    const std::string& tempDir();

    engine::Director* director() { return engine::Director::getInstance(); }
    engine::LayoutNodeLoaderLibrary* defaultLibrary() { return engine::LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary(); }
    // Runs a scene and steps once so that what is added to it is on stage.
    engine::Node* stage();
    void frames(int n, float dt = 1.0f / 60) { director()->runFrames(n, dt); }

    bool logged(const std::string& part) const;
    std::vector<std::string> m_logs;

private:
    std::string m_temp;
};

// A blank PNG of the given size.
void writeBlankPng(const std::string& path, unsigned int width, unsigned int height);
// A property-list sprite sheet (format 0) over `image`, frames of 8 x 8 at x = 0, 8, 16...
void writeSheet(const std::string& path, const std::string& image, const std::vector<std::string>& frames);
