/*
 * Turns the line-oriented text into an Animation and checks that the indexes inside it point at
 * something. parseText splits the text into lines and picks a branch by the first word; entry and
 * user lines go on to parseEntry and parseUser, which read key=value tokens through the small
 * converters. Parsing stops at the first bad line. It judges syntax and number ranges only, so
 * checkReferences is a separate step for the finished Animation, when the full part and image
 * lists are known.
 */
#include "SsbaText.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "InputFile.h"

namespace ssba {

namespace {

// Input text as it may stand in a message.
std::string quoted(const std::string& text) { return "'" + InputFile::printable(text) + "'"; }

// Base 0 lets the prefix choose the base: "0x10" gives 16 and "010" gives 8. The whole string must
// be used up, so "12x" fails, and out is left alone on failure.
bool toLong(const std::string& s, long lo, long hi, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtol does not reset errno on success, so an old error would otherwise look like an
    // overflow. Where long has 32 bits, this check is what catches values beyond the INT32 limits,
    // as the range test cannot.
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 0);
    if (errno || *end || v < lo || v > hi) return false;
    out = v;
    return true;
}

// The string must be used up here too: "1.5x" stops at the x and fails. Unlike toLong, out is
// assigned even then, so callers have to give up on false.
bool toFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return *end == 0;
}

// "a,b,c" into exactly n integers of the given range.
bool toList(const std::string& s, size_t n, long lo, long hi, std::vector<long>& out) {
    out.clear();
    std::stringstream ss(s);
    std::string item;
    while (std::getline(ss, item, ',')) {
        long v;
        // An empty item fails in toLong, so "1,,3" is refused and not read as three numbers.
        if (!toLong(item, lo, hi, v)) return false;
        out.push_back(v);
    }
    // Callers index out up to n - 1 once this holds; "1,2,3" for n = 4 ends here with false.
    return out.size() == n;
}

// Exactly eight hex digits, alpha first: "80FF0000" gives 0x80FF0000, and the six-digit "FF0000"
// is refused, so alpha cannot be left out by mistake.
bool toColor(const std::string& s, uint32_t& out) {
    if (s.size() != 8) return false;
    char* end = nullptr;
    const unsigned long v = std::strtoul(s.c_str(), &end, 16);
    if (*end) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

// Reads the rest of an entry line in any key order. Optional keys set their flag bit along with
// the value, except blend, which has no bit of its own. When a key is repeated, the later value
// wins. On false, e may be half filled and the caller drops it.
bool parseEntry(std::istringstream& in, Entry& e, std::string& why) {
    std::string tok;
    bool havePart = false, haveSrc = false, havePos = false;
    std::vector<long> v;
    const char* corners[4] = {"tl", "tr", "bl", "br"};
    const uint32_t cornerBits[4] = {kCornerTL, kCornerTR, kCornerBL, kCornerBR};
    const char* colors[5] = {"color", "ctl", "ctr", "cbl", "cbr"};
    const uint32_t colorBits[5] = {kColorAll, kColorTL, kColorTR, kColorBL, kColorBR};
    while (in >> tok) {
        const size_t eq = tok.find('=');
        // Split at the first '=' only, so a value may contain more of them. Without one, key is
        // the whole token and val is empty, which is how flipx, flipy and hide are normally
        // written.
        const std::string key = tok.substr(0, eq), val = eq == std::string::npos ? "" : tok.substr(eq + 1);
        long n;
        bool ok = true, known = true;
        if (key == "flipx") e.flags |= kFlipX;
        else if (key == "flipy") e.flags |= kFlipY;
        else if (key == "hide") e.flags |= kHide;
        else if (key == "part") { ok = toLong(val, 0, 0xffff, n); e.part = static_cast<uint16_t>(n); havePart = ok; }
        else if (key == "src") {
            ok = haveSrc = toList(val, 4, -32768, 32767, v);
            // v can hold fewer than four numbers after a failure, so it is indexed only when ok.
            if (ok) { e.srcX = int16_t(v[0]); e.srcY = int16_t(v[1]); e.width = int16_t(v[2]); e.height = int16_t(v[3]); }
        } else if (key == "pos") {
            ok = havePos = toList(val, 2, -32768, 32767, v);
            if (ok) { e.x = int16_t(v[0]); e.y = int16_t(v[1]); }
        } else if (key == "originx") { ok = toLong(val, -32768, 32767, n); e.originX = int16_t(n); e.flags |= kOriginX; }
        else if (key == "originy") { ok = toLong(val, -32768, 32767, n); e.originY = int16_t(n); e.flags |= kOriginY; }
        else if (key == "rot") { ok = toFloat(val, e.rotation); e.flags |= kRotation; }
        else if (key == "scalex") { ok = toFloat(val, e.scaleX); e.flags |= kScaleX; }
        else if (key == "scaley") { ok = toFloat(val, e.scaleY); e.flags |= kScaleY; }
        else if (key == "alpha") { ok = toLong(val, 0, 0xffff, n); e.alpha = uint16_t(n); e.flags |= kAlpha; }
        else if (key == "blend") { ok = toLong(val, 0, 0xffff, n); e.blendType = uint16_t(n); }
        else {
            // The corner and colour names share their index with the bit tables and the Entry
            // arrays, so the orders must stay in step. For example, "bl=3,-4" matches i = 2, sets
            // corners[2] to {3, -4} and the bit kCornerBL.
            known = false;
            for (int i = 0; i < 4 && !known; ++i)
                if (key == corners[i]) {
                    known = true;
                    ok = toList(val, 2, -32768, 32767, v);
                    if (ok) e.corners[i] = Corner{int16_t(v[0]), int16_t(v[1])};
                    e.flags |= cornerBits[i];
                }
            for (int i = 0; i < 5 && !known; ++i)
                if (key == colors[i]) {
                    known = true;
                    ok = toColor(val, e.colors[i]);
                    e.flags |= colorBits[i];
                }
        }
        if (!known) { why = "unknown key " + quoted(key); return false; }
        if (!ok) { why = "bad value in " + quoted(tok); return false; }
    }
    // These three have no flag bit and are written for each entry, so a default could not be told
    // from a forgotten key.
    if (!havePart || !haveSrc || !havePos) { why = "an entry needs part=, src= and pos="; return false; }
    return true;
}

// Same token scheme as parseEntry, with kinds recording which values are present. Only part is
// required. A str value ends at the first white space, because tokens are split there, and may be
// empty.
bool parseUser(std::istringstream& in, UserDatum& d, std::string& why) {
    std::string tok;
    bool havePart = false;
    std::vector<long> v;
    while (in >> tok) {
        const size_t eq = tok.find('=');
        const std::string key = tok.substr(0, eq), val = eq == std::string::npos ? "" : tok.substr(eq + 1);
        long n;
        bool ok;
        if (key == "part") { ok = havePart = toLong(val, 0, 0xffff, n); d.part = uint16_t(n); }
        else if (key == "int") { ok = toLong(val, INT32_MIN, INT32_MAX, n); d.integer = int32_t(n); d.kinds |= kUserInt; }
        else if (key == "rect") {
            ok = toList(val, 4, INT32_MIN, INT32_MAX, v);
            if (ok) for (int i = 0; i < 4; ++i) d.rect[i] = int32_t(v[i]);
            d.kinds |= kUserRect;
        } else if (key == "point") {
            ok = toList(val, 2, INT32_MIN, INT32_MAX, v);
            if (ok) { d.point[0] = int32_t(v[0]); d.point[1] = int32_t(v[1]); }
            d.kinds |= kUserPoint;
        } else if (key == "str") { ok = true; d.str = val; d.kinds |= kUserString; }
        else { why = "unknown key " + quoted(key); return false; }
        if (!ok) { why = "bad value in " + quoted(tok); return false; }
    }
    if (!havePart) { why = "user data needs part="; return false; }
    return true;
}

}  // namespace

// Clears out first, so nothing from an earlier call survives; on failure it keeps the lines read
// up to then. An empty text succeeds with no parts and no frames.
bool parseText(const std::string& text, Animation& out, std::string* error) {
    out = Animation();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Captures number by reference, so the message names the line being read at the time of the
    // call. error may be null.
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream in(line);
        std::string word;
        // Extraction skips leading white space, so an indented '#' also starts a comment, and the
        // carriage return of a CRLF line end counts as space.
        if (!(in >> word) || word[0] == '#') continue;
        long n;
        std::string a, b, c;
        if (word == "flags") {
            if (!(in >> a) || !toLong(a, INT32_MIN, INT32_MAX, n)) return fail("flags needs a number");
            out.flags = int32_t(n);
        } else if (word == "fps") {
            if (!(in >> a) || !toLong(a, -32768, 32767, n)) return fail("fps needs a number");
            out.fps = int16_t(n);
        } else if (word == "image") {
            if (!(in >> a)) return fail("image needs a name");
            out.images.push_back(a);
        } else if (word == "part") {
            Part p;
            long parent, image;
            if (!(in >> p.name >> b >> c) || !toLong(b, -32768, 32767, parent) || !toLong(c, -32768, 32767, image))
                return fail("part needs NAME PARENT IMAGE");
            p.parent = int16_t(parent);
            p.image = int16_t(image);
            // Options may come in any order. 7 and 6 are the lengths of the prefixes being cut
            // off. An option with an unreadable value takes the same exit as an unrecognised one.
            while (in >> a) {
                if (a.rfind("hidden=", 0) == 0 && toLong(a.substr(7), -32768, 32767, n)) p.hidden = int16_t(n);
                else if (a.rfind("blend=", 0) == 0 && toLong(a.substr(6), -32768, 32767, n)) p.alphaBlend = int16_t(n);
                else return fail("unknown part option " + quoted(a));
            }
            out.parts.push_back(p);
        } else if (word == "frame") {
            out.frames.emplace_back();
        } else if (word == "entry" || word == "user") {
            // Entries and user data go to the last frame started, and back() on an empty vector is
            // undefined, so a frame line has to come first.
            if (out.frames.empty()) return fail(word + " before the first frame");
            std::string why;
            if (word == "entry") {
                Entry e;
                if (!parseEntry(in, e, why)) return fail(why);
                // e is fresh for each line and stored only after it parsed whole, so left-out keys
                // keep the defaults from Entry and nothing carries over from the line before.
                out.frames.back().entries.push_back(e);
            } else {
                UserDatum d;
                if (!parseUser(in, d, why)) return fail(why);
                out.frames.back().userData.push_back(d);
            }
        } else {
            return fail("unknown line " + quoted(word));
        }
    }
    return true;
}

// Reports the first problem found: parts in order, then each frame's entries and user data, and
// last the empty lists. Parts count from 0 in the messages, as the text refers to them, while
// frames, entries and user data count from 1.
bool checkReferences(const Animation& a, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    const std::string partCount = std::to_string(a.parts.size()) + (a.parts.size() == 1 ? " part" : " parts");
    for (size_t i = 0; i < a.parts.size(); ++i) {
        const Part& p = a.parts[i];
        const std::string name = "part " + std::to_string(i) + " " + quoted(p.name);
        // Requiring a lower number rules out cycles and self-parenting, and means parents precede
        // their children in the list. Part 2 may have parent -1, 0 or 1; part 0 only -1.
        if (p.parent != -1 && (p.parent < 0 || static_cast<size_t>(p.parent) >= i))
            return fail(name + ": parent " + std::to_string(p.parent) + " is neither -1 nor a lower-numbered part");
        // Images have no order to respect, only a range: with two images, -1, 0 and 1 pass.
        if (p.image != -1 && (p.image < 0 || static_cast<size_t>(p.image) >= a.images.size()))
            return fail(name + ": image " + std::to_string(p.image) + " is neither -1 nor one of the " +
                        std::to_string(a.images.size()) + " images");
    }
    for (size_t f = 0; f < a.frames.size(); ++f) {
        const std::string frame = "frame " + std::to_string(f + 1);
        for (size_t e = 0; e < a.frames[f].entries.size(); ++e)
            if (a.frames[f].entries[e].part >= a.parts.size())
                return fail(frame + ", entry " + std::to_string(e + 1) + ": part " +
                            std::to_string(a.frames[f].entries[e].part) + " is not one of the " + partCount);
        for (size_t u = 0; u < a.frames[f].userData.size(); ++u)
            if (a.frames[f].userData[u].part >= a.parts.size())
                return fail(frame + ", user datum " + std::to_string(u + 1) + ": part " +
                            std::to_string(a.frames[f].userData[u].part) + " is not one of the " + partCount);
    }
    // The player refuses a file without either (an empty text would otherwise pass).
    if (a.parts.empty() || a.frames.empty())
        return fail(std::string(a.parts.empty() && a.frames.empty() ? "no part and no frame"
                                : a.parts.empty()                   ? "no part"
                                                                    : "no frame") +
                    ": an animation needs at least one of each");
    return true;
}

}  // namespace ssba
