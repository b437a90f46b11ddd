/*
 * Declares a node that is at once a layout's root, the receiver of its named children and a target
 * for server data. The descriptor constants let a caller build it through the layout loader, while
 * the getters hand the labels to a screen that writes the tip texts itself. Node members are
 * retained and start out null, so callers check a getter's result before using it.
 */
#pragma once
// One unit card of the download screen: the unit's full picture and name and, while it is the
// card in the middle, a story tip's title and text.
#include <string>

#include "UI/DataObject.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutNodeLoader.h"
#include "engine/scene/Node.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
}  // namespace engine

namespace N_UI {

class DlInfo : public engine::Node, public DataObject, public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    // Defined in the source file together with the two arrays it points to.
    static const LoaderInfo2 kLoaderInfo;
    static constexpr const char* kSourcePath = "jni/../../Classes/UI/UI_DlInfo";

    DlInfo() = default;
    ~DlInfo() override;
    static DlInfo* create();

    // From a unit master row: name, picture "unit_full_%04d_01.png".
    void load(engine::Dictionary* record, const LoaderInfo2* info) override;
    using DataObject::load;

    engine::LabelTTF* getTitle() const { return m_title; }
    // Swaps the held reference: the new label is retained and the old one let go.
    void setTitle(engine::LabelTTF* label) { engine::assignRetained(m_title, label); }
    engine::LabelTTF* getExposition() const { return m_exposition; }
    void setExposition(engine::LabelTTF* label) { engine::assignRetained(m_exposition, label); }
    engine::LabelTTF* getUnitName() const { return m_unitName; }
    engine::Sprite* getUnitPict() const { return m_unitPict; }
    engine::Sprite* getMotionShadow() const { return m_motionShadow; }
    int getUnitId() const { return m_unitId; }

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

private:
    engine::Sprite* m_unitPict = nullptr;
    engine::Sprite* m_motionShadow = nullptr;
    engine::Node* m_motionPos = nullptr;
    engine::LabelTTF* m_exposition = nullptr;
    engine::LabelTTF* m_unitName = nullptr;
    engine::LabelTTF* m_title = nullptr;
    engine::LabelTTF* m_unitNameShadow = nullptr;
    engine::Node* m_nameNode = nullptr;
    // The row last given to load(), kept retained; null before that or after a null row.
    engine::Dictionary* m_record = nullptr;
    // Stays 1 until load() runs, which replaces it with the row's number.
    int m_unitId = 1;
};

class DlInfoLoader : public LayerLoaderOf<DlInfoLoader, DlInfo, engine::LayoutNodeLoader> {};

}  // namespace N_UI
