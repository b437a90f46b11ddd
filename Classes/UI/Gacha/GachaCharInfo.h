/*
 * Declares a layer that is filled by load and animates only between onEnter and onExit. The motion
 * index selects both the file suffix and the player, so the name table and the player array must
 * keep the same order and size.
 */
#pragma once
// One page of the stone lottery's strip: the page picture and, for a featured unit, its walk and
// stand motions playing in turn (twice each) above a shadow.
#include "UI/DataObject.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/scene/Layer.h"

class SSPlayer;

namespace engine {
class Sprite;
}

namespace N_UI {

class GachaCharInfo : public engine::Layer, public DataObject, public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static const char* const kMotionName[2];
    // The unit id is padded to four digits, and the trailing underscore joins the motion name.
    static constexpr const char* kAnimFileName = "unit_%04d_01_";
    static constexpr const char* kSourcePath = "Classes/UI/Gacha/UI_GachaCharInfo";

    static GachaCharInfo* create();
    ~GachaCharInfo() override;

    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    void onEnter() override;
    void onExit() override;
    // End callback of the players; it switches to the other motion.
    void animFinished(SSPlayer* player);
    void setCharVisible(bool visible);

    int getUnitId() const { return m_unitId; }
    int getMotion() const { return m_motion; }
    // Null for an index other than 0 or 1, and also when that motion was not loaded.
    SSPlayer* getPlayer(int i) const { return (i == 0 || i == 1) ? m_players[i] : nullptr; }
    engine::Sprite* getImg() const { return m_img; }
    engine::Node* getMotionPos() const { return m_motionPos; }
    engine::Sprite* getMotionShadow() const { return m_motionShadow; }

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

private:
    engine::Sprite* m_img = nullptr;
    engine::Sprite* m_motionShadow = nullptr;
    engine::Node* m_motionPos = nullptr;
    // Each non-null entry is retained by load and released in the destructor, whether or not it is
    // attached.
    SSPlayer* m_players[2] = {};
    // Index of the current motion, 0 or 1.
    int m_motion = 0;
    int m_unitId = 0;
};

class GachaCharInfoLoader : public LayerLoaderOf<GachaCharInfoLoader, GachaCharInfo> {};

}  // namespace N_UI
