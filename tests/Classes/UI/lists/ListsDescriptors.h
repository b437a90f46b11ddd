#pragma once
// Descriptors of the test cell and the test footer, as screens declare theirs.
#include "ListsCell.h"
#include "UI/LoaderInfo.h"

namespace liststest {

inline const N_UI::LoaderInfo2& cellInfo() {
    static const char* const names[] = {"ListsCell"};
    static const N_UI::LoadFunc funcs[] = {&cellLoader};
    static const N_UI::LoaderInfo2 info = {1, names, funcs};
    return info;
}

inline const N_UI::LoaderInfo2& coverCellInfo() {
    static const char* const names[] = {"ListsCoverCell", "ListsCell"};
    static const N_UI::LoadFunc funcs[] = {&cellLoader, &cellLoader};
    static const N_UI::LoaderInfo2 info = {2, names, funcs};
    return info;
}

inline const N_UI::LoaderInfo2& footerInfo() {
    static const char* const names[] = {"ListsFooter"};
    static const N_UI::LoadFunc funcs[] = {&footerLoader};
    static const N_UI::LoaderInfo2 info = {1, names, funcs};
    return info;
}

}  // namespace liststest
