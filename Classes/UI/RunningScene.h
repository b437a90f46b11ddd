#pragma once
// The scene the director runs. Headless: the director has no scene graph yet, so the services'
// scene changes land here, where the frame loop's owner and tests can see them.
#include <cstddef>

#include "engine/Object.h"

namespace N_UI {

class RunningScene {
public:
    // Replaces the running scene (retained) by scene; fadeSeconds is the transition's length.
    static void replace(engine::Object* scene, float fadeSeconds = 0.f);
    static engine::Object* get();
    static float lastFade();
    // Replacements since the last reset().
    static size_t replaceCount();
    // Drops the running scene.
    static void reset();
};

}  // namespace N_UI
