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
    // The reply set of the stand-in server for the quest road; its "master.sql" holds the road's
    // master rows.
    static constexpr const char* kQuestRoadSet = "quest_road/";

    // What the master database holds beyond the schema's empty tables.
    enum class Masters { kNone, kTutorial, kQuestRoad };

    // The tutorial's masters (its units, levels, stages, helper and enemies, as the master database
    // holds them) as SQL statements that put them into a database holding other rows: each row
    // replaces the row of its key, or the same row, so that giving them twice leaves them once.
    static std::string tutorialMasterRows();

    // Builds every package, using dir (ending in "/") for the database files; false with error
    // set when one cannot be made. moreMasterRows (SQL) goes into the master database after masters.
    static bool build(const std::string& dir, const std::string& password, const std::string& databaseKey,
                      std::vector<Package>& out, std::string& error, Masters masters = Masters::kNone,
                      const std::string& moreMasterRows = "");
};
