/*
 * Plays a chain of named animation sequences in which the end of one, or a touch, decides the next
 * step. load must store the draw's data before onEnter, which reads it to set up shines and gate
 * pieces. After that, completedAnimationSequenceNamed and ccTouchesBegan drive the flow through
 * the shared flags m_inStart, m_opened and m_left. Both end in goNextLayer, which hands the same
 * data to the reveal layer and replaces this one.
 */
#include "UI/Gacha/EffectGacha.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/Gacha/GachaGetUnit.h"
#include "UI/SoundManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/RowValue.h"

namespace N_UI {

namespace {

const char* const kMembers[] = {"background", "mask", "touchLayer", "gateLayer", "toraLayer",
                                "shine01", "shine02", "shine03", "shine04", "shine05",
                                "gate_01", "gate_02_left", "gate_02_right", "gate_03_left", "gate_03_right",
                                "gate_04_left", "gate_04_right"};
// Runs parallel to kGatePieces: entry i is the frame number for piece i, so the left and right
// halves of a gate share one frame.
const int kGateFrames[7] = {1, 2, 2, 3, 3, 4, 4};

}  // namespace

const char* const EffectGacha::kClassName[] = {"EffectGacha"};
const LoadFunc EffectGacha::kLoadFunc[] = {&loaderFunc<EffectGachaLoader>};
const LoaderInfo EffectGacha::kLoaderInfo = {1, EffectGacha::kClassName, EffectGacha::kLoadFunc, false, false};
const char* const EffectGacha::kGatePieces[7] = {"gate_01",      "gate_02_left",  "gate_02_right", "gate_03_left",
                                                 "gate_03_right", "gate_04_left", "gate_04_right"};

EffectGacha* EffectGacha::create() { return createNode<EffectGacha>(); }

EffectGacha::~EffectGacha() {
    engine::safeRelease(m_data);
}

bool EffectGacha::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return m_members.assign(kMembers, name, node, kSourcePath, __FUNCTION__, __LINE__);
}

engine::Node* EffectGacha::member(const std::string& name) const {
    return m_members.get(name);
}

// Rarities of 2 and below give null, which makes onEnter leave the gate pieces as the layout has
// them. Everything above 4 shares the last prefix.
const char* EffectGacha::gatePrefix(int rarity) {
    if (rarity <= 2) return nullptr;
    if (rarity == 3) return "05_gate_rare_0";
    if (rarity == 4) return "05_gate_great_rare_0";
    return "05_gate_super_0";
}

// The new dictionary is retained before the old one is released, so loading the one already held
// cannot destroy it in between. Null is accepted and clears the data.
void EffectGacha::load(engine::Dictionary* data, const LoaderInfo2*) {
    if (data) data->retain();
    engine::safeRelease(m_data);
    m_data = data;
}

void EffectGacha::onEnter() {
    AnimDataLayer::onEnter();
    setScaleFactor(2.0f);
    // Shine visibility follows gacha_count, while the colours below follow unit_rarities. A count
    // of 3 shows shine01 to shine03 and hides the other two; without data all are hidden.
    int shown = m_data ? RowValue::intOf(m_data, "gacha_count") : 0;
    if (shown > kShines) shown = kShines;
    for (int i = 0; i < kShines; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "shine%02d", i + 1);
        if (engine::Node* shine = member(name)) shine->setVisible(i < shown);
    }
    auto* rarities = m_data ? dynamic_cast<engine::Array*>(m_data->objectForKey("unit_rarities")) : nullptr;
    m_best = 0;
    for (unsigned int j = 0; rarities && j < rarities->count(); ++j) {
        int r = GachaGetUnit::clampRarity(RowValue::intOf(rarities->objectAtIndex(j)));
        // The maximum is taken before the skip on the next line, so rarities past the fifth still
        // count towards the gate even though no shine exists for them.
        if (r > m_best) m_best = r;
        if (r <= 2 || j >= kShines) continue;
        char name[16];
        std::snprintf(name, sizeof name, "shine%02u", j + 1);
        engine::Node* shine = member(name);
        if (!shine) continue;
        const engine::Color3B c = GachaGetUnit::shineColor(r);
        // A shine is a parent node whose particle emitters are found by these two child tags.
        // Colour bytes are divided by 255 because Color4F takes components from 0 to 1.
        for (int tag : {100, 101})
            if (auto* emitter = dynamic_cast<engine::ParticleSystem*>(shine->getChildByTag(tag)))
                emitter->setStartColor(engine::Color4F(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f));
    }
    if (const char* prefix = gatePrefix(m_best)) {
        for (int i = 0; i < 7; ++i) {
            auto* piece = dynamic_cast<engine::Sprite*>(member(kGatePieces[i]));
            char frameName[64];
            // For a best rarity of 4, piece 3 (gate_03_left) gets frame number 3 and so the name
            // "05_gate_great_rare_03.png".
            std::snprintf(frameName, sizeof frameName, "%s%d.png", prefix, kGateFrames[i]);
            engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
            // Only the rectangle changes and the piece keeps its texture, so these frames must lie
            // in the same sheet as the piece's own picture.
            if (piece && frame) piece->setTextureRect(frame->getRect());
        }
    }
    setScaleFactor(1.0f);
}

void EffectGacha::run(const char* name) {
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed(name);
}

// Enter leads to start, start to touch, and touch restarts itself until the player acts. The end
// of any other sequence except Exit, such as gate_open, moves on to the reveal. Touches are
// accepted only once Enter has finished.
void EffectGacha::completedAnimationSequenceNamed(const char* name) {
    AnimDataLayer::completedAnimationSequenceNamed(name);
    if (!name || m_left) return;
    if (std::strcmp(name, "Enter") == 0) {
        setTouchEnabled(true);
        m_inStart = true;
        run("start");
    } else if (std::strcmp(name, "start") == 0) {
        m_inStart = false;
        run("touch");
    } else if (std::strcmp(name, "touch") == 0) {
        run("touch");
    } else if (std::strcmp(name, "Exit") != 0) {
        goNextLayer();
    }
}

void EffectGacha::ccTouchesBegan(engine::Set*, engine::Event*) {
    if (m_left) return;
    // A touch during start skips the gate altogether, and a touch after the gate began to open
    // cuts that animation short. Only a touch in the waiting loop opens the gate.
    if (m_inStart || m_opened) {
        setTouchEnabled(false);
        goNextLayer();
        return;
    }
    run("gate_open");
    SoundManager::getInstance()->playSe(200);
    m_opened = true;
}

void EffectGacha::goNextLayer() {
    if (m_left) return;
    // Set before anything is loaded, because a touch and the end of gate_open can both arrive here
    // and the reveal must be created only once.
    m_left = true;
    GachaGetUnit* reveal = nullptr;
    {
        setScaleFactor(2.0f);
        reveal = dynamic_cast<GachaGetUnit*>(loadCCB2(GachaGetUnit::kLoaderInfo));
        // The reveal gets its data before it is put on the scene, so the data is there by the time
        // it enters.
        if (reveal) reveal->load(m_data, nullptr);
        setScaleFactor(1.0f);
    }
    BaseScene* host = BaseScene::get();
    if (!reveal || !host) return;
    host->setBtnEnable(false);
    host->setThrowLoginbonusCheckFlg(false);
    host->replaceFullScreenLayer(reveal);
}

}  // namespace N_UI
