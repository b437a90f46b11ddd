#pragma once
// Shared set-up of the world model tests: the keyed fixture databases emptied, the clock pinned
// at a known local moment, the random draws scripted, and rows written with bound values.
#include <gtest/gtest.h>

#include <ctime>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "services/DataManager.h"
#include "support/TestSupport.h"

namespace engine {
class Array;
class Dictionary;
class Object;
}  // namespace engine

// Draws the listed values in turn (0 when the list is empty), starting over after the last.
class ScriptedRandom : public engine::RandomSource {
public:
    long next() override;
    void script(std::vector<long> draws);
    int drawn() const { return m_drawn; }

private:
    std::vector<long> m_draws;
    size_t m_position = 0;
    int m_drawn = 0;
};

// Takes a reference on a model singleton for the scope.
template <class T>
class Held {
public:
    Held() : m_model(T::getInstance()) {}
    ~Held() { T::destroyInstance(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    T* operator->() const { return m_model; }
    T* get() const { return m_model; }

private:
    T* m_model;
};

class WorldTest : public ::testing::Test {
protected:
    typedef std::vector<std::pair<std::string, std::string>> Row;

    WorldTest();
    void SetUp() override;
    void TearDown() override;

    // Inserts rows, each a list of (column, value); values are bound texts.
    void put(const std::string& table, std::initializer_list<Row> rows);
    // Runs a statement of the test's own.
    void exec(const std::string& sql);
    // The local date-time text seconds away from the pinned now.
    std::string at(int seconds) const;

    static std::string text(engine::Object* row, const char* key);
    // The values under key of every row of the array, in order.
    static std::vector<std::string> column(engine::Array* rows, const char* key);
    static engine::Dictionary* dict(std::initializer_list<std::pair<const char*, std::string>> cells);
    static engine::Array* texts(std::initializer_list<std::string> values);

    DataManager* dm = nullptr;
    time_t now;
    testsupport::ScopedClock clock;
    ScriptedRandom random;
};
