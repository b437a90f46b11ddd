/*
 * Declares the upper part of the confirmation dialog, a layout layer that only displays. Its three
 * nodes are bound by name during loading, after which one setDisp call fills them. The free helper
 * for the building picture is declared alongside so that other code can place the same picture in
 * a holder of its own.
 */
#pragma once
// The top of the level-up confirmation: title, building picture and remarks.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class LabelTTF;
}

namespace N_UI {

class VillageLvUpDlgTopParts : public DataLayer,
                               public engine::LayoutSelectorResolver,
                               public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Village/UI_VillageLvUpDlgTopParts";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;

    VillageLvUpDlgTopParts() = default;
    ~VillageLvUpDlgTopParts() override;
    static VillageLvUpDlgTopParts* create();

    // Has to run for the three nodes before setDisp, which leaves out whatever is still null.
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    // Both resolvers answer null because no button in this part has an action.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override { return nullptr; }

    // The type and id choose the building picture; the two strings are shown as given.
    void setDisp(const std::string& title, const std::string& comment, int type, int id);

    // The getters lend pointers without adding a reference, and return null until the layout has
    // bound the node.
    engine::LabelTTF* getTitleLabel() const { return m_titleLabel; }
    engine::Node* getIconImage() const { return m_iconImage; }
    engine::LabelTTF* getComment() const { return m_comment; }

private:
    engine::LabelTTF* m_titleLabel = nullptr;
    engine::Node* m_iconImage = nullptr;
    engine::LabelTTF* m_comment = nullptr;
};

class VillageLvUpDlgTopPartsLoader : public LayerLoaderOf<VillageLvUpDlgTopPartsLoader, VillageLvUpDlgTopParts> {};

// The building picture "18_thumb_build_<type>_<id>.png", centred in holder; null when the frame is missing.
engine::Node* addBuildingPicture(engine::Node* holder, int type, int id);

}  // namespace N_UI
