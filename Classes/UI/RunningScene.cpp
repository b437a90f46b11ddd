#include "UI/RunningScene.h"

namespace N_UI {

namespace {
engine::Object* s_scene = nullptr;
float s_fade = 0.f;
size_t s_count = 0;
}  // namespace

void RunningScene::replace(engine::Object* scene, float fadeSeconds) {
    engine::assignRetained(s_scene, scene);
    s_fade = fadeSeconds;
    ++s_count;
}

engine::Object* RunningScene::get() { return s_scene; }

float RunningScene::lastFade() { return s_fade; }

size_t RunningScene::replaceCount() { return s_count; }

void RunningScene::reset() {
    engine::safeRelease(s_scene);
    s_fade = 0.f;
    s_count = 0;
}

}  // namespace N_UI
