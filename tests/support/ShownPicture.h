#pragma once
// What a unit thumbnail shows, read from the node that shows it: the picture (or frame) name it
// recorded, only when that node exists inside the thumbnail and it and all its ancestors are
// visible; otherwise why not ("<no picture node>", "<hidden: name>").
#include <string>

namespace N_UI {
class UnitItem;
}

namespace testsupport {

std::string shownPict(const N_UI::UnitItem* item);
std::string shownFrame(const N_UI::UnitItem* item);

}  // namespace testsupport
