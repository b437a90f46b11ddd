#pragma once
// Shared set-up of the model tests: clean keyed fixture databases, a pinned clock, no live
// model singletons left over from the previous test.
#include <gtest/gtest.h>

#include <ctime>
#include <initializer_list>
#include <string>

#include "support/TestSupport.h"

namespace engine {
class Array;
class Dictionary;
}
class DataManager;

class ModelFixture : public ::testing::Test {
protected:
    // 2014-06-01 12:00:00 local time.
    static time_t startTime();

    void SetUp() override;
    void TearDown() override;

    // Runs statements that fill the fixture tables; fails the test when one does not run.
    void sql(const std::string& statements);
    // A dictionary of engine texts from key/value pairs.
    static engine::Dictionary* row(std::initializer_list<std::pair<const char*, const char*>> entries);
    static engine::Array* rows(std::initializer_list<engine::Dictionary*> items);
    // The text under key ("<absent>" when missing), for readable expectations.
    static std::string text(engine::Dictionary* row, const char* key);

    DataManager* db = nullptr;
    testsupport::ScopedClock clock{startTime()};
    testsupport::TempDir writable;
};
