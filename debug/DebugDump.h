#pragma once
// Developer dumps of object trees as indented lines on the debug log. They change no data and
// cost nothing (no queries either) while the log or its dumps are switched off. One call is one
// message of the log, however many lines it holds.
#include <string>

namespace engine {
class Array;
class Dictionary;
class Object;
}
class ModelContainer;

// Sets out to depth times two spaces and returns it.
const char* getIndentString(std::string& out, int depth);
// One line per leaf (text, integer, float, double, boolean), after its key ("\"key\" : value") or
// its index in a list ("[0] : value"); a container under a name or an index has a line of its own
// ("\"key\" :") and its elements one level deeper. Objects of any other class (a MasterContainer
// too) give no line.
void cclogObject(engine::Object* object, const std::string& name, int depth);
void cclogArray(engine::Array* array, int depth);
void cclogDictionary(engine::Dictionary* dictionary, int depth);
// Every row of a table-backed list, one query per row.
void cclogModelContainer(ModelContainer* container, int depth);
