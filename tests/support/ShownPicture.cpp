#include "support/ShownPicture.h"

#include "UI/Unit/UnitItem.h"
#include "engine/draw/Sprite.h"

namespace testsupport {

namespace {

std::string shown(const N_UI::UnitItem* item, engine::Node* node, const std::string& name) {
    if (!item) return "<no thumbnail>";
    if (!node) return "<no picture node>";
    bool inside = false;
    for (engine::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return "<hidden: " + (n->getLayoutMemberName().empty() ? "?" : n->getLayoutMemberName()) + ">";
        if (n == item) inside = true;
    }
    return inside ? name : "<picture node outside the thumbnail>";
}

}  // namespace

std::string shownPict(const N_UI::UnitItem* item) {
    return shown(item, item ? item->unitPict() : nullptr, item ? item->pictName() : "");
}

std::string shownFrame(const N_UI::UnitItem* item) {
    return shown(item, item ? item->propertyFrame() : nullptr, item ? item->frameName() : "");
}

}  // namespace testsupport
