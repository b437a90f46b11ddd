// Texts whose objects are kept for reuse: made and dropped on many threads, handed from one
// thread to another, outliving the thread that made them, and a derived class of another size.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/String.h"

namespace {

class LongerText : public engine::String {
public:
    explicit LongerText(const std::string& text) : engine::String(text) {}
    char extra[40] = {0};
};

TEST(StringReuse, TextsCrossThreadsAndOutliveTheirMakers) {
    // Made on workers that then end, one at a time (engine objects belong to one thread at a
    // time); read and dropped here.
    std::vector<engine::String*> kept(8);
    for (int t = 0; t < 8; ++t) {
        std::thread([t, &kept] {
            std::vector<engine::String*> mine;
            for (int i = 0; i < 20000; ++i) mine.push_back(new engine::String(std::to_string(t * 100000 + i)));
            for (size_t i = 1; i < mine.size(); ++i) mine[i]->release();
            kept[static_cast<size_t>(t)] = mine[0];
        }).join();
    }
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(std::to_string(t * 100000), kept[static_cast<size_t>(t)]->str());
        kept[static_cast<size_t>(t)]->release();
    }
    // Live texts never share an object, whatever thread gave their blocks back.
    std::vector<engine::String*> live;
    std::set<engine::String*> distinct;
    for (int i = 0; i < 50000; ++i) {
        live.push_back(i % 7 ? new engine::String("x") : new LongerText("long"));
        distinct.insert(live.back());
    }
    EXPECT_EQ(live.size(), distinct.size());
    for (size_t i = 0; i < live.size(); ++i) {
        EXPECT_EQ(i % 7 ? "x" : "long", live[i]->str());
        live[i]->release();
    }
}

}  // namespace
