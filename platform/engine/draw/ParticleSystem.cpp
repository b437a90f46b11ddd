/*
 * Simulates a particle emitter by tracking only how long each particle has left to live.
 * Initialisation from a plist goes through the dictionary version, which sizes the lifetime array
 * and derives the emission rate. Once on stage, each update first emits, then checks the duration,
 * then ages the particles. Living particles fill the front of the array, slots 0 to
 * m_particleCount - 1, and the other methods rely on that.
 */
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/RenderState.h"

#include <algorithm>

#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/device/PlistValues.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"

namespace engine {

namespace {
// Read when a system is initialised, so a change affects later initialisations and leaves running
// systems alone.
unsigned int s_defaultSeed = 1;
constexpr int kMaxParticles = 65536;
}  // namespace

void ParticleSystem::setDefaultRandomSeed(unsigned int seed) { s_defaultSeed = seed; }

ParticleSystem* ParticleSystem::create(const std::string& plist) {
    ParticleSystem* p = new ParticleSystem();
    return autoreleaseIfInit(p, p->initWithFile(plist));
}

ParticleSystem* ParticleSystem::createWithTotalParticles(unsigned int total) {
    ParticleSystem* p = new ParticleSystem();
    return autoreleaseIfInit(p, p->initWithTotalParticles(total));
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plist) {
    ParticleSystemQuad* p = new ParticleSystemQuad();
    return autoreleaseIfInit(p, p->initWithFile(plist));
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(unsigned int total) {
    ParticleSystemQuad* p = new ParticleSystemQuad();
    return autoreleaseIfInit(p, p->initWithTotalParticles(total));
}

ParticleSystem::~ParticleSystem() { safeRelease(m_texture); }

bool ParticleSystem::initWithTotalParticles(unsigned int total) {
    if (total == 0) return false;
    // Each system restarts from the same default seed, so two with equal settings and equal steps
    // draw the same random sequence.
    m_random.seed(s_defaultSeed);
    m_totalParticles = total;
    m_timeToLive.assign(total, 0);
    // The emission rate is not set here: a system made from a count alone emits nothing until
    // setEmissionRate gives a positive rate.
    m_particleCount = m_emitted = 0;
    m_active = true;
    m_elapsed = m_emitCounter = 0;
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plist) {
    FileUtils* fu = FileUtils::getInstance();
    const std::string full = fu->fullPathForFilename(plist);
    Dictionary* d = plist.empty() ? nullptr : fu->createDictionaryWithContentsOfFile(full);
    if (!d) {
        log("ParticleSystem: cannot read %s", plist.c_str());
        return false;
    }
    const size_t slash = full.find_last_of('/');
    // The trailing slash stays in the directory, so the texture name can simply be appended:
    // "fx/fire.plist" yields "fx/". A path without a slash yields an empty directory.
    return initWithDictionary(d, slash == std::string::npos ? std::string() : full.substr(0, slash + 1));
}

bool ParticleSystem::initWithDictionary(Dictionary* d, const std::string& directory) {
    const int maxParticles = PlistValues::integer(d, "maxParticles");
    // Both limits are checked on the signed value, before the cast to unsigned could turn a
    // negative count into a huge one.
    if (maxParticles < 1) {
        log("ParticleSystem: no particles to emit");
        return false;
    }
    // Each particle costs memory up front: a count no effect needs is refused, not allocated.
    if (maxParticles > kMaxParticles) {
        log("ParticleSystem: %d particles are more than %d", maxParticles, kMaxParticles);
        return false;
    }
    if (!initWithTotalParticles(static_cast<unsigned int>(maxParticles))) return false;
    m_duration = PlistValues::number(d, "duration", kDurationInfinity);
    m_life = std::max(0.0f, PlistValues::number(d, "particleLifespan"));
    m_lifeVar = std::max(0.0f, PlistValues::number(d, "particleLifespanVariance"));
    m_emitterMode = PlistValues::integer(d, "emitterType");
    // This rate keeps the system about full: 100 particles living 2 seconds give 50 a second. A
    // zero lifespan gives rate 0, avoiding the division and switching emission off.
    m_emissionRate = m_life > 0 ? m_totalParticles / m_life : 0;
    auto color = [&](const char* prefix) {
        const std::string p(prefix);
        return Color4F(PlistValues::number(d, p + "Red"), PlistValues::number(d, p + "Green"),
                       PlistValues::number(d, p + "Blue"), PlistValues::number(d, p + "Alpha"));
    };
    m_startColor = color("startColor");
    m_startColorVar = color("startColorVariance");
    m_endColor = color("finishColor");
    m_sourcePosition = Point(PlistValues::number(d, "sourcePositionx"), PlistValues::number(d, "sourcePositiony"));
    const std::string tex = PlistValues::text(d, "textureFileName");
    // The image lies beside the plist; a missing one leaves the system without a texture.
    if (!tex.empty()) {
        m_textureFile = directory + tex;
        if (Texture2D* t = TextureCache::getInstance()->addImage(m_textureFile)) setTexture(t);
    }
    return true;
}

void ParticleSystem::setTexture(Texture2D* t) { assignRetained(m_texture, t); }

// Array and live count shrink together, since update() indexes up to the count. Shrinking drops
// the particles in the highest slots; the emission rate stays as it was.
void ParticleSystem::setTotalParticles(unsigned int total) {
    if (total == 0) return;
    m_totalParticles = total;
    m_timeToLive.resize(total, 0);
    m_particleCount = std::min(m_particleCount, total);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

float ParticleSystem::randomMinus1To1() {
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    return dist(m_random);
}

void ParticleSystem::addParticle() {
    if (m_particleCount >= m_totalParticles) return;
    // A life of 2 with variance 0.5 lands between 1.5 and 2.5. A variance larger than the life
    // could go negative, hence the clamp to zero.
    const float life = std::max(0.0f, m_life + m_lifeVar * randomMinus1To1());
    m_timeToLive[m_particleCount++] = life;
    ++m_emitted;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
    m_particleCount = 0;
    m_emitted = 0;
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_duration;
    m_emitCounter = 0;
}

void ParticleSystem::update(float dt) {
    if (dt < 0) return;
    if (m_active && m_emissionRate > 0) {
        // Despite its name this is the seconds between two particles. At 50 a second it is 0.02,
        // so a step of 0.05 emits two and carries about 0.01 over.
        const float rate = 1.0f / m_emissionRate;
        // Time is not banked while the system is full, so a freed slot does not set off a burst.
        if (m_particleCount < m_totalParticles) m_emitCounter += dt;
        while (m_particleCount < m_totalParticles && m_emitCounter > rate) {
            addParticle();
            m_emitCounter -= rate;
        }
        m_elapsed += dt;
        if (m_duration != kDurationInfinity && m_duration < m_elapsed) stopSystem();
    }
    // Age the particles; the dead ones give their slot to the last living one.
    unsigned int i = 0;
    while (i < m_particleCount) {
        m_timeToLive[i] -= dt;
        if (m_timeToLive[i] > 0) {
            ++i;
        } else {
            // The index stays put because the particle moved in has not been aged yet. With lives
            // 0.1, 0.5, 0.3 and a step of 0.2, slot 0 dies, takes 0.3, and is then aged to 0.1.
            m_timeToLive[i] = m_timeToLive[m_particleCount - 1];
            --m_particleCount;
        }
    }
    if (!m_active && m_particleCount == 0 && m_autoRemoveOnFinish) {
        unscheduleUpdate();
        // Removal comes last because dropping the parent's reference may destroy this object; no
        // member may be touched after it.
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystemQuad::draw() {
    // Counts one draw however many particles are alive.
    if (getParticleCount() > 0) RenderState::getInstance()->addDraws(1);
}

}  // namespace engine
