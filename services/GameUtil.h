#pragma once
// Game-wide helpers over several models at once: box limits and counters, the arena record and
// player summary, buffed status and ability ids of units, the controllers of the start-up data
// loads, the resolution class, server-ordered resource deletion and a row sort.
#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine
class ControllerBase;

class GameUtil {
public:
    // The box holds more units than the user's "unit_num".
    static bool isUnitBoxMax();
    // "units in the box/unit_num", for example "45/100".
    static std::string numberOfUnitPosessions();
    // Accessories held plus added exceed 100.
    static bool isAccessoryBoxMax(int added);
    // The user's arena record, for example "3勝1敗".
    static std::string myResultOfColosseum();
    static std::string resultOfColosseum(std::string wins, std::string losses);
    // The user's properties with the unit's kind, rarity, level, race and type; "rank" is the
    // user's level, "user_name" the user's name. Unit 0 is the user's leader unit. Autoreleased.
    static engine::Dictionary* makeUserDic(long long unitUid);

    // The highest controller number of a load mode (1: the application's start-up load).
    static int getControllerMaxIndex(int mode);
    // A new controller (one reference, the caller's) for the start-up data load, or null; it
    // skips the package check and shows no dialogs.
    static ControllerBase* getController(int index, int mode);

    // A unit's attack speed, attack and hit points at a level with its permanent abilities
    // (trigger type 5) applied: {"atk_spd", "atk", "hp"} as "%d" texts, autoreleased.
    // Effects of type 9 add to attack, 14 to hit points, 8 to attack speed.
    static engine::Dictionary* buffedUnitStatus(std::string unitId, std::string level,
                                                std::vector<std::string> abilityIds);
    // The ability ids an owned unit carries: its unlocked collection abilities, then its
    // accessory's.
    static std::vector<std::string> myUnitsAbilityIds(std::string unitUid);
    // Appends the kind's abilities whose unlock flag (of three) is exactly "1".
    static void makeAbilityIds(std::string unitId, std::vector<std::string> flags, std::vector<std::string>& out);

    // The view's frame is wider than 480 pixels.
    static bool isHD();
    // Deletes a downloaded resource the server names: type 1 the file path/fileName, type 0 the
    // entries of the directory path and then the directory. Only inside the resource folders
    // of the writable directory; anything else is refused. Always 1.
    static int resourceDelete(std::string path, std::string fileName, int type);
    // Orders dictionaries in place by the integer value under key (an exchange sort, not stable).
    static void sortCCArray(engine::Array* rows, std::string key, bool descending);
};
