#include "support/TestSupport.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace testsupport {

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path().string()) {}

TempDir::TempDir(const std::string& parent) {
    std::string tmpl = (std::filesystem::path(parent) / "vosk-test-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    m_path = made ? std::string(made) + "/" : std::string("/tmp/");
}

TempDir::~TempDir() {
    std::error_code ec;
    if (m_path != "/tmp/") std::filesystem::remove_all(m_path, ec);
}

ScopedClock::ScopedClock(time_t start) : m_previous(engine::Clock::source()) {
    m_clock.setSeconds(start);
    engine::Clock::setSource(&m_clock);
}

ScopedClock::~ScopedClock() { engine::Clock::setSource(m_previous); }

time_t localMoment(int year, int month, int day, int hour, int minute, int second) {
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return mktime(&t);
}

namespace {
std::string sharedFixturesSetting() {
    const char* env = getenv("VOSK_SHARED_FIXTURES");
    return env && *env ? env : VOSK_SHARED_FIXTURES;
}
}  // namespace

std::string sharedFixturesDir() {
    std::string dir = sharedFixturesSetting();
    struct stat st {};
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return "";
    return dir;
}

std::string layoutFixturesAbsent() {
    return "no published layout files in " + sharedFixturesSetting() +
           "/ccbi (VOSK_SHARED_FIXTURES, in the CMake cache or the environment, names that folder)";
}

std::string layoutFixtureDir() {
    std::string dir = sharedFixturesDir();
    return dir.empty() ? dir : dir + "/ccbi/";
}

std::vector<std::string> layoutFixtureNames() {
    std::vector<std::string> names;
    std::string dir = layoutFixtureDir();
    if (dir.empty()) return names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > 5 && n.compare(n.size() - 5, 5, ".ccbi") == 0) names.push_back(n.substr(0, n.size() - 5));
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string sourceDir() { return VOSK_SOURCE_DIR; }
std::string binaryDir() { return VOSK_BINARY_DIR; }

std::string builtPath(const std::string& relative) {
    const std::string path = binaryDir() + "/" + relative;
    std::error_code ec;
    const bool there = relative.empty() || relative.back() != '/' ? std::filesystem::exists(path, ec)
                                                                  : std::filesystem::is_directory(path, ec);
    if (!there)
        ADD_FAILURE() << "missing " << path << ": the build has not made it (every test target depends on what it "
                      << "reads; build this test's target again)";
    return path;
}

std::string runCommand(const std::string& command, int* exitCode) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) {
        if (exitCode) *exitCode = -1;
        return out;
    }
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int rc = pclose(p);
    if (exitCode) *exitCode = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return out;
}

void writeBlankPng(const std::string& path, unsigned int width, unsigned int height) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<unsigned char> row(width * 4, 0);
    for (unsigned int y = 0; y < height; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::string text(engine::Object* row, const char* key) {
    auto* d = dynamic_cast<engine::Dictionary*>(row);
    auto* s = d ? dynamic_cast<engine::String*>(d->objectForKey(key)) : nullptr;
    return s ? s->str() : std::string("<absent>");
}

void writeBitmapFont(const std::string& path) {
    std::string fnt = "common lineHeight=20 base=16\n";
    for (int c = 32; c < 127; ++c)
        fnt += "char id=" + std::to_string(c) + " x=0 y=0 width=10 height=16 xoffset=0 yoffset=0 xadvance=10\n";
    writeFile(path, fnt);
}

void writeSheet(const std::string& path, const std::string& image, const std::vector<std::string>& frames) {
    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    int x = 0;
    for (const auto& f : frames) {
        out << "<key>" << f << "</key><dict><key>x</key><integer>" << x
            << "</integer><key>y</key><integer>0</integer><key>width</key><integer>8</integer>"
               "<key>height</key><integer>8</integer><key>offsetX</key><real>0</real><key>offsetY</key><real>0</real>"
               "<key>originalWidth</key><integer>8</integer><key>originalHeight</key><integer>8</integer></dict>";
        x += 8;
    }
    out << "</dict><key>metadata</key><dict><key>format</key><integer>0</integer><key>textureFileName</key><string>"
        << image << "</string></dict></dict></plist>\n";
}

}  // namespace testsupport
