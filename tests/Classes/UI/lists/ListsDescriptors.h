#pragma once
// Descriptors of the test cell and the test footer, as screens declare theirs.
#include "ListsCell.h"
#include "UI/LoaderInfo.h"
#include "UI/Reader.h"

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

// The test cell's reader, kept as a cell class keeps its own.
inline N_UI::Reader*& cellReaderSlot() {
    static N_UI::Reader* reader = nullptr;
    return reader;
}
inline N_UI::Reader* cellReader(const N_UI::LoaderInfo3& info) {
    if (!cellReaderSlot()) cellReaderSlot() = new N_UI::Reader(info);
    return cellReaderSlot();
}
inline void deleteCellReader() {
    delete cellReaderSlot();
    cellReaderSlot() = nullptr;
}

// The test cell through a cached reader, and without one.
inline const N_UI::LoaderInfo3& cachedCellInfo() {
    static const char* const names[] = {"ListsCell"};
    static const N_UI::LoadFunc funcs[] = {&cellLoader};
    static const N_UI::LoaderInfo3 info = {1, names, funcs, &cellReader, false, false, false};
    return info;
}
inline const N_UI::LoaderInfo3& uncachedCellInfo() {
    static const char* const names[] = {"ListsCell"};
    static const N_UI::LoadFunc funcs[] = {&cellLoader};
    static const N_UI::LoaderInfo3 info = {1, names, funcs, nullptr, false, false, false};
    return info;
}

inline const N_UI::LoaderInfo2& footerInfo() {
    static const char* const names[] = {"ListsFooter"};
    static const N_UI::LoadFunc funcs[] = {&footerLoader};
    static const N_UI::LoaderInfo2 info = {1, names, funcs};
    return info;
}

}  // namespace liststest
