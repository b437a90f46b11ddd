#pragma once
// The custom-class factory the stage loader calls; the game defines it (its classes live with
// the battle).
#include <string>

class LHAbstractClass;

class LHCustomClassesMgr {
public:
    // A new object of the named class (owned by the caller), or null for a name the game lacks.
    static LHAbstractClass* customClassInstanceWithName(const std::string& name);
};
