#pragma once
// What the mission screens share about a mission record (one dictionary of texts the list, its
// rows and the detail edit in place): its first reward entry, the reward's picture and text, the
// report parameters, and the next-order update that folds a report result into the record.
#include <string>

namespace engine {
class Dictionary;
class Node;
}  // namespace engine

namespace N_UI {

class MissionRecord {
public:
    // The first entry of "rewards", or null.
    static engine::Dictionary* firstReward(engine::Dictionary* record);
    // A new autoreleased picture for the entry, or null for a type without one.
    static engine::Node* rewardPicture(engine::Dictionary* entry);
    static std::string rewardText(engine::Dictionary* entry);
    // {"mission": "mission_id", "order": "order_id"} (the record's own string objects).
    static engine::Dictionary* reportParams(engine::Dictionary* record);
    // The report result's data folded into the record; userValue is the player's count.
    static void applyNextOrder(engine::Dictionary* record, engine::Dictionary* data, int userValue);
    // user_value / order_value; 0 for a target of 0.
    static double ratio(engine::Dictionary* record);
};

}  // namespace N_UI
