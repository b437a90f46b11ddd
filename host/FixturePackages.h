#pragma once
// The packages the host program serves: the master and user databases built from the schema and
// the tutorial packages (each holding its archive), zipped with the classic zip password
// encryption under the protocol key.
#include <string>
#include <vector>

class FixturePackages {
public:
    struct Package {
        std::string name;   // "database-master.zip", ...
        std::string bytes;  // the zip file
        std::string hash;   // the version the server names (MD5 of the zip)
        std::string about;  // what it holds, for people
        std::string resolution;  // "HD" or "SD" for a package of one screen resolution, else ""
    };

    // The unit the tutorial's rare draw gives.
    static constexpr const char* kDrawnUnit = "601";

    // Builds every package, using dir (ending in "/") for the database files; false with error
    // set when one cannot be made. With the tutorial, the master database holds the opening
    // tutorial's masters.
    static bool build(const std::string& dir, const std::string& password, const std::string& databaseKey,
                      std::vector<Package>& out, std::string& error, bool withTutorial = false);
};
