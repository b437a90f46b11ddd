/*
 * Checks and quotes pieces of text that are to stand in an SQL statement. The checks build on each
 * other: column lists and sort columns are cut at commas and trimmed, each piece is tested as a
 * column, and a column as one or two names. Literal lists are scanned character by character
 * instead, because a comma may stand inside quotes.
 */
#include "services/SqlText.h"

#include <cctype>
#include <vector>

namespace {

bool nameChar(char c, bool first) {
    unsigned char u = static_cast<unsigned char>(c);
    return u == '_' || std::isalpha(u) || (!first && std::isdigit(u));
}

std::string trim(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    return text.substr(b, e - b);
}

// Empty pieces are kept, so "a,,b" gives three parts and an empty text gives one; the name check
// then refuses them.
std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        parts.push_back(trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// Only a is raised to upper case, so b must be given in upper case.
bool equalsNoCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return i == a.size() && !b[i];
}

}  // namespace

bool SqlText::isName(const std::string& text) {
    if (text.empty() || text.size() > 128) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (!nameChar(text[i], i == 0)) return false;
    return true;
}

bool SqlText::isColumn(const std::string& text) {
    size_t dot = text.find('.');
    if (dot == std::string::npos) return isName(text);
    // Cut at the first dot only: "a.b.c" leaves "b.c", which is refused because a name holds no
    // dot.
    return isName(text.substr(0, dot)) && isName(text.substr(dot + 1));
}

bool SqlText::isDirection(const std::string& text) { return text == "ASC" || text == "DESC"; }

bool SqlText::isSortColumn(const std::string& text) {
    std::vector<std::string> parts = splitCommas(text);
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        size_t space = part.find_first_of(" \t");
        if (space == std::string::npos) {
            if (!isColumn(part)) return false;
            continue;
        }
        // The last column must come without a direction: "a DESC, b" passes, "a, b DESC" does not.
        if (i + 1 == parts.size()) return false;
        std::string column = part.substr(0, space);
        std::string direction = trim(part.substr(space));
        if (!isColumn(column) || !(equalsNoCase(direction, "ASC") || equalsNoCase(direction, "DESC"))) return false;
    }
    return true;
}

// A dotted key is not a plain name, so a.b is quoted whole as one identifier, not as table and
// column.
std::string SqlText::columnName(const std::string& key) { return isName(key) ? key : quoteIdentifier(key); }

std::string SqlText::quoteIdentifier(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // A quote inside is doubled, so it cannot end the identifier early: a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string SqlText::quoteLiteral(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

// Accepts 'it''s', -5: the doubled quote stays inside the string, the single one ends it, and a
// comma must be followed by another value. Empty text and a trailing comma fail.
bool SqlText::isLiteralList(const std::string& text) {
    size_t i = 0, n = text.size();
    auto skipBlanks = [&] { while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i; };
    for (;;) {
        skipBlanks();
        if (i >= n) return false;
        if (text[i] == '\'') {
            ++i;
            for (;;) {
                if (i >= n) return false;
                if (text[i] == '\0') return false;
                if (text[i] == '\'') {
                    if (i + 1 < n && text[i + 1] == '\'') {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
        } else {
            size_t start = i;
            if (text[i] == '-') ++i;
            size_t digits = i;
            while (i < n && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) ++i;
            // A lone "-" or a bare word moves past no digit and is refused here.
            if (i == digits || i == start) return false;
        }
        skipBlanks();
        if (i == n) return true;
        if (text[i] != ',') return false;
        ++i;
    }
}

bool SqlText::isColumnList(const std::string& text) {
    for (const std::string& part : splitCommas(text))
        if (!isColumn(part)) return false;
    return true;
}
