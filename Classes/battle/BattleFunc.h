#pragma once
// Battle helpers. Least form for the start-up resume offer: the saved in-progress battle
// "savbatdat.dat" in the writable directory, an XML property list of sealed texts.
#include <string>

namespace engine {
class Dictionary;
}

namespace voskbattle {

class BattleFunc {
public:
    // Writes every value of dictionary (texts) sealed under the battle save key; true when written.
    static bool saveBattleData(engine::Dictionary* dictionary);
    // Leaves the file holding an empty dictionary.
    static bool clearBattleData();
    // The saved battle's texts unsealed; null when the file is missing, unreadable or empty.
    // Autoreleased.
    static engine::Dictionary* loadBattleData();

    // The battle save key (32 ASCII letters and digits): "VOSK_BATTLE_SAVE_KEY" from the
    // environment, else the built-in default; setSaveKey replaces it (tests).
    static const std::string& saveKey();
    static void setSaveKey(const std::string& key);
};

}  // namespace voskbattle
