#pragma once
// An error the store reports at once (code 0: none).
#include <string>

namespace store {

struct StoreError {
    enum Code { kNone = 0, kItemNotFound = 1, kNotPurchasable = 2, kMarketRefused = 3, kNotStarted = 4, kNotOwned = 5, kStorageFailed = 6 };
    int code = kNone;
    std::string message;
    explicit operator bool() const { return code != kNone; }
};

}  // namespace store
