#pragma once
// What the lists need of layout loading: a loader library with the framework's widgets and a
// descriptor's classes, and one item read from a layout of that library.
#include "UI/LoaderInfo.h"
#include "engine/base/Geometry.h"

namespace engine {
class Data;
class LayoutCustomValue;
class LayoutNodeLoaderLibrary;
class Node;
}  // namespace engine

namespace N_UI {

class Item;

// Autoreleased; the framework's default library and every class of `info` (null adds none).
engine::LayoutNodeLoaderLibrary* newListLoaderLibrary(const LoaderInfo2* info);
// The root of `name`.ccbi read with a fresh reader (autoreleased), or null; `where` names the
// caller in the line logged when the root is not an item.
engine::Node* readListNode(engine::LayoutNodeLoaderLibrary* library, const char* name);
Item* readListItem(engine::LayoutNodeLoaderLibrary* library, const char* name, const char* where);
Item* readListItem(engine::LayoutNodeLoaderLibrary* library, engine::Data* bytes, const char* where);

// The lists' layout properties "numRow", "topMargin", "bottomMargin", "leftMargin", "spaceX",
// "spaceY"; a null field is a property the list does not have. False for any other name.
struct ListGeometry {
    int* numRow;
    float* topMargin;
    float* bottomMargin;
    float* leftMargin;
    float* spaceX;
    float* spaceY;
};
// The most items a row of a list holds; a larger "numRow" is held to it.
constexpr int kMaxItemsPerRow = 64;
bool assignListProperty(const ListGeometry& fields, const char* name, engine::LayoutCustomValue* value);

}  // namespace N_UI
