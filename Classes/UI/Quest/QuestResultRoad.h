#pragma once
// What the result screens after a quest share: reading the result's texts, the choice of the next
// screen (drops, then first clear, then friend, then the map) and the return to the quest map.
#include <string>

#include "UI/LoaderInfo.h"

namespace engine {
class Array;
class Dictionary;
class Node;
}  // namespace engine

namespace N_UI {

class DataLayer;

class QuestResultRoad {
public:
    // Text under key, a number as its digits ("" when the record or the key is missing, or the
    // value is neither text nor a number); integer() reads the same value as a number.
    static std::string text(engine::Dictionary* d, const char* key);
    static int integer(engine::Dictionary* d, const char* key);
    static engine::Dictionary* dict(engine::Dictionary* d, const char* key);
    static engine::Array* array(engine::Dictionary* d, const char* key);
    // Entry i of an array as text, a number as its digits ("" outside it).
    static std::string textAt(engine::Array* a, int i);

    // Without "helper_data" the helper counts as a friend.
    static bool isFriend(engine::Dictionary* result);
    static bool hasDrops(engine::Dictionary* result);
    static bool hasFirstClearRewards(engine::Dictionary* result);

    // Builds the screen, loads it with the result and pushes it with the header shown and the footer hidden.
    static DataLayer* pushNext(const LoaderInfo& info, engine::Dictionary* result);
    // Replaces every layer by the quest map (mode 3 after an area clear), handing it the unlocks.
    // fullScreen: from a full-screen layer (the effect).
    static DataLayer* toQuestMap(engine::Dictionary* result, bool fullScreen = false);

    // Sets a label's text; nothing for a node that is not a label.
    static void setLabel(engine::Node* node, const std::string& value);
    static std::string labelOf(engine::Node* node);
    static void setVisible(engine::Node* node, bool on);
};

}  // namespace N_UI
