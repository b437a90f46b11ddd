#pragma once
// The help page's scrolling content: the entry's text, the view sized to the text.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace N_UI {

class HelpDitaileView : public DataLayer, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Other/Help/UI_HelpDitaileView";

    static HelpDitaileView* create();
    ~HelpDitaileView() override;
    void showText(int helpId);
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    engine::Node* getWord() const { return m_word; }

private:
    engine::Node* m_word = nullptr;
};

class HelpDitaileViewLoader : public LayerLoaderOf<HelpDitaileViewLoader, HelpDitaileView> {};

}  // namespace N_UI
