#pragma once
// The game's TrueType label: always in the rounded font, with a small drop shadow unless told
// otherwise, and able to shrink its font until its text fits the box drawn in the layout.
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutNodeLoaderListener.h"
#include "engine/text/LabelTTF.h"

namespace N_UI {

class LabelEx : public engine::LabelTTF,
                public engine::LayoutMemberVariableAssigner,
                public engine::LayoutNodeLoaderListener {
public:
    // The rounded font of labels and TrueType button titles (a data file of the app).
    static constexpr const char* kFontName = "/data/data/com.orvo.zelmora/files/rounded-mplus-1p-bold.ttf";
    // The drop shadow of labels and titles.
    static engine::Size shadowOffset() { return engine::Size(1.5f, -1.5f); }
    // Fitting never goes below this size.
    static constexpr float kMinFitFontSize = 2;

    LabelEx() = default;
    ~LabelEx() override = default;
    // Null on failure.
    static LabelEx* create();

    // 1: no drop shadow; other types change nothing. For labels built in code, before they show.
    void initialize(int type);
    // Puts the rounded font back first when code changed it.
    void setString(const char* text) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    bool onAssignCCBCustomProperty(engine::Object* target, const char* name, engine::LayoutCustomValue* value) override;
    void onNodeLoaded(engine::Node* node, engine::LayoutNodeLoader* loader) override;
    virtual bool getFitFontSize() const { return m_fitFontSize; }
    virtual void setFitFontSize(bool on) { m_fitFontSize = on; }

    // Shrinks the font in half-point steps until the text's lines fit the label's box.
    void fitFontSize();
    bool isNonShadow() const { return m_nonShadow; }

private:
    bool m_nonShadow = false;
    bool m_fitFontSize = false;
};

}  // namespace N_UI
