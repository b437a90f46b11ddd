#pragma once
// A particle emitter as state: it reads its property list (the emitter editor's keys), emits at
// total / life particles a second for its duration (-1 = for ever), and ages each particle by its
// life plus a random share of the variance. Nothing is drawn. The random source is per system and
// seeded, so the same seed gives the same counts.
#include <random>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Dictionary;
class Texture2D;

enum ParticlePositionType { kParticlePositionTypeFree = 0, kParticlePositionTypeRelative = 1, kParticlePositionTypeGrouped = 2 };

class ParticleSystem : public Node {
public:
    static const int kDurationInfinity = -1;

    // Null for a missing file or one without particles.
    static ParticleSystem* create(const std::string& plist);
    static ParticleSystem* createWithTotalParticles(unsigned int total);
    virtual bool initWithFile(const std::string& plist);
    virtual bool initWithDictionary(Dictionary* dictionary, const std::string& directory = "");
    virtual bool initWithTotalParticles(unsigned int total);
    ~ParticleSystem() override;

    void onEnter() override;
    void onExit() override;
    // One step of dt seconds (the scheduler calls it each frame while on stage).
    void update(float dt) override;

    // Starts over from no particles.
    void resetSystem();
    // Stops emitting; the living particles age out.
    void stopSystem();
    bool isActive() const { return m_active; }
    bool isFull() const { return m_particleCount == m_totalParticles; }
    unsigned int getParticleCount() const { return m_particleCount; }
    unsigned int getTotalParticles() const { return m_totalParticles; }
    void setTotalParticles(unsigned int total);
    float getDuration() const { return m_duration; }
    void setDuration(float d) { m_duration = d; }
    float getElapsed() const { return m_elapsed; }
    float getLife() const { return m_life; }
    void setLife(float l) { m_life = l; }
    float getLifeVar() const { return m_lifeVar; }
    void setLifeVar(float v) { m_lifeVar = v; }
    float getEmissionRate() const { return m_emissionRate; }
    void setEmissionRate(float r) { m_emissionRate = r; }
    void setAutoRemoveOnFinish(bool on) { m_autoRemoveOnFinish = on; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }
    void setPositionType(ParticlePositionType t) { m_positionType = t; }
    ParticlePositionType getPositionType() const { return m_positionType; }
    void setStartColor(const Color4F& c) { m_startColor = c; }
    const Color4F& getStartColor() const { return m_startColor; }
    void setStartColorVar(const Color4F& c) { m_startColorVar = c; }
    const Color4F& getStartColorVar() const { return m_startColorVar; }
    void setEndColor(const Color4F& c) { m_endColor = c; }
    const Color4F& getEndColor() const { return m_endColor; }
    void setSourcePosition(const Point& p) { m_sourcePosition = p; }
    const Point& getSourcePosition() const { return m_sourcePosition; }
    int getEmitterMode() const { return m_emitterMode; }
    const std::string& getTextureFile() const { return m_textureFile; }
    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* t);
    // Restarts this system's random source.
    void setRandomSeed(unsigned int seed) { m_random.seed(seed); }
    // The seed every new system starts with.
    static void setDefaultRandomSeed(unsigned int seed);
    // Particles emitted since the last reset.
    unsigned int getEmittedCount() const { return m_emitted; }

protected:
    float randomMinus1To1();
    void addParticle();

    std::vector<float> m_timeToLive;
    unsigned int m_particleCount = 0, m_totalParticles = 0, m_emitted = 0;
    float m_duration = kDurationInfinity, m_elapsed = 0, m_emitCounter = 0;
    float m_life = 0, m_lifeVar = 0, m_emissionRate = 0;
    bool m_active = true, m_autoRemoveOnFinish = false;
    ParticlePositionType m_positionType = kParticlePositionTypeFree;
    Color4F m_startColor, m_startColorVar, m_endColor;
    Point m_sourcePosition;
    int m_emitterMode = 0;
    std::string m_textureFile;
    Texture2D* m_texture = nullptr;
    std::minstd_rand m_random;
};

}  // namespace engine
