#pragma once
// The store package's debug and exception logs. Lines go to the engine log and are kept (tests):
// "D <tag> <message>" and "E <tag> <message>".
#include <string>
#include <vector>

namespace store {

class StoreLog {
public:
    static void logDebug(const std::string& tag, const std::string& message);
    static void logException(const std::string& tag, const std::string& message);
    static const std::vector<std::string>& lines();
    static void clear();
};

}  // namespace store
