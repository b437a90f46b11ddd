/*
 * Turns the text of a .fnt file into lookup tables and shares the result among its users. create()
 * resolves the path, looks in a process-wide cache and otherwise reads the file and has parse()
 * fill a new object. parse() splits each line with fields() and converts values with num(), which
 * replaces an unusable value by a default instead of failing the whole file. charFor() and
 * kerning() then only search the finished maps.
 */
#include "engine/text/BMFontConfiguration.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "engine/device/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Holds one reference to each parsed font, released at exit.
struct FontCache {
    std::map<std::string, BMFontConfiguration*> fonts;
    ~FontCache() { clear(); }
    void clear() {
        // The shared map is emptied before the releases, so code run by a destructor would find a
        // valid, empty cache rather than one being walked.
        std::map<std::string, BMFontConfiguration*> old;
        old.swap(fonts);
        for (auto& kv : old) kv.second->release();
    }
};

FontCache& fontCache() {
    static FontCache s_cache;
    return s_cache;
}
std::map<std::string, BMFontConfiguration*>& cache() { return fontCache().fonts; }

// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const size_t keyStart = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        const std::string key = line.substr(keyStart, i - keyStart);
        // A word without '=' carries no value and is dropped; the scan resumes at the blank after
        // it.
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            // An unclosed quote takes the rest of the line as its value.
            const size_t close = line.find('"', i + 1);
            value = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            i = close == std::string::npos ? n : close + 1;
        } else {
            const size_t start = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(start, i - start);
        }
        if (!key.empty()) out[key] = value;
    }
    return out;
}

// Metrics beyond this many pixels, and ids beyond the last code point, count as absent: no
// real font needs them, and keeping values this small lets the layout add and multiply them
// without overflow.
constexpr long kMaxMetric = 1 << 16;
constexpr long kMaxCodePoint = 0x10ffff;

int num(const std::map<std::string, std::string>& f, const char* key, int fallback = 0, long low = -kMaxMetric,
        long high = kMaxMetric) {
    auto it = f.find(key);
    if (it == f.end() || it->second.empty()) return fallback;
    char* end = nullptr;
    // strtol signals overflow through errno and never resets it, so it is cleared first. The check
    // for the end of the string rejects partial numbers: "12px" yields the fallback, not 12.
    errno = 0;
    const long v = std::strtol(it->second.c_str(), &end, 10);
    if (errno != 0 || !end || *end != 0 || v < low || v > high) return fallback;
    return static_cast<int>(v);
}

int codePoint(const std::map<std::string, std::string>& f, const char* key) {
    // The fallback -1 lies outside the accepted range, so callers can tell an absent or invalid id
    // from code point 0.
    return num(f, key, -1, 0, kMaxCodePoint);
}
}  // namespace

// The cache holds the reference and the caller gets none: whoever keeps the pointer past
// purgeCache() must retain it. The key is the resolved path, so two names for one file share a
// font. Failures are not stored, so a later call tries the file again.
BMFontConfiguration* BMFontConfiguration::create(const std::string& fntFile) {
    if (fntFile.empty()) return nullptr;
    FileUtils* fu = FileUtils::getInstance();
    const std::string full = fu->fullPathForFilename(fntFile);
    auto it = cache().find(full);
    if (it != cache().end()) return it->second;
    std::vector<unsigned char> bytes;
    if (!fu->getFileData(full, bytes)) {
        log("BMFont: cannot read %s", fntFile.c_str());
        return nullptr;
    }
    BMFontConfiguration* c = new BMFontConfiguration();
    if (!c->parse(std::string(bytes.begin(), bytes.end()), full)) {
        log("BMFont: %s is not a usable font description", fntFile.c_str());
        c->release();
        return nullptr;
    }
    cache()[full] = c;
    return c;
}

void BMFontConfiguration::purgeCache() { fontCache().clear(); }

bool BMFontConfiguration::parse(const std::string& text, const std::string& fntPath) {
    std::istringstream in(text);
    std::string line;
    bool haveCommon = false;
    const size_t slash = fntPath.find_last_of('/');
    // The slash is kept: "fonts/a.fnt" gives "fonts/", and a path without a slash gives an empty
    // prefix.
    const std::string dir = slash == std::string::npos ? std::string() : fntPath.substr(0, slash + 1);
    while (std::getline(in, line)) {
        const size_t sp = line.find(' ');
        const std::string tag = line.substr(0, sp);
        const auto f = fields(sp == std::string::npos ? std::string() : line.substr(sp + 1));
        if (tag == "info") {
            m_fontSize = num(f, "size");
        } else if (tag == "common") {
            m_lineHeight = num(f, "lineHeight");
            m_base = num(f, "base");
            haveCommon = m_lineHeight > 0;
        } else if (tag == "page") {
            auto file = f.find("file");
            // The page image lies beside the .fnt.
            if (num(f, "id", -1) == 0 && file != f.end() && !file->second.empty()) m_atlasName = dir + file->second;
        } else if (tag == "char") {
            const int id = codePoint(f, "id");
            const int w = num(f, "width", -1), h = num(f, "height", -1);
            // A missing or negative size drops the line, but 0 is accepted, so a blank glyph can
            // still carry an advance.
            if (id < 0 || w < 0 || h < 0) continue;
            BMFontChar c;
            c.rect = Rect(static_cast<float>(num(f, "x")), static_cast<float>(num(f, "y")), static_cast<float>(w),
                          static_cast<float>(h));
            c.xOffset = num(f, "xoffset");
            c.yOffset = num(f, "yoffset");
            c.xAdvance = num(f, "xadvance");
            m_chars[static_cast<unsigned int>(id)] = c;
        } else if (tag == "kerning") {
            const int a = codePoint(f, "first"), b = codePoint(f, "second");
            if (a < 0 || b < 0) continue;
            // The first id fills the upper 32 bits and the second the lower, so order counts: 65
            // then 86 is a different key from 86 then 65.
            m_kerning[(static_cast<unsigned long long>(a) << 32) | static_cast<unsigned int>(b)] = num(f, "amount");
        }
    }
    return haveCommon && !m_chars.empty();
}

// The pointer leads into the map, so it lasts no longer than this object.
const BMFontChar* BMFontConfiguration::charFor(unsigned int cp) const {
    auto it = m_chars.find(cp);
    return it == m_chars.end() ? nullptr : &it->second;
}

int BMFontConfiguration::kerning(unsigned int a, unsigned int b) const {
    auto it = m_kerning.find((static_cast<unsigned long long>(a) << 32) | b);
    return it == m_kerning.end() ? 0 : it->second;
}

}  // namespace engine
