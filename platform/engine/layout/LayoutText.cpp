/*
 * Converts a layout document to and from a line-based text form. Parsing runs in stages: the text
 * is cut into lines of tokens, a cursor over one line reads typed fields, and a recursive parser
 * fills the document from them. Printing walks the document in an order the parser accepts,
 * sequences before the root node. Both directions rely on the same field specs and name tables, so
 * a syntax change on one side needs its match on the other. A syntax error travels as an exception
 * with its line number and becomes a false return with a message at the entry point.
 */
#include "engine/layout/LayoutText.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "engine/layout/LayoutWire.h"

namespace engine {

namespace {

// ---- names of the enumerated fields ----------------------------------------------------------

const char* const kCorners[] = {"bottomLeft", "topLeft", "topRight", "bottomRight", "percent",
                                "multiplyResolution", nullptr};
// A name's position is the integer stored in the document, so "percent" here is 1. Reordering or
// inserting names changes the meaning of stored values; the closing null is what ends the searches
// in nameIndex and named.
const char* const kSizes[] = {"absolute",         "percent",         "relativeContainer",
                              "horizontalPercent", "verticalPercent", "multiplyResolution",
                              nullptr};
const char* const kScales[] = {"absolute", "multiplyResolution", nullptr};
const char* const kTargets[] = {"none", "root", "owner", nullptr};
const char* const kFlags[] = {"false", "true", nullptr};

// The names of int slot `slot` of a property type, or null when the slot is a plain number.
const char* const* namesFor(int type, int slot) {
    switch (type) {
        case LayoutProperty::kPosition: return slot == 0 ? kCorners : nullptr;
        case LayoutProperty::kSize: return slot == 0 ? kSizes : nullptr;
        case LayoutProperty::kScaleLock:
        case LayoutProperty::kFloatScale: return slot == 0 ? kScales : nullptr;
        case LayoutProperty::kBlock:
        case LayoutProperty::kBlockCCControl: return slot == 0 ? kTargets : nullptr;
        case LayoutProperty::kCheck:
        // Every int slot of these two types is a flag, so the slot number is not looked at.
        case LayoutProperty::kFlip: return kFlags;
        default: return nullptr;
    }
}

// A trailing rule field that may be left out (it then means 0).
bool optionalTail(int type) {
    // parseValue applies this only to a last field of kind U. The printer writes the field even
    // when it is 0.
    return type == LayoutProperty::kPosition || type == LayoutProperty::kSize ||
           type == LayoutProperty::kScaleLock || type == LayoutProperty::kFloatScale;
}

// Returns the position of the word in the table, or -1 when it is missing or when names is null,
// so callers can pass the result of namesFor unchecked.
int nameIndex(const char* const* names, const std::string& word) {
    for (int i = 0; names && names[i]; ++i)
        if (word == names[i]) return i;
    return -1;
}

// ---- tokens ----------------------------------------------------------------------------------

struct Token {
    // Quoted and bare tokens stay distinct because the parser gives them different meanings: a
    // bare 3 refers to a sequence id, a quoted "3" to a sequence name.
    enum Kind { kWord, kQuoted, kOpen, kClose } kind;
    std::string text;
};

// One source line that holds at least one token. The number counts from 1 and includes the blank
// and comment lines that tokenize drops, so messages match the text.
struct Line {
    int number;
    std::vector<Token> tokens;
};

// Thrown by failAt and caught in LayoutText::parse. It has no standard base class, so a handler
// for std::exception would not catch it.
struct TextFailure {
    std::string message;
};

[[noreturn]] void failAt(int line, const std::string& what) {
    throw TextFailure{"line " + std::to_string(line) + ": " + what};
}

// Anything that is not a blank, quote, brace or '#' belongs to a word, so "a#b" is the word a
// followed by a comment. The printer's name() uses the same test to decide when to quote.
bool wordChar(char c) {
    return !(c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '{' || c == '}' ||
             c == '#');
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A byte after a backslash that starts no escape; one a terminal would not show is named by its value.
std::string unknownEscape(unsigned char c) {
    // Space (0x20) is left out of the visible range and is reported by value, as is a newline,
    // which gives \x0a.
    if (c >= 0x21 && c < 0x7f) return std::string("unknown escape \\") + static_cast<char>(c);
    static const char hex[] = "0123456789abcdef";
    return std::string("unknown escape: a backslash before the byte \\x") + hex[c >> 4] + hex[c & 15];
}

// Splits the text into lines of tokens in a single pass. Tokens need no blank between them: a"b"{
// gives a word, a quoted text and an opening brace. Comments are discarded and do not reach the
// document.
std::vector<Line> tokenize(const std::string& text) {
    std::vector<Line> lines;
    int number = 1;
    Line current{1, {}};
    size_t i = 0;
    auto endLine = [&]() {
        // The line is moved out here, and the assignment below gives current a fresh token list
        // before it is used again. The number goes up for empty lines too.
        if (!current.tokens.empty()) lines.push_back(std::move(current));
        current = Line{++number, {}};
    };
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            endLine();
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == '{' || c == '}') {
            current.tokens.push_back({c == '{' ? Token::kOpen : Token::kClose, std::string(1, c)});
            ++i;
        } else if (c == '"') {
            std::string s;
            ++i;
            for (;;) {
                // A raw newline may not appear inside quotes, so a quoted text never spans lines
                // and the line count stays right. A newline in the value has to be written as \n.
                if (i >= text.size() || text[i] == '\n') failAt(number, "unterminated text");
                char d = text[i++];
                if (d == '"') break;
                if (d != '\\') {
                    s += d;
                    continue;
                }
                if (i >= text.size()) failAt(number, "unterminated text");
                char e = text[i++];
                switch (e) {
                    case 'n': s += '\n'; break;
                    case 't': s += '\t'; break;
                    case 'r': s += '\r'; break;
                    case '"': s += '"'; break;
                    case '\\': s += '\\'; break;
                    case 'x': {
                        // Exactly two hex digits are taken. Each position is checked against the
                        // end of the text first, so a short escape fails instead of reading past
                        // it. For \x41, hi is 4 and lo is 1, giving 65.
                        int hi = i < text.size() ? hexDigit(text[i]) : -1;
                        int lo = i + 1 < text.size() ? hexDigit(text[i + 1]) : -1;
                        if (hi < 0 || lo < 0) failAt(number, "bad \\x escape");
                        s += static_cast<char>(hi * 16 + lo);
                        i += 2;
                        break;
                    }
                    default: failAt(number, unknownEscape(static_cast<unsigned char>(e)));
                }
            }
            current.tokens.push_back({Token::kQuoted, s});
        } else {
            // The character at i has failed every test above, so it is a word character. The word
            // therefore has at least one byte and the outer loop moves on.
            size_t start = i;
            while (i < text.size() && wordChar(text[i])) ++i;
            current.tokens.push_back({Token::kWord, text.substr(start, i - start)});
        }
    }
    // The last line may lack a newline, in which case endLine has not stored it.
    if (!current.tokens.empty()) lines.push_back(std::move(current));
    return lines;
}

// ---- parsing ---------------------------------------------------------------------------------

class Statement {
public:
    // A reading cursor over one line. It keeps a reference to the line, which must outlive it.
    // Trailing braces are taken off by lowering m_end, so the field readers below do not meet
    // them.
    explicit Statement(const Line& line) : m_line(line) {
        const auto& t = line.tokens;
        m_end = t.size();
        // For the four tokens of node A { } this sets m_end to 2. The block is complete on this
        // line, so Parser::block must not look for a closing brace.
        if (m_end >= 2 && t[m_end - 2].kind == Token::kOpen && t[m_end - 1].kind == Token::kClose) {
            m_emptyBlock = true;
            m_end -= 2;
        } else if (m_end >= 1 && t[m_end - 1].kind == Token::kOpen) {
            m_opensBlock = true;
            m_end -= 1;
        }
        // A lone '}' still lies inside m_end and would fail the brace check below, so it leaves
        // first.
        if (closes()) return;
        for (size_t k = 0; k < m_end; ++k)
            if (t[k].kind == Token::kOpen || t[k].kind == Token::kClose)
                fail("a brace must end its line");
    }

    int line() const { return m_line.number; }
    bool opensBlock() const { return m_opensBlock; }
    // True for both the open and the one-line empty form, whereas opensBlock is true only when
    // more lines belong to the block.
    bool hasBlock() const { return m_opensBlock || m_emptyBlock; }
    bool atEnd() const { return m_pos >= m_end; }
    bool closes() const {
        return m_line.tokens.size() == 1 && m_line.tokens[0].kind == Token::kClose;
    }

    [[noreturn]] void fail(const std::string& what) const { failAt(m_line.number, what); }

    // Takes one token of either text kind or fails with "missing" and the given description. The
    // reference points into the line, so it stays valid after the cursor moves on.
    const Token& next(const char* what) {
        if (atEnd()) fail(std::string("missing ") + what);
        return m_line.tokens[m_pos++];
    }
    // A bare word, or "" when the next token is not one (nothing is consumed then).
    std::string peekWord() const {
        if (atEnd() || m_line.tokens[m_pos].kind != Token::kWord) return "";
        return m_line.tokens[m_pos].text;
    }
    // Consumes the next token only if it is this bare word. A quoted text does not match, and a
    // failed attempt leaves the cursor in place so callers can try several words in turn.
    bool accept(const char* word) {
        if (peekWord() != word) return false;
        ++m_pos;
        return true;
    }
    std::string word(const char* what) {
        const Token& t = next(what);
        if (t.kind != Token::kWord) fail(std::string("expected ") + what);
        return t.text;
    }
    // A bare word or a quoted text.
    std::string text(const char* what) { return next(what).text; }

    float number(const char* what) {
        std::string w = word(what);
        float f = 0;
        const char* b = w.data();
        const char* e = b + w.size();
        // from_chars does not take a leading plus sign, so it is skipped here.
        if (*b == '+') ++b;
        auto r = std::from_chars(b, e, f);
        // The whole word must be used up: "1.5x" stops at the x and fails. A value outside the
        // range of float fails too.
        if (r.ec != std::errc() || r.ptr != e) fail(std::string("bad number '") + w + "' for " + what);
        return f;
    }

    // Reads a name from the table or a decimal number within lo and hi. With kTargets, "owner" and
    // "2" both give 2. A number past the end of the table is accepted if it is in range, which
    // lets values without a name be printed as numbers and read back.
    int64_t integer(const char* what, int64_t lo, int64_t hi, const char* const* names = nullptr) {
        std::string w = word(what);
        int named = nameIndex(names, w);
        // The range is not applied to a name, so lo and hi have to cover the table's positions.
        if (named >= 0) return named;
        int64_t v = 0;
        auto r = std::from_chars(w.data(), w.data() + w.size(), v);
        if (r.ec != std::errc() || r.ptr != w.data() + w.size() || v < lo || v > hi)
            fail(std::string("bad value '") + w + "' for " + what);
        return v;
    }

    // Called once all expected fields are read, so that extra tokens are an error. Braces stripped
    // by the constructor do not count.
    void expectEnd() const {
        if (!atEnd()) failAt(m_line.number, "unexpected '" + m_line.tokens[m_pos].text + "'");
    }

private:
    const Line& m_line;
    size_t m_pos = 0;
    // One past the last token that can be read, with any trailing block braces excluded.
    size_t m_end = 0;
    bool m_opensBlock = false;
    bool m_emptyBlock = false;
};

class Parser {
public:
    Parser(const std::vector<Line>& lines, LayoutDocument& doc) : m_lines(lines), m_doc(doc) {}

    // Reads the top-level statements. Sequences must all come before the single root node, because
    // names used inside nodes and in chains are looked up when the node is reached. The script and
    // autoplay statements may stand anywhere at this level.
    void run() {
        bool explicitAutoPlay = false;
        bool flaggedAutoPlay = false;
        bool rootSeen = false;
        // -1 means that no sequence plays by itself.
        m_doc.autoPlaySequenceId = -1;
        while (m_at < m_lines.size()) {
            Statement st(m_lines[m_at++]);
            if (st.closes()) st.fail("'}' without an open block");
            std::string kw = st.word("statement");
            if (kw == "script") {
                st.expectEnd();
                m_doc.scriptControlled = true;
            } else if (kw == "autoplay") {
                m_doc.autoPlaySequenceId = static_cast<int>(st.integer("auto-play id", -1, INT32_MAX));
                st.expectEnd();
                // A separate autoplay line wins over a flagged sequence in either order: it
                // overwrites an earlier flag, and this variable stops a later flag from replacing
                // it.
                explicitAutoPlay = true;
            } else if (kw == "sequence") {
                if (rootSeen) st.fail("sequences come before the root node");
                bool autoPlay = parseSequence(st);
                if (autoPlay) {
                    if (flaggedAutoPlay) st.fail("two sequences flagged autoplay");
                    flaggedAutoPlay = true;
                    // parseSequence has just appended the sequence, so back() is the flagged one.
                    if (!explicitAutoPlay) m_doc.autoPlaySequenceId = m_doc.sequences.back().id;
                }
            } else if (kw == "node") {
                if (rootSeen) st.fail("a layout has one root node");
                // All sequences are known at this point, since a later one is refused, so chains
                // by name can now be settled.
                resolveChains();
                rootSeen = true;
                parseNode(st, m_doc.root);
            } else {
                st.fail("unknown statement '" + kw + "'");
            }
        }
        if (!rootSeen) failAt(m_lines.empty() ? 1 : m_lines.back().number, "no root node");
    }

private:
    // Lines of the block opened by `opener`, handing each statement to `each`.
    template <typename F>
    void block(const Statement& opener, F each) {
        // Covers both a statement without a block and one with { } on its own line, neither of
        // which has further lines to read.
        if (!opener.opensBlock()) return;
        for (;;) {
            if (m_at >= m_lines.size()) failAt(opener.line(), "block is not closed");
            // m_at is shared by nested blocks. An inner block reads up to and including its own
            // '}', so the outer loop resumes at the line after it.
            Statement st(m_lines[m_at++]);
            if (st.closes()) return;
            each(st);
        }
    }

    // A quoted token must name a known sequence. A bare one is taken as an id from -1 up and is
    // not checked against the sequences in the document.
    int sequenceRef(Statement& st, const char* what) {
        const Token& t = st.next(what);
        if (t.kind == Token::kQuoted) {
            const LayoutSequence* seq = m_doc.sequenceNamed(t.text);
            if (!seq) st.fail("no sequence named \"" + t.text + "\"");
            return seq->id;
        }
        int64_t v = 0;
        auto r = std::from_chars(t.text.data(), t.text.data() + t.text.size(), v);
        if (r.ec != std::errc() || r.ptr != t.text.data() + t.text.size() || v < -1 || v > INT32_MAX)
            st.fail(std::string("bad ") + what + " '" + t.text + "'");
        return static_cast<int>(v);
    }

    // Reads one sequence with its block, appends it to the document and returns whether it carried
    // the autoplay option. The options may come in any order.
    bool parseSequence(Statement& st) {
        LayoutSequence seq;
        seq.id = static_cast<int>(st.integer("sequence id", 0, INT32_MAX));
        seq.name = st.text("sequence name");
        seq.duration = st.number("duration");
        bool autoPlay = false;
        while (!st.atEnd()) {
            std::string w = st.word("sequence option");
            if (w == "autoplay") {
                autoPlay = true;
            } else if (w == "chain") {
                const Token& t = st.next("chained sequence");
                if (t.kind == Token::kQuoted) {
                    // The target may be defined further down, so the lookup waits for
                    // resolveChains. The current size is the index this sequence will get when it
                    // is appended below; an index stays valid when the vector grows, unlike a
                    // pointer.
                    m_pendingChains.push_back({m_doc.sequences.size(), t.text, st.line()});
                } else {
                    int64_t v = 0;
                    auto r = std::from_chars(t.text.data(), t.text.data() + t.text.size(), v);
                    if (r.ec != std::errc() || r.ptr != t.text.data() + t.text.size() || v < -1 || v > INT32_MAX)
                        st.fail("bad chained sequence '" + t.text + "'");
                    seq.chainedId = static_cast<int>(v);
                }
            } else {
                st.fail("unknown sequence option '" + w + "'");
            }
        }
        block(st, [&](Statement& inner) {
            std::string kw = inner.word("callback or sound");
            if (kw == "callback") {
                LayoutCallbackKeyframe cb;
                cb.time = inner.number("callback time");
                cb.name = inner.text("callback name");
                // Without a target the field keeps the default of its struct.
                if (!inner.atEnd()) cb.target = static_cast<int>(inner.integer("callback target", 0, INT32_MAX, kTargets));
                inner.expectEnd();
                seq.callbacks.push_back(cb);
            } else if (kw == "sound") {
                LayoutSoundKeyframe snd;
                snd.time = inner.number("sound time");
                snd.file = inner.text("sound file");
                // Pitch, pan and gain are given together or not at all.
                if (!inner.atEnd()) {
                    snd.pitch = inner.number("pitch");
                    snd.pan = inner.number("pan");
                    snd.gain = inner.number("gain");
                }
                inner.expectEnd();
                seq.sounds.push_back(snd);
            } else {
                inner.fail("unknown sequence statement '" + kw + "'");
            }
        });
        m_doc.sequences.push_back(std::move(seq));
        return autoPlay;
    }

    // Replaces the names noted by parseSequence with ids. No sequence is added during the loop, so
    // the looked-up pointers stay valid. An error names the line of the chain, not the line of the
    // root node.
    void resolveChains() {
        for (const auto& p : m_pendingChains) {
            const LayoutSequence* target = m_doc.sequenceNamed(p.name);
            if (!target) failAt(p.line, "no sequence named \"" + p.name + "\" to chain to");
            m_doc.sequences[p.index].chainedId = target->id;
        }
        m_pendingChains.clear();
    }

    // Reads one field per letter of the spec, then requires the end of the line. Floats, ints and
    // strings have separate counters: a spec "FFU" would fill floats[0], floats[1] and ints[0], so
    // the int slot passed to namesFor is 0, not 2.
    void parseValue(Statement& st, int type, const char* fields, LayoutValue& value) {
        int f = 0, n = 0, s = 0;
        size_t len = strlen(fields);
        for (size_t k = 0; k < len; ++k) {
            char c = fields[k];
            // Only the very last letter can be left out; an earlier missing field reaches the
            // readers below and fails there.
            if (st.atEnd() && k + 1 == len && c == 'U' && optionalTail(type)) {
                value.ints[n++] = 0;
                continue;
            }
            switch (c) {
                case 'F': value.floats[f++] = st.number("value"); break;
                case 'U':
                    // n is both the destination index and the slot for the name table, so it is
                    // advanced only after the statement.
                    value.ints[n] = static_cast<int>(st.integer("value", 0, INT32_MAX, namesFor(type, n)));
                    ++n;
                    break;
                case 'S': value.ints[n++] = static_cast<int>(st.integer("value", INT32_MIN, INT32_MAX)); break;
                case 'B':
                    value.ints[n] = static_cast<int>(st.integer("value", 0, 255, namesFor(type, n)));
                    ++n;
                    break;
                case 'C': value.strings[s++] = st.text("text value"); break;
            }
        }
        st.expectEnd();
    }

    int propertyType(Statement& st) {
        std::string w = st.word("property type");
        int type = LayoutWire::typeNamed(w.c_str());
        if (type < 0) st.fail("unknown property type '" + w + "'");
        return type;
    }

    // Finds the node's entry for a sequence or appends one, so several animate statements for the
    // same sequence share an entry in first-seen order. The reference is good only until another
    // entry is added, so use it at once.
    LayoutNodeSequence& nodeSequence(LayoutNode& node, int seqId) {
        for (auto& existing : node.sequences)
            if (existing.sequenceId == seqId) return existing;
        node.sequences.emplace_back();
        node.sequences.back().sequenceId = seqId;
        return node.sequences.back();
    }

    void parseAnimation(Statement& st, LayoutNode& node) {
        int seqId = sequenceRef(st, "sequence");
        // Without the block check, a reference followed by a brace would pass as an empty entry
        // and its inner lines would be read as the node's own.
        if (st.atEnd() && !st.hasBlock()) {
            // A timeline entry that animates nothing.
            nodeSequence(node, seqId);
            return;
        }
        int type = propertyType(st);
        // Keyframes have their own spec, separate from the one for plain properties. Null marks a
        // type that cannot be animated.
        const char* fields = LayoutWire::keyframeSpec(type);
        if (!fields) st.fail(std::string(LayoutWire::typeName(type)) + " properties cannot be animated");
        LayoutAnimatedProperty ap;
        ap.type = static_cast<LayoutProperty::Type>(type);
        ap.name = st.text("property name");
        st.expectEnd();
        block(st, [&](Statement& key) {
            LayoutKeyframe kf;
            kf.time = key.number("keyframe time");
            std::string e = key.word("easing");
            kf.easing = LayoutWire::easingNamed(e.c_str());
            if (kf.easing < 0) key.fail("unknown easing '" + e + "'");
            // The option is present only for easings that take one, so the number after any other
            // easing is already the first value. The printer applies the same test.
            if (LayoutKeyframe::easingHasOption(kf.easing)) kf.easingOption = key.number("easing option");
            parseValue(key, type, fields, kf.value);
            // Keyframes are kept in the order written; their times are neither sorted nor
            // compared.
            ap.keyframes.push_back(std::move(kf));
        });
        nodeSequence(node, seqId).properties.push_back(std::move(ap));
    }

    // Fills a node from its statement and block, calling itself for child nodes. Repeating member
    // or controller replaces the earlier value, while properties and children add up.
    void parseNode(Statement& st, LayoutNode& node) {
        node.className = st.text("class name");
        if (node.className.empty()) st.fail("node without a class name");
        st.expectEnd();
        block(st, [&](Statement& inner) {
            if (inner.accept("node")) {
                node.children.emplace_back();
                // The reference to the new child holds during the recursion, because the inner
                // call appends to the child's own list and not to this one.
                parseNode(inner, node.children.back());
            } else if (inner.accept("member")) {
                node.memberTarget = static_cast<int>(inner.integer("member target", 0, INT32_MAX, kTargets));
                // "none" is in the name table and so passes integer(); it is refused here.
                if (node.memberTarget == LayoutNode::kNoTarget) inner.fail("a member needs root or owner");
                node.memberName = inner.text("member name");
                inner.expectEnd();
            } else if (inner.accept("controller")) {
                node.controllerName = inner.text("controller name");
                inner.expectEnd();
            } else if (inner.accept("animate")) {
                parseAnimation(inner, node);
            } else {
                // The prefixes are read in a fixed order: custom, then the platform, then the
                // type. The printer's property() writes them the same way.
                bool custom = inner.accept("custom");
                LayoutProperty p;
                if (inner.accept("phone"))
                    p.platform = LayoutProperty::kPhone;
                else if (inner.accept("desktop"))
                    p.platform = LayoutProperty::kDesktop;
                else if (inner.accept("platform"))
                    p.platform = static_cast<int>(inner.integer("platform", 0, 255));
                p.type = static_cast<LayoutProperty::Type>(propertyType(inner));
                p.name = inner.text("property name");
                parseValue(inner, p.type, LayoutWire::propertySpec(p.type), p.value);
                (custom ? node.customProperties : node.properties).push_back(std::move(p));
            }
        });
    }

    // A chain written by name: the index of the sequence that holds it, the name to look up, and
    // the line for an error message.
    struct PendingChain {
        size_t index;
        std::string name;
        int line;
    };

    const std::vector<Line>& m_lines;
    LayoutDocument& m_doc;
    // Index of the next unread line, advanced by run and by every nested block.
    size_t m_at = 0;
    std::vector<PendingChain> m_pendingChains;
};

// ---- printing --------------------------------------------------------------------------------

std::string num(float f) {
    char buf[64];
    // to_chars without a precision writes the shortest text that reads back as the same float, so
    // 0.1f becomes 0.1. That form fits easily in 64 bytes.
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

std::string quote(const std::string& s) {
    std::string out = "\"";
    // Unsigned matters here: with a signed char, bytes from 0x80 up would be negative, pass the
    // test for control characters and index hex below zero.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    static const char* hex = "0123456789abcdef";
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    // Bytes from 0x80 up are copied as they are, which keeps UTF-8 text readable;
                    // the tokenizer takes them unchanged.
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// Bare when it reads back as the same single word.
std::string name(const std::string& s) {
    // An empty bare word would leave no token, and the reader would take the next field in its
    // place.
    if (s.empty()) return quote(s);
    for (char c : s)
        if (!wordChar(c) || static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\') return quote(s);
    return s;
}

// The reverse of Statement::integer with a table: with kTargets, 1 gives "root" and 7, which has
// no name, gives "7".
std::string named(const char* const* names, int v) {
    int count = 0;
    while (names && names[count]) ++count;
    return v >= 0 && v < count ? names[v] : std::to_string(v);
}

class Printer {
public:
    explicit Printer(const LayoutDocument& doc) : m_doc(doc) {}

    std::string run() {
        if (m_doc.scriptControlled) m_out += "script\n";
        bool flagged = false;
        for (const auto& s : m_doc.sequences)
            if (s.id == m_doc.autoPlaySequenceId && !flagged) flagged = true;
        // An autoplay id that matches no sequence cannot be shown as a flag, so it gets its own
        // line.
        if (!flagged && m_doc.autoPlaySequenceId != -1)
            m_out += "autoplay " + std::to_string(m_doc.autoPlaySequenceId) + "\n";
        bool autoPlayDone = !flagged;
        for (const auto& s : m_doc.sequences) {
            m_out += "sequence " + std::to_string(s.id) + " " + quote(s.name) + " " + num(s.duration);
            if (s.chainedId != -1) m_out += " chain " + ref(s.chainedId);
            // Only the first sequence with the id is flagged, even if ids repeat, since the parser
            // rejects a second flag.
            if (!autoPlayDone && s.id == m_doc.autoPlaySequenceId) {
                m_out += " autoplay";
                autoPlayDone = true;
            }
            if (s.callbacks.empty() && s.sounds.empty()) {
                m_out += "\n";
                continue;
            }
            m_out += " {\n";
            for (const auto& cb : s.callbacks)
                m_out += "    callback " + num(cb.time) + " " + quote(cb.name) + " " + named(kTargets, cb.target) + "\n";
            for (const auto& snd : s.sounds)
                m_out += "    sound " + num(snd.time) + " " + quote(snd.file) + " " + num(snd.pitch) + " " +
                         num(snd.pan) + " " + num(snd.gain) + "\n";
            m_out += "}\n";
        }
        node(m_doc.root, 0);
        return m_out;
    }

private:
    // A sequence by its name when that name is unambiguous, else by id.
    std::string ref(int id) const {
        const LayoutSequence* byId = m_doc.sequenceWithId(id);
        if (byId) {
            const LayoutSequence* byName = m_doc.sequenceNamed(byId->name);
            // If sequences 1 and 2 are both called Idle, the lookup finds one of them and the
            // other is written by id.
            if (byName == byId) {
                bool unique = true;
                for (const auto& s : m_doc.sequences)
                    if (&s != byId && s.id == id) unique = false;
                // The quotes are required even for a simple name, because sequenceRef reads a bare
                // token as an id.
                if (unique) return quote(byId->name);
            }
        }
        return std::to_string(id);
    }

    // The counterpart of parseValue, with the same counters per kind. It writes a space before
    // each field, so the caller adds none, and fields must not be null.
    void value(int type, const char* fields, const LayoutValue& v) {
        int f = 0, n = 0, s = 0;
        for (const char* c = fields; *c; ++c) {
            m_out += ' ';
            switch (*c) {
                case 'F': m_out += num(v.floats[f++]); break;
                case 'U':
                case 'B': {
                    const char* const* names = namesFor(type, n);
                    m_out += names ? named(names, v.ints[n]) : std::to_string(v.ints[n]);
                    ++n;
                    break;
                }
                case 'S': m_out += std::to_string(v.ints[n++]); break;
                case 'C': m_out += quote(v.strings[s++]); break;
            }
        }
    }

    void node(const LayoutNode& n, int depth) {
        std::string pad(static_cast<size_t>(depth) * 4, ' ');
        std::string in = pad + "    ";
        m_out += pad + "node " + name(n.className);
        bool empty = n.controllerName.empty() && n.memberTarget == LayoutNode::kNoTarget && n.sequences.empty() &&
                     n.properties.empty() && n.customProperties.empty() && n.children.empty();
        // The short form without a block is used only when the document is not script controlled;
        // otherwise each node gets a block, since its controller line is written even when the
        // name is empty.
        if (empty && !m_doc.scriptControlled) {
            m_out += "\n";
            return;
        }
        m_out += " {\n";
        if (m_doc.scriptControlled) m_out += in + "controller " + quote(n.controllerName) + "\n";
        if (n.memberTarget != LayoutNode::kNoTarget)
            m_out += in + "member " + named(kTargets, n.memberTarget) + " " + quote(n.memberName) + "\n";
        // Statements are grouped by kind, so text that mixed them comes out in a different order,
        // while the order within each list is kept.
        for (const auto& p : n.properties) property(in, p, false);
        for (const auto& p : n.customProperties) property(in, p, true);
        for (const auto& ns : n.sequences) {
            for (const auto& ap : ns.properties) {
                m_out += in + "animate " + ref(ns.sequenceId) + " " + LayoutWire::typeName(ap.type) + " " +
                         name(ap.name) + " {\n";
                for (const auto& kf : ap.keyframes) {
                    m_out += in + "    " + num(kf.time) + " " + LayoutWire::easingName(kf.easing);
                    if (LayoutKeyframe::easingHasOption(kf.easing)) m_out += " " + num(kf.easingOption);
                    value(ap.type, LayoutWire::keyframeSpec(ap.type), kf.value);
                    m_out += "\n";
                }
                m_out += in + "}\n";
            }
            // Keeps a timeline entry that has no properties, in the form parseAnimation reads as
            // an empty entry.
            if (ns.properties.empty()) m_out += in + "animate " + ref(ns.sequenceId) + "\n";
        }
        for (const auto& c : n.children) node(c, depth + 1);
        m_out += pad + "}\n";
    }

    void property(const std::string& in, const LayoutProperty& p, bool custom) {
        m_out += in;
        if (custom) m_out += "custom ";
        if (p.platform == LayoutProperty::kPhone)
            m_out += "phone ";
        else if (p.platform == LayoutProperty::kDesktop)
            m_out += "desktop ";
        else if (p.platform != LayoutProperty::kAllPlatforms)
            m_out += "platform " + std::to_string(p.platform) + " ";
        m_out += std::string(LayoutWire::typeName(p.type)) + " " + name(p.name);
        value(p.type, LayoutWire::propertySpec(p.type), p.value);
        m_out += "\n";
    }

    const LayoutDocument& m_doc;
    std::string m_out;
};

}  // namespace

bool LayoutText::parse(const std::string& text, LayoutDocument& out, std::string& error) {
    // The document is cleared before reading. After a failure it holds whatever was read up to the
    // error, so use it only when the result is true.
    out = LayoutDocument();
    error.clear();
    try {
        // The parser and its statements refer to these lines without copying them, so they must
        // live until run returns.
        std::vector<Line> lines = tokenize(text);
        Parser parser(lines, out);
        parser.run();
    } catch (const TextFailure& failure) {
        error = failure.message;
        return false;
    }
    return true;
}

std::string LayoutText::print(const LayoutDocument& doc) { return Printer(doc).run(); }

}  // namespace engine
