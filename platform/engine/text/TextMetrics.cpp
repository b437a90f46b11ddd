#include "engine/text/TextMetrics.h"

#include <algorithm>

namespace engine {

namespace {
// The picture layer's font: (ascender 1160 + descender 288) / 1000 units per em.
constexpr float kLineHeightPerSize = 1.448f;
}  // namespace

std::vector<unsigned int> TextMetrics::codePoints(const std::string& text) {
    std::vector<unsigned int> out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) i = 3;
    while (i < n) {
        const unsigned char c = p[i];
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out.push_back(c);
            ++i;
            continue;
        }
        unsigned int cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (!ok) {
            out.push_back(c);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

float TextMetrics::advance(unsigned int cp, float fontSize) {
    const bool narrow = cp < 0x0370 || (cp >= 0xFF61 && cp <= 0xFFDC) || (cp >= 0xFFE8 && cp <= 0xFFEE);
    return narrow ? fontSize / 2 : fontSize;
}

std::vector<std::vector<unsigned int>> TextMetrics::lines(const std::string& text, float fontSize, float maxWidth) {
    std::vector<std::vector<unsigned int>> out(1);
    float width = 0;
    for (unsigned int cp : codePoints(text)) {
        if (cp == '\n') {
            out.emplace_back();
            width = 0;
            continue;
        }
        const float a = advance(cp, fontSize);
        if (maxWidth > 0 && width > 0 && width + a > maxWidth) {
            out.emplace_back();
            width = 0;
        }
        out.back().push_back(cp);
        width += a;
    }
    return out;
}

float TextMetrics::lineWidth(const std::vector<unsigned int>& line, float fontSize) {
    float w = 0;
    for (unsigned int cp : line) w += advance(cp, fontSize);
    return w;
}

float TextMetrics::lineHeight(float fontSize) { return fontSize * kLineHeightPerSize; }

Size TextMetrics::measure(const std::string& text, float fontSize, float maxWidth) {
    if (text.empty() || fontSize <= 0) return Size();
    const auto ls = lines(text, fontSize, maxWidth);
    float w = 0;
    for (const auto& l : ls) w = std::max(w, lineWidth(l, fontSize));
    return Size(w, lineHeight(fontSize) * static_cast<float>(ls.size()));
}

}  // namespace engine
