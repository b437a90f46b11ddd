#pragma once
// Static helpers of the battle: the saved in-progress battle, a millisecond clock, points and
// texts, a random pick from a list, the tutorial's darkening of node trees, hit tests with a margin
// and recolouring of node trees.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Array;
class Dictionary;
class Node;
class Object;
class String;
}  // namespace engine

namespace voskbattle {

class BattleFunc {
public:
    // Recorded colours of darkened sprites; the references are not owned.
    typedef std::vector<std::pair<engine::Node*, engine::Color3B>> BlackoutList;

    // The saved in-progress battle "savbatdat.dat" in the writable directory: an XML property
    // list of the battle input's texts, each sealed under the battle save key.
    static bool saveBattleData(engine::Dictionary* dictionary);
    static bool clearBattleData();
    // A new autoreleased dictionary of the unsealed texts; null when there is no saved battle or
    // the file is damaged.
    static engine::Dictionary* loadBattleData();
    static std::string savedBattlePath();
    // The battle save key (32 ASCII letters and digits): "VOSK_BATTLE_SAVE_KEY" from the
    // environment, else the built-in default; setSaveKey replaces it (tests). Never logged.
    static const std::string& saveKey();
    static void setSaveKey(const std::string& key);

    // Wall-clock milliseconds in 32-bit arithmetic (wraps; only differences mean something).
    static int millisecondNow();
    static engine::Point getDirectPos(float distance, float angleDegrees);
    // "mm:ss", 00:00 to 99:59; autoreleased.
    static engine::String* formatSecToMMSS(float seconds);
    // One part of the list, drawn from the presentation stream (what it picks is only shown).
    static std::string choiceRandomVal(const char* list, std::string delimiter);
    static void blackoutNodes(BlackoutList& list, engine::Object* exclude, engine::Object* roots,
                              const engine::Color3B& colour);
    static void blackoutChildren(BlackoutList& list, engine::Array* exclude, engine::Node* node,
                                 const engine::Color3B& colour);
    static void restoreBlackoutNodes(BlackoutList& list);
    static void replaceAllString(std::string& text, std::string from, std::string to);
    static void replaceAllLiteralLF2LF(std::string& text);
    static bool hitTestContents(const engine::Point& point, engine::Node* node, const engine::Size& margin);
    static void setChildrenColor(const engine::Color3B& colour, engine::Array* array);

    // Non-empty parts between one-character delimiters.
    // The element table: the rate of an attack element against a defence element.
    static float getElementAttackRate(int attack, int defence);
    static std::vector<std::string> splitString(const std::string& text, const std::string& delimiter);
};

}  // namespace voskbattle
