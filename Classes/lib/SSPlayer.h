#pragma once
// A sprite node that plays one animation file: a fractional frame counter advanced by elapsed
// time, speed and the file's frame rate, a number of passes (0 = endless), user data handed to a
// delegate, an end callback, and per frame one sprite per part entry (grouped into sprite batch
// nodes by texture, or one child sprite per entry when the file asks for it). Nothing is decoded
// ahead: each shown frame is read from the file's bytes. While a batch drives the player, the
// batch calls updateFrame and draws the part sprites.
#include <vector>

#include "engine/draw/Sprite.h"
#include "lib/SSDataHandle.h"
#include "lib/SSPartState.h"
#include "lib/SSUserData.h"

namespace engine {
class Array;
class Texture2D;
}
class SSData;
class SSImageList;
class SSPlayerBatch;
class SSPlayerDelegate;
class SSSprite;
struct SSPartEntry;

class SSPlayer : public engine::Sprite {
public:
    ~SSPlayer() override;
    typedef void (engine::Object::*SEL_PlayEnd)(SSPlayer*);

    struct PartState {
        float x = 0, y = 0, scaleX = 1.f, scaleY = 1.f, rotation = 0;
        engine::Node* node = nullptr;
    };

    static SSPlayer* create();
    // Off, players keep their time, loops, user data and end callbacks but set no part's pose:
    // for a program that plays the rules alone and draws nothing. On by default.
    static void setPosesApplied(bool applied);
    static bool arePosesApplied();
    // create() + setAnimation(data, images, loop). The bytes stay the caller's and must outlive
    // their use by the player.
    static SSPlayer* create(const SSData* data, SSImageList* images, int loop);

    // Null data leaves the player without an animation.
    void setAnimation(const SSData* data, SSImageList* images, int loop);
    void clearAnimation();
    bool hasAnimation() const { return m_hasAnimation; }
    const SSData* getAnimation() const { return m_hasAnimation ? m_animation.getData() : nullptr; }
    SSImageList* getImageList() const { return m_images; }
    void allocParts(int count, bool flag);
    void releaseParts();

    void update(float dt) override;
    void updateFrame(float dt);
    // Shows one frame; numbers outside the file show nothing new.
    void setFrame(int frame);

    int getFrameNo() const { return static_cast<int>(m_frameNo); }
    // Kept inside the file's frames.
    void setFrameNo(int frame);
    // The fractional position.
    float getFramePosition() const { return m_frameNo; }
    float getStep() const { return m_step; }
    void setStep(float step) { m_step = step; }
    int getLoop() const { return m_loop; }
    // Ignored for n < 0.
    void setLoop(int n) {
        if (n >= 0) m_loop = n;
    }
    int getLoopCount() const { return m_loopCount; }
    void clearLoopCount() { m_loopCount = 0; }
    // Off: advance by the director's frame interval; also drops the fraction of the position.
    void setFrameSkipEnabled(bool enabled);
    bool isFrameSkipEnabled() const { return m_frameSkipEnabled; }
    void setDelegate(SSPlayerDelegate* delegate) { m_delegate = delegate; }
    // The target is retained (null clears it).
    void setPlayEndCallback(engine::Object* target, SEL_PlayEnd selector);

    virtual void setFlipX(bool flip);
    virtual void setFlipY(bool flip);
    virtual bool isFlipX() const { return m_flipX; }
    virtual bool isFlipY() const { return m_flipY; }
    virtual bool getPausedAnimation() const { return m_pausedAnimation; }
    virtual void setPausedAnimation(bool paused) { m_pausedAnimation = paused; }

    // The caller's scales; the node scale carries the flip sign.
    void setScaleX(float s) override;
    float getScaleX() const override { return m_userScaleX; }
    void setScaleY(float s) override;
    float getScaleY() const override { return m_userScaleY; }
    using engine::Sprite::setScale;
    void setScale(float s) override;
    float getScale() const override { return m_userScaleX; }

    // False without an animation or for a name that is no part of the file.
    bool getPartState(PartState& out, const char* partName);
    // Every child (the part sprites while batched) and every child of those.
    void setChildVisibleAll(bool visible);

    void registerBatch(SSPlayerBatch* batch);
    void unregisterBatch(SSPlayerBatch* batch);
    SSPlayerBatch* getBatch() const { return m_batch; }
    // The part sprites while batched, else the node's children.
    engine::Array* getChildren() override;
    engine::Array* getPartSprites() const { return m_partSprites; }
    engine::Array* getHolderSprites() const { return m_holderSprites; }

protected:
    SSPlayer();
    bool init() override;

private:
    // Steps a player that is not stopped, then shows the frame and calls the end callback.
    __attribute__((noinline)) void advance(float dt);
    void checkUserData(int frame);
    SSPartState* partState(int part) const;
    SSSprite* spritePerEntry(unsigned int position, engine::Texture2D* texture, bool shader);
    SSSprite* spriteByTexture(engine::Texture2D* texture, bool shader, unsigned int& batchIndex,
                              unsigned int& spriteIndex);
    SSSprite* spriteBatched(unsigned int position, const SSPartEntry& entry, int alphaBlend,
                            engine::Texture2D* texture, bool shader);
    void applyEntry(SSSprite* sprite, const SSPartEntry& entry, int opacity);
    void applyHierarchy();
    static void setBlend(SSSprite* sprite, engine::Texture2D* texture, bool shader, int alphaBlend);

    bool m_pausedAnimation = false;
    SSDataHandle m_animation;
    bool m_hasAnimation = false;
    // Changes with every setAnimation and clearAnimation: a delegate or end callback that swaps
    // the animation stops the stepping of the old one.
    unsigned int m_animationSerial = 0;
    SSImageList* m_images = nullptr;
    bool m_frameSkipEnabled = true;
    SSPlayerDelegate* m_delegate = nullptr;
    SSUserData m_userDatum;
    engine::Object* m_playEndTarget = nullptr;
    SEL_PlayEnd m_playEndSelector = nullptr;
    SSPlayerBatch* m_batch = nullptr;
    engine::Array* m_partSprites;
    engine::Array* m_holderSprites;
    std::vector<SSPartState> m_partStates;
    float m_frameNo = 0;
    float m_step = 1.f;
    int m_loop = 0;
    int m_loopCount = 0;
    float m_userScaleX = 1.f, m_userScaleY = 1.f;
    bool m_flipX = false, m_flipY = false;
    // Per shown frame while batched.
    int m_holderCursor = -1;
    engine::Sprite* m_currentHolder = nullptr;
    bool m_currentBatchable = false;
    // How many part sprites this frame put into each holder.
    std::vector<unsigned int> m_holderFill;
};
