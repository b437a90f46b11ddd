#pragma once
// Small helpers the model classes share for their own statements: every value bound, "now"
// read from engine::Clock, single-row lookups returning the first row or null.
#include <string>

#include "services/SqlValue.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class ModelQuery {
public:
    // Autoreleased rows; empty when nothing matches or the statement fails.
    static engine::Array* rows(const std::string& sql, const SqlValues& values = {});
    // The first row of rows(sql, values), or null.
    static engine::Dictionary* row(const std::string& sql, const SqlValues& values = {});
    // Runs one writing statement; 0 on success.
    static int write(const std::string& sql, const SqlValues& values);

    // The local date-time of now as the tables store it ("YYYY-MM-DD HH:MM:SS"): validity
    // windows compare their texts with it.
    static std::string localNow();
};
