#pragma once
// The deterministic text-metric model that stands in for font rendering, so that code fitting
// texts to widths can be tested, with the picture layer's font's (Noto Sans CJK) measures: at font
// size s, a character of Latin-1 and the common punctuation past it advance as that font sets them
// (a digit 0.555 s, "×" s), any other narrow character (up to U+036F and the half-width forms
// U+FF61..U+FFDC, U+FFE8..U+FFEE) s/2, any other character s; kerning and ligatures are left out
// (a pair such as "To" draws a little narrower). A line is as high as the picture layer lays one
// out (ascent 1.160 s plus descent 0.288 s). Lines break at "\n" and, with a width
// limit, before the character that would cross it.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class TextMetrics {
public:
    // UTF-8 decoding; an invalid byte is one character, the Latin-1 one of its value. A leading BOM
    // is skipped.
    static std::vector<unsigned int> codePoints(const std::string& text);
    static float advance(unsigned int codePoint, float fontSize);
    // Lines after wrapping at maxWidth (0 = no limit).
    static std::vector<std::vector<unsigned int>> lines(const std::string& text, float fontSize, float maxWidth);
    static float lineWidth(const std::vector<unsigned int>& line, float fontSize);
    static float lineHeight(float fontSize);
    // The size of the text laid out at maxWidth (0 = no limit). Empty text has size 0 x 0.
    static Size measure(const std::string& text, float fontSize, float maxWidth = 0);
};

}  // namespace engine
