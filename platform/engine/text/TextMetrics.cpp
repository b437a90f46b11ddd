/*
 * Estimates text sizes from fixed advance tables, without opening a font, so equal input gives
 * equal sizes. codePoints() decodes the bytes, lines() breaks the result using advance(), and
 * measure() combines the widest line with the number of lines. There is no kerning, and lines
 * break between characters, not words.
 */
#include "engine/text/TextMetrics.h"

#include <algorithm>

namespace engine {

namespace {
// The picture layer's font: (ascender 1160 + descender 288) / 1000 units per em.
constexpr float kLineHeightPerSize = 1.448f;

// Its advances in thousandths of an em, U+0020 to U+00FF (the C1 controls as narrow characters).
constexpr unsigned short kLatin1[224] = {
    224, 323, 474, 555, 555, 921, 680, 278, 338, 338, 467, 555, 278, 347, 278, 392,   // 20
    555, 555, 555, 555, 555, 555, 555, 555, 555, 555, 278, 278, 555, 555, 555, 474,   // 30
    946, 608, 657, 638, 688, 589, 552, 689, 728, 293, 535, 646, 543, 812, 723, 742,   // 40
    633, 742, 635, 596, 599, 721, 575, 878, 573, 531, 603, 338, 392, 338, 555, 559,   // 50
    606, 563, 618, 510, 620, 554, 325, 564, 607, 275, 275, 552, 284, 926, 610, 606,   // 60
    620, 620, 388, 468, 377, 607, 521, 802, 498, 521, 475, 338, 270, 338, 555, 500,   // 70
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500,   // 80
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500,   // 90
    224, 323, 555, 555, 555, 555, 270, 1000, 606, 832, 386, 479, 555, 500, 473, 606,  // A0
    370, 1000, 411, 411, 606, 628, 1000, 561, 606, 411, 407, 479, 873, 903, 889, 474,  // B0
    608, 608, 608, 608, 608, 608, 918, 638, 589, 589, 589, 589, 293, 293, 293, 293,   // C0
    712, 723, 742, 742, 742, 742, 742, 1000, 742, 721, 721, 721, 721, 531, 652, 643,  // D0
    563, 563, 563, 563, 563, 563, 877, 510, 554, 554, 554, 554, 275, 275, 275, 275,   // E0
    608, 610, 606, 606, 606, 606, 606, 1000, 606, 607, 607, 607, 607, 521, 620, 521,  // F0
};

// Punctuation and signs past Latin-1 that the font sets narrower than an em.
struct Advance {
    unsigned int codePoint;
    unsigned short perMille;
};
constexpr Advance kNarrowSigns[] = {
    {0x2002, 500}, {0x2007, 555}, {0x2008, 278}, {0x2010, 347}, {0x2011, 347}, {0x2012, 536},
    {0x2013, 536}, {0x2014, 894}, {0x2018, 278}, {0x2019, 278}, {0x201A, 278}, {0x201C, 474},
    {0x201D, 474}, {0x201E, 474}, {0x2022, 340}, {0x2032, 278}, {0x2033, 474}, {0x2039, 302},
    {0x203A, 302}, {0x203C, 613}, {0x20AC, 555}, {0x2122, 711}, {0x2212, 555},
};
}  // namespace

std::vector<unsigned int> TextMetrics::codePoints(const std::string& text) {
    std::vector<unsigned int> out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    // A leading UTF-8 byte order mark is skipped, so it takes up no width.
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) i = 3;
    while (i < n) {
        const unsigned char c = p[i];
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. E2
        // 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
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
            // A broken or cut-off sequence yields its lead byte as a character, and decoding
            // resumes at the very next byte, so no input is lost and the loop always moves on.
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
    // 'A' (0x41) is entry 33, 608 thousandths, so 12.16 at size 20.
    if (cp >= 0x20 && cp <= 0xFF) return fontSize * static_cast<float>(kLatin1[cp - 0x20]) / 1000.0f;
    for (const Advance& a : kNarrowSigns)
        if (a.codePoint == cp) return fontSize * static_cast<float>(a.perMille) / 1000.0f;
    // Characters in neither table are half an em wide below U+0370 and in the half-width form
    // ranges, otherwise a full em: at size 20, U+FF71 takes 10 and U+4E2D takes 20. Control
    // characters below 0x20 count as half an em.
    const bool narrow = cp < 0x0370 || (cp >= 0xFF61 && cp <= 0xFFDC) || (cp >= 0xFFE8 && cp <= 0xFFEE);
    return narrow ? fontSize / 2 : fontSize;
}

std::vector<std::vector<unsigned int>> TextMetrics::lines(const std::string& text, float fontSize, float maxWidth) {
    // Starts with one empty line, so out.back() is valid and even an empty text returns a line. A
    // final newline adds an empty line.
    std::vector<std::vector<unsigned int>> out(1);
    float width = 0;
    for (unsigned int cp : codePoints(text)) {
        if (cp == '\n') {
            out.emplace_back();
            width = 0;
            continue;
        }
        const float a = advance(cp, fontSize);
        // At size 10 with a limit of 13, "AAA" breaks into "AA" and "A", since 12.16 fits and
        // 18.24 does not. A limit of 0 or less turns wrapping off, and width > 0 keeps an overwide
        // character from leaving an empty line before it.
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
    // Needed because lines() would report one line, and so a height, for an empty text.
    if (text.empty() || fontSize <= 0) return Size();
    const auto ls = lines(text, fontSize, maxWidth);
    float w = 0;
    for (const auto& l : ls) w = std::max(w, lineWidth(l, fontSize));
    return Size(w, lineHeight(fontSize) * static_cast<float>(ls.size()));
}

}  // namespace engine
