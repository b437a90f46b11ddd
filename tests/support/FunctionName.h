#pragma once
// The demangled name of the function at a code address, read from the symbol table of the file
// that holds it (local symbols included, so functions in unnamed namespaces are named too). Only
// failure messages ask: each call may read the file's symbol table.
#include <string>

namespace testsupport {

class FunctionName {
public:
    // "N_UI::Foo::tick(float)", or "code at FILE+0xOFFSET" when no symbol covers the address.
    static std::string of(const void* address);

    // The function an engine selector (a member-function pointer) calls. A virtual one is looked up
    // in target's table, so target must be alive; with no target it is named by its slot.
    template <typename Selector>
    static std::string ofSelector(Selector selector, const void* target);

    // A mangled symbol or type name in its source form; the name itself when it is neither.
    static std::string demangled(const char* name);

private:
    static std::string ofRaw(const void* raw, std::size_t size, const void* target);
};

template <typename Selector>
std::string FunctionName::ofSelector(Selector selector, const void* target) {
    return ofRaw(&selector, sizeof selector, target);
}

}  // namespace testsupport
