#pragma once
// The scrolling body of the list dialog: the items just received from the present box, one line
// each with its amount written the way its kind is counted, and for kind 2 the note that some
// stayed in the box. Kind 3 (helper history) writes nothing.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class GachaController;

namespace engine {
class Array;
class Node;
}  // namespace engine

namespace N_UI {

class GachaProbabilityView : public DataLayer, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Gacha/UI_GachaProbabilityView";

    static GachaProbabilityView* create();
    GachaProbabilityView();
    ~GachaProbabilityView() override;

    void onEnter() override;
    void initialize(int kind) override { m_kind = kind; }
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    using DataObject::load;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    // The received-items text of rows ("name", "num", "item_type", "item_id"); kind 2 adds the note.
    static std::string receivedText(engine::Array* rows, int kind);

    int getKind() const { return m_kind; }
    engine::Node* getWord() const { return m_word; }

private:
    engine::Node* m_word = nullptr;  // retained
    engine::Array* m_rows = nullptr;  // retained
    int m_kind = 0;
    GachaController* m_controller = nullptr;
};

class GachaProbabilityViewLoader : public LayerLoaderOf<GachaProbabilityViewLoader, GachaProbabilityView> {};

}  // namespace N_UI
