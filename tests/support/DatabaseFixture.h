#pragma once
// A process-wide pair of keyed fixture databases (built once from the schema: each keyed open
// costs a key derivation) and the DataManager opened on them with every table emptied.
#include <string>

class DataManager;

namespace testsupport {

class DatabaseFixture {
public:
    // Directory (ending in "/") holding fresh "master.db" and "user.db".
    static const std::string& directory();
    // The shared DataManager, open and attached on directory(), every table emptied.
    // Reopens when a test destroyed or closed the manager.
    static DataManager* openClean();
    // Builds another keyed pair in dir (for tests of opening itself).
    static void createPair(const std::string& dir);
};

}  // namespace testsupport
