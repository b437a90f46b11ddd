#pragma once
// The keeper of the looping animation shown while a screen waits for the server: its sprite
// sheet and frame sequences are loaded once at launch, and each shown animation is one batch
// node on the kept texture. A plain object with one instance (sThis), made by setup() at launch
// and destroyed by dispose() at shutdown. Main thread only.
namespace engine {
class Animate;
class Node;
class Texture2D;
}

namespace N_UI {

class LoadAnim {
public:
    enum EAnim { kConnecting = 0, kLoading = 1, kZeus = 2 };
    static const int kAnimCount = 3;

    // "loading_01": the sheet "loading_01.plist" over "loading_01.png".
    static const char* const kAtlasName;
    // "loading_01_animations.plist": the frame sequences.
    static const char* const kAnimFName;
    // The sequence of each kind: "connecting", "loading", "zeus".
    static const char* const kAnimName[kAnimCount];
    // The first frame of each kind: "connecting_01", "loading_01", "zeus_01".
    static const char* const kFrameName[kAnimCount];

    static LoadAnim* sThis;

    // Makes the instance (once per run: a previous one is not destroyed).
    static void setup();
    // Destroys the instance, if any.
    static void dispose();

    // A new autoreleased node showing the kind's animation, looping. Without the instance or its
    // sheet the node is empty; without the kind's frame or sequence it shows no sprite or stands
    // still.
    static engine::Node* create(EAnim kind);
    // A new autoreleased node with the half-size loop of "loading_zeus_01.png" and
    // "loading_zeus_02.png", 0.12 s a picture; needs no instance. Empty without the first picture.
    static engine::Node* createHalfScale();

    engine::Animate* getAction(EAnim kind) const;
    engine::Texture2D* getTexture() const { return m_texture; }

private:
    LoadAnim();
    ~LoadAnim();
    LoadAnim(const LoadAnim&) = delete;
    LoadAnim& operator=(const LoadAnim&) = delete;

    engine::Animate* m_actions[kAnimCount] = {};
    engine::Texture2D* m_texture = nullptr;  // owned by the texture cache
};

}  // namespace N_UI
