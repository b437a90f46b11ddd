#pragma once
// The headless store's one state, shared by its static classes. Main thread only.
#include <map>
#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class Object;
}  // namespace engine

namespace store {

class StoreEventHandler;
class VirtualItem;

struct StoreState {
    std::vector<StoreEventHandler*> handlers;
    std::vector<const char*> events;
    std::vector<std::string> logLines;
    engine::Dictionary* commonParams = nullptr;
    engine::Dictionary* settings = nullptr;
    bool initialized = false;
    int version = 0;
    engine::Array* currencies = nullptr;
    engine::Array* goods = nullptr;
    engine::Array* packs = nullptr;
    engine::Array* categories = nullptr;
    engine::Array* nonConsumables = nullptr;
    std::map<std::string, int> balances;
    std::vector<std::string> purchases;
    // Where the owned purchases' file is ("" the writable directory); kept by a reset.
    std::string storageDir;
    // The file whose leftovers were cleared since the last reset (a start of the app).
    std::string openedFile;
    bool refuseNext = false;
    std::string refuseMessage;
    // Bumped by a reset, so that events queued before it are dropped.
    unsigned long generation = 0;

    static StoreState& get();
    // Every array's items, in the order above.
    VirtualItem* findItem(const std::string& itemId) const;
    VirtualItem* findPackByProduct(const std::string& productId) const;
};

}  // namespace store
