#pragma once
// Helpers shared by the test folders: temporary directories, a pinned clock, fixture paths.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "engine/base/Clock.h"

namespace engine {
class Object;
}

namespace testsupport {

// A fresh directory under the system temp dir, removed with its contents on destruction.
class TempDir {
public:
    TempDir();
    // Under parent instead.
    explicit TempDir(const std::string& parent);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    // Ends in "/".
    const std::string& path() const { return m_path; }
private:
    std::string m_path;
};

// Installs a manual clock for the scope; restores the system clock after.
class ScopedClock {
public:
    explicit ScopedClock(time_t start);
    ~ScopedClock();
    engine::ManualClock& clock() { return m_clock; }
    void set(time_t t) { m_clock.setSeconds(t); }
    void advance(double seconds) { m_clock.advanceSeconds(seconds); }
private:
    engine::ManualClock m_clock;
    engine::ClockSource* m_previous;
};

// Local moment for a calendar time in the process time zone (tests run with TZ=Asia/Tokyo).
time_t localMoment(int year, int month, int day, int hour, int minute, int second);

// ../shared/fixtures, or "" when that folder is absent.
std::string sharedFixturesDir();
// Why a test of the published layout files skips: the folder looked in and the variable that names it.
std::string layoutFixturesAbsent();
// Its layout folder ("…/ccbi/"), or "" when absent; the layouts there by name without ".ccbi", sorted.
std::string layoutFixtureDir();
std::vector<std::string> layoutFixtureNames();
std::string sourceDir();
std::string binaryDir();
// A file or folder ("…/") the build makes in its tree, by its path there ("resources/apps/apps.cpk",
// "layouts/Classes/UI/", "host/vosk_host"): its full path; when the build has not made it, the
// running test fails naming it.
std::string builtPath(const std::string& relative);

// Runs a shell command, returns its standard output (tests compare against openssl/base64).
std::string runCommand(const std::string& command, int* exitCode = nullptr);
// The text under key in a dictionary row, "<absent>" when the row or the text is missing.
std::string text(engine::Object* row, const char* key);

void writeFile(const std::string& path, const std::string& bytes);
// A transparent RGBA PNG of the given size (pictures for texture and sprite tests).
void writeBlankPng(const std::string& path, unsigned int width, unsigned int height);
std::string readFile(const std::string& path);
// A bitmap font description: every printable ASCII character 10 wide, lines 20 high (pixels).
void writeBitmapFont(const std::string& path);
// A property-list sprite sheet (format 0) over `image` (the name written into the sheet), frames
// of 8 x 8 side by side from x = 0.
void writeSheet(const std::string& path, const std::string& image, const std::vector<std::string>& frames);

}  // namespace testsupport
