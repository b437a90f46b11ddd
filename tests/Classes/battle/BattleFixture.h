#pragma once
// A fresh battle for each test: a temporary writable directory and settings store, the fixture
// databases emptied, no data manager or command queue left over, a fixed battle seed, and a
// battle input of small valid JSON texts that a test changes key by key.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/TestSupport.h"

namespace engine {
class Dictionary;
}
class DataManager;

namespace battletest {

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The ordinary battle input; set texts in `input` before calling.
    engine::Dictionary* handOff() const;
    // An arena battle input.
    engine::Dictionary* arenaHandOff() const;
    // loadData of handOff() on a fresh manager.
    int load();
    void sql(const std::string& statement);

    std::map<std::string, std::string> input;
    std::map<std::string, std::string> arena;
    DataManager* db = nullptr;
    testsupport::TempDir writable;
};

// A player deck entry with the given members added (a JSON object text without braces).
std::string unit(int uid, int chara, const std::string& more = "");
std::string enemy(int id, int chara, const std::string& more = "");

}  // namespace battletest
