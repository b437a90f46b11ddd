#pragma once
// The list dialog with a title, a scrolling text and a close button, used three ways by kind:
// the presents just received (1, and 2 when some stayed in the box), the home screen's helper
// history (3) and the stone lottery's drop rates (4). Closing removes it from the host scene and
// then calls the callback with the button's tag.
#include <string>

#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class ScrollView;
}

namespace N_UI {

class GachaProbabilityView;

class GachaProbabilityDlg : public DataLayer,
                            public engine::LayoutSelectorResolver,
                            public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo2 kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Gacha/UI_GachaProbabilityDlg";

    static GachaProbabilityDlg* create();
    ~GachaProbabilityDlg() override;

    void onEnter() override;
    // Stores the kind and sets the title of kinds 1 to 4.
    void initialize(int kind) override;
    int getKind() const { return m_kind; }
    // Kind 4 writes the drop rates; the others hand the dictionary to the panel.
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    using DataObject::load;
    engine::Dictionary* getData() const { return m_data; }
    void setCallback(engine::SEL_CallFuncI member, engine::Object* target) {
        m_member = member;
        m_target = target;
    }
    void pressed(int tag) override;
    void btnPressed(engine::Object* sender, unsigned int event);

    // The drop-rate lines of a "gacha/droprate" reply's data.
    static std::string dropRateText(engine::Dictionary* data);

    engine::ScrollView* getScrollView() const { return m_scrollView; }
    GachaProbabilityView* getView() const;
    std::string titleText() const;
    std::string wordText() const;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

private:
    int m_kind = 0;
    engine::Dictionary* m_data = nullptr;  // retained
    engine::ScrollView* m_scrollView = nullptr;  // retained
    engine::Node* m_title = nullptr;  // retained
    engine::Node* m_word = nullptr;  // retained
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_member = nullptr;
};

class GachaProbabilityDlgLoader : public LayerLoaderOf<GachaProbabilityDlgLoader, GachaProbabilityDlg> {};

}  // namespace N_UI
