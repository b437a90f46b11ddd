// The download bar into a file: a plain line at 0 %, at each tenth the bar reaches or passes and at
// 100 %, whatever steps the gauge takes; a fall back shows where it fell to.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/ProgressPrinter.h"
#include "support/ProgramRun.h"

namespace {

// One call on the printer: a bar of package index of count at percent, the bar completed, or
// closed where it stands.
struct Call {
    enum Kind { kShow, kComplete, kFinish } kind;
    int index;
    int count;
    int percent;
};

Call show(int percent, int index = 0, int count = 2) { return {Call::kShow, index, count, percent}; }
Call complete(int index = 0, int count = 2) { return {Call::kComplete, index, count, 0}; }
Call finish() { return {Call::kFinish, 0, 0, 0}; }

// What a printer into a file (not a terminal) wrote for the calls.
std::string printed(const std::vector<Call>& calls) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (!out || !err) return "(no temporary file)";
    {
        ProgressPrinter bar(out, err, false);
        for (const Call& c : calls) {
            if (c.kind == Call::kShow) bar.show(c.index, c.count, c.percent);
            else if (c.kind == Call::kComplete) bar.complete(c.index, c.count);
            else bar.finish();
        }
        bar.finish();
    }
    std::string text;
    std::rewind(out);
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) text.append(buf, n);
    std::fclose(out);
    std::fclose(err);
    return text;
}

// Each bar line as "k/n P": its label and its figure.
std::vector<std::string> bars(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& line : testsupport::linesOf(text)) {
        const size_t open = line.find(" ["), close = line.find("] ");
        if (line.rfind("  package ", 0) != 0 || open == std::string::npos || close == std::string::npos) {
            out.push_back("not a bar: " + line);
            continue;
        }
        std::string figure = line.substr(close + 2);
        figure.erase(0, figure.find_first_not_of(' '));
        out.push_back(line.substr(10, open - 10) + " " + figure);
    }
    return out;
}

// The lines "1/2 from", ..., "1/2 to" of the tenths from..to.
std::vector<std::string> tenths(int from, int to, const char* label = "1/2") {
    std::vector<std::string> out;
    for (int t = from; t <= to; t += 10) out.push_back(std::string(label) + " " + std::to_string(t) + "%");
    return out;
}

std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

TEST(ProgressPrinter, IntoAFileALineAtZeroAtEachTenthReachedAndAtFull) {
    const struct {
        const char* what;
        std::vector<Call> calls;
        std::vector<std::string> lines;
    } cases[] = {
        {"steps inside and across tenths", {show(0), show(5), show(12), show(20), show(31), show(100)}, tenths(0, 100)},
        // The asset host's pieces: the first one lands past half.
        {"a jump over several tenths prints each",
         {show(0), show(52), show(60), show(70), show(81), show(91), show(100)},
         tenths(0, 100)},
        {"first seen part-way", {show(37)}, tenths(0, 30)},
        {"repeats", {show(0), show(0), show(12), show(12), show(19), show(20), show(20)}, tenths(0, 20)},
        {"100 % twice, then completed", {show(0), show(100), show(100), complete()}, tenths(0, 100)},
        {"completed short of full", {show(0), show(42), complete()}, tenths(0, 100)},
        {"out of range", {show(-5), show(150)}, tenths(0, 100)},
        // A new try: where it fell to, then its tenths again.
        {"going back",
         {show(0), show(45), show(23), show(31), show(60)},
         joined({tenths(0, 40), {"1/2 23%"}, tenths(30, 60)})},
        {"going back inside a tenth", {show(0), show(58), show(55), show(58), show(61)},
         joined({tenths(0, 50), {"1/2 55%", "1/2 60%"}})},
        {"the next package", {show(0), show(55), complete(), show(30, 1)},
         joined({tenths(0, 100), tenths(0, 30, "2/2")})},
        // Its screen left short of full: seen again, the bar is a new one.
        {"closed part-way and seen again", {show(0), show(34), finish(), show(40)},
         joined({tenths(0, 30), tenths(0, 40)})},
    };
    for (const auto& c : cases) EXPECT_EQ(c.lines, bars(printed(c.calls))) << c.what;
    // The line itself: the gauge filled to the tenth, no carriage return.
    const std::string text = printed({show(0), show(44)});
    EXPECT_NE(std::string::npos, text.find("\n  package 1/2 [################........................]  40%\n"))
        << text;
    EXPECT_EQ(std::string::npos, text.find('\r')) << text;
}
