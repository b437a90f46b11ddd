#include "UI/Other/Help/HelpDitaileView.h"

#include <cstring>

#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ScrollView.h"
#include "model/HelpMaster.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

HelpDitaileView* HelpDitaileView::create() { return createNode<HelpDitaileView>(); }

HelpDitaileView::~HelpDitaileView() { safeRelease(m_word); }

bool HelpDitaileView::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "word") == 0) return LayoutMemberBinding::bind(m_word, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

void HelpDitaileView::showText(int helpId) {
    HelpMaster* master = HelpMaster::getInstance();
    Dictionary* row = master ? master->getDataWithHelpId(helpId) : nullptr;
    std::string text = row ? RowValue::text(row, "text") : std::string();
    HelpMaster::destroyInstance();
    auto* label = dynamic_cast<LabelTTF*>(m_word);
    if (!row || !label) return;
    label->setString(text.c_str());
    // Through the scroll view, so that its scroll range follows the text.
    if (auto* scroll = dynamic_cast<ScrollView*>(getParent())) scroll->setContentSize(label->getTextureRect().size);
    else setContentSize(label->getTextureRect().size);
}

}  // namespace N_UI
