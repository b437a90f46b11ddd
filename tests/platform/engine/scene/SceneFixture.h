#pragma once
// A fresh director, caches and pool for every test of the scene layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw/AnimationCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/device/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"

class SceneFixture : public ::testing::Test {
protected:
    // A 640 x 960 phone showing a 320 x 480 design, as the game sets it up.
    void SetUp() override {
        resetAll();
        director()->setFrameSize(640, 960);
        view()->setDesignResolutionSize(320, 480, engine::kResolutionShowAll);
    }
    void TearDown() override { resetAll(); }

    static void resetAll() {
        engine::Director::getInstance()->reset();
        engine::AnimationCache::purgeSharedAnimationCache();
        engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
        engine::TextureCache::purgeSharedTextureCache();
        engine::ShaderCache::purgeSharedShaderCache();
        engine::AutoreleasePool::current()->drain();
    }

    engine::Director* director() { return engine::Director::getInstance(); }
    engine::GLView* view() { return director()->getOpenGLView(); }

    // Runs a new scene and steps once so that it is on stage.
    engine::Scene* runScene() {
        engine::Scene* s = engine::Scene::create();
        director()->runWithScene(s);
        director()->mainLoop(0);
        return s;
    }
    void frames(int n, float dt = 1.0f / 60) {
        director()->runFrames(n, dt);
    }
};

// Writes a PNG of the given size (blank pixels) for texture tests.
void writeTestPng(const std::string& path, unsigned int width, unsigned int height);
