#pragma once
// The tutorial guide: a character with a speech text, placed low, in the middle or high in the
// guide's frame ("naviNode"), on the left facing right or on the right mirrored. Its "SceneOut"
// timeline sends it away and then calls the script's close callback. It holds no tutorial logic.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

namespace N_UI {

class PartsNavi : public AnimDataLayer,
                  public engine::LayoutSelectorResolver,
                  public engine::LayoutMemberVariableAssigner {
public:
    enum ePositionY { kPositionMiddle = 1, kPositionLow = 2, kPositionHigh = 3 };
    enum eDirection { kDirectionLeft = 1, kDirectionRight = 2 };

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static PartsNavi* create();
    ~PartsNavi() override;

    // Any value is stored; only the known ones move the character.
    void setNaviPosition(int position);
    void setNaviDirection(int direction);
    int getNaviPosition() const { return m_naviPosition; }
    int getNaviDirection() const { return m_naviDirection; }
    void setComment(const char* text);
    void setAnimation(const char* name);
    // Called on the target each time "SceneOut" ends.
    void setCloseCallback(engine::SEL_CallFunc selector, engine::Object* target);

    engine::Node* getNaviNode() const { return m_naviNode; }
    engine::Node* getCharNode() const { return m_charNode; }
    engine::LabelTTF* getCommentLabel() const { return m_comment; }

    void completedAnimationSequenceNamed(const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }

protected:
    PartsNavi() = default;

private:
    int m_naviPosition = 0;
    int m_naviDirection = 0;
    engine::Node* m_naviNode = nullptr;
    engine::Node* m_charNode = nullptr;
    engine::LabelTTF* m_comment = nullptr;
    engine::Sprite* m_charImg = nullptr;
    engine::Object* m_closeTarget = nullptr;
    engine::SEL_CallFunc m_closeSelector = nullptr;
};

// Layouts name the guide "PartsNavi".
class PartsNaviLoader : public LayerLoaderOf<PartsNaviLoader, PartsNavi> {};


}  // namespace N_UI
