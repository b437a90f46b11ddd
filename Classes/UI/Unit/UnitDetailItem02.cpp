/*
 * Fills the labels of one page from a unit's dictionary. The layout reader first binds the nodes
 * through onAssignCCBMemberVariable, after which load copies texts into them. Nothing of the
 * dictionary is kept, so a changed unit needs another call to load.
 */
#include "UI/Unit/UnitDetailItem02.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/text/LabelProtocol.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/UI_UnitDetailItem02";

// A null row and a missing key both read as "", so callers need no checks of their own.
std::string textOf(Dictionary* row, const char* key) {
    const String* s = row ? row->valueForKey(key) : nullptr;
    return s ? s->str() : "";
}

// A null node or one that is not a label is skipped, which lets load run even if the layout lacks
// some labels.
void setLabel(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}

}  // namespace

const char* const UnitDetailItem02::kClassName[] = {"UnitDetailItem02"};
const LoadFunc UnitDetailItem02::kLoadFunc[] = {&loaderFunc<UnitDetailItem02Loader>};
// The 1 is the length of both arrays and has to grow with them.
const LoaderInfo2 UnitDetailItem02::kLoaderInfo = {1, UnitDetailItem02::kClassName, UnitDetailItem02::kLoadFunc};

UnitDetailItem02* UnitDetailItem02::create() { return createNode<UnitDetailItem02>(); }

UnitDetailItem02::~UnitDetailItem02() {
    safeRelease(m_skillName);
    safeRelease(m_skillInfo);
    safeRelease(m_breakName);
    safeRelease(m_breakInfo);
    safeRelease(m_sbLv);
}

// Returning true tells the reader that the name was taken; nodes aimed at another target are
// refused.
bool UnitDetailItem02::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "skillName") == 0) return LayoutMemberBinding::bind(m_skillName, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "skillInfo") == 0) return LayoutMemberBinding::bind(m_skillInfo, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "breakName") == 0) return LayoutMemberBinding::bind(m_breakName, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "breakInfo") == 0) return LayoutMemberBinding::bind(m_breakInfo, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "sbLv") == 0) return LayoutMemberBinding::bind(m_sbLv, node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

void UnitDetailItem02::load(Dictionary* unit, const LoaderInfo2*) {
    // The names cross over here: the skill labels show the leader skill, while the break labels
    // show the unit's own skill.
    setLabel(m_skillName, textOf(unit, "leader_skill_name"));
    setLabel(m_skillInfo, textOf(unit, "leader_skill_effect"));
    setLabel(m_breakName, textOf(unit, "skill_name"));
    setLabel(m_breakInfo, textOf(unit, "skill_effect"));
    if (!m_sbLv) return;
    // Without a skill level in the record the label is hidden instead of showing an empty
    // "SBLv./".
    if (!unit || !unit->objectForKey("unit_skill_level")) {
        m_sbLv->setVisible(false);
        return;
    }
    const std::string level = textOf(unit, "unit_skill_level");
    const std::string max = textOf(unit, "max_skill_level");
    // Compared as numbers, not text. Level "3" with maximum "10" gives "SBLv.3/10"; "10" with "10"
    // gives "SBLv.MAX" in yellow.
    if (std::atoi(level.c_str()) == std::atoi(max.c_str())) {
        setLabel(m_sbLv, "SBLv.MAX");
        if (auto* rgba = dynamic_cast<RGBAProtocol*>(m_sbLv)) rgba->setColor(Color3B(255, 255, 0));
    } else {
        setLabel(m_sbLv, "SBLv." + level + "/" + max);
    }
}

}  // namespace N_UI
