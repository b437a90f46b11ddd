#pragma once
// One world of the quest map: land, sea and wave pictures, the world name, the area icons at the
// master data's positions with a path from each area to the next, and the touch handling that
// turns a tap on an unlocked icon into the area screen (the area's opening story first).
#include <string>
#include <vector>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class QuestController;

namespace engine {
class Array;
class LabelTTF;
class ParticleSystem;
class Scale9Sprite;
class Sprite;
class Touch;
}  // namespace engine

namespace N_UI {

class QuestMapItem;

class QuestMapWorldItem : public AnimDataLayer, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr float kBtnMagRate = 1.05f;
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo3 kLoaderInfo;

    static QuestMapWorldItem* create();
    bool init() override;
    ~QuestMapWorldItem() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void ccTouchesMoved(engine::Set* touches, engine::Event* event) override;
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;
    void ccTouchesCancelled(engine::Set* touches, engine::Event* event) override;
    void load(engine::Dictionary* worldRow, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    void onStoryEnded();

    // The path's length and rotation (degrees, 0 to 360) from one centre point to the next.
    static void pathGeometry(const engine::Point& from, const engine::Point& to, float& length, float& rotation);

    int getWorldNumber() const { return m_worldNumber; }
    engine::Array* areaRows() const { return m_areas; }
    const std::vector<QuestMapItem*>& icons() const { return m_icons; }
    engine::Node* iconsNode() const { return m_iconsNode; }
    engine::Node* waysNode() const { return m_waysNode; }
    engine::LabelTTF* worldName() const { return m_worldName; }
    engine::Sprite* land() const { return m_land; }
    bool isPressing() const { return m_pressing; }

private:
    bool hit(QuestMapItem* icon, engine::Touch* touch);
    void pushArea();

    int m_worldNumber = 0;
    engine::Array* m_areas = nullptr;
    std::vector<QuestMapItem*> m_icons;
    QuestMapItem* m_pressed = nullptr;
    int m_pressedIndex = -1;
    bool m_pressing = false;
    bool m_setUp = false;
    QuestController* m_controller = nullptr;
    engine::Sprite* m_land = nullptr;
    engine::Sprite* m_sea = nullptr;
    engine::Sprite* m_wave = nullptr;
    engine::LabelTTF* m_worldName = nullptr;
    engine::Scale9Sprite* m_worldNameBg = nullptr;
    engine::Node* m_iconsNode = nullptr;
    engine::Node* m_waysNode = nullptr;
    engine::ParticleSystem* m_particle = nullptr;
};

class QuestMapWorldItemLoader : public LayerLoaderOf<QuestMapWorldItemLoader, QuestMapWorldItem> {};

}  // namespace N_UI
