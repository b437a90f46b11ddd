/*
 * Converts a record of drawn nodes and lists to JSON text and back, and saves that text to a file.
 * json appends to one string through small helpers that escape texts and shorten numbers; parse
 * looks up the same member names through helpers that check each value's kind and report the first
 * problem. A member added to json needs its match in parse, and one that parse requires makes
 * texts without it fail. Lists refer to nodes by index, so the order of the nodes carries meaning.
 */
#include "picture/DrawnNodes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/device/JsonReader.h"
#include "picture/ReplacingFile.h"

namespace picture {

namespace {

// Writes a JSON string literal. Bytes from 0x20 up other than the quote and backslash go out
// unchanged, so UTF-8 text stays as it is; the byte must be unsigned, or 0x80 and above could
// count as control characters.
void quoted(std::string& out, const std::string& text) {
    out += '"';
    for (unsigned char c : text) {
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else if (c < 0x20) {
            char u[8];
            std::snprintf(u, sizeof u, "\\u%04x", c);
            out += u;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

void key(std::string& out, const char* name) {
    quoted(out, name);
    out += ": ";
}

void box(std::string& out, const DrawnNodes::Box& b) {
    out += "[" + DrawnNodes::number(b.x0) + ", " + DrawnNodes::number(b.y0) + ", " + DrawnNodes::number(b.x1) + ", " +
           DrawnNodes::number(b.y1) + "]";
}

// Frees the parsed tree through JsonReader on each way out of parse, early failures included.
struct Disposer {
    void operator()(engine::JsonNode* n) const { engine::JsonReader::dispose(n); }
};

// Returns false so that a check can report and leave in one statement; a null error drops the
// message.
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Like the other readers, fails on an absent member or a wrong kind, and sets *out only on
// success.
bool readString(engine::JsonNode* object, const char* name, std::string* out, std::string* error) {
    engine::JsonNode* m = object->member(name);
    if (!m || m->kind() != engine::JsonNode::kString) return fail(error, std::string("no text \"") + name + "\"");
    *out = m->text();
    return true;
}

bool readBool(engine::JsonNode* object, const char* name, bool* out, std::string* error) {
    engine::JsonNode* m = object->member(name);
    if (!m || (m->kind() != engine::JsonNode::kTrue && m->kind() != engine::JsonNode::kFalse))
        return fail(error, std::string("no true or false \"") + name + "\"");
    *out = m->kind() == engine::JsonNode::kTrue;
    return true;
}

bool readNumber(engine::JsonNode* object, const char* name, double* out, std::string* error) {
    engine::JsonNode* m = object->member(name);
    if (!m || m->kind() != engine::JsonNode::kNumber) return fail(error, std::string("no number \"") + name + "\"");
    *out = m->numberValue();
    return true;
}

bool readBox(engine::JsonNode* object, DrawnNodes::Box* out, std::string* error) {
    engine::JsonNode* m = object->member("box");
    if (!m || m->kind() != engine::JsonNode::kArray || m->arraySize() != 4) return fail(error, "no box of four numbers");
    // Collected first, so a bad third number leaves *out untouched.
    double v[4];
    for (int i = 0; i < 4; ++i) {
        engine::JsonNode* n = m->arrayItem(i);
        if (n->kind() != engine::JsonNode::kNumber) return fail(error, "no box of four numbers");
        v[i] = n->numberValue();
    }
    *out = DrawnNodes::Box{v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace

std::string DrawnNodes::number(double value) {
    // Rounding first catches tiny negatives: -0.001 becomes negative zero, which equals 0 and
    // gives "0" rather than "-0".
    const double hundredths = std::round(value * 100);
    if (hundredths == 0) return "0";
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", hundredths / 100);
    std::string out = text;
    while (out.back() == '0') out.pop_back();
    // The point stops the loop above, so the zeros of a whole number survive: 100 goes "100.00",
    // "100.", "100", while 12.5 goes "12.50", "12.5".
    if (out.back() == '.') out.pop_back();
    return out;
}

// Coordinates are rounded to hundredths on the way out, so a box edge of 0.126 comes back from
// parse as 0.13.
std::string DrawnNodes::json() const {
    std::string out = "{";
    key(out, "name");
    quoted(out, name);
    out += ", ";
    key(out, "kind");
    quoted(out, kind);
    out += ", ";
    key(out, "header");
    out += header ? "true" : "false";
    out += ", ";
    key(out, "footer");
    out += footer ? "true" : "false";
    out += ", ";
    key(out, "nodes");
    out += "[";
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        // The comma goes before each row but the first, so no trailing comma is left, which JSON
        // forbids.
        out += i ? ",\n  {" : "\n  {";
        key(out, "kind");
        quoted(out, n.kind);
        out += ", ";
        key(out, "class");
        quoted(out, n.className);
        out += ", ";
        key(out, "member");
        quoted(out, n.member);
        out += ", ";
        key(out, "in");
        quoted(out, n.in);
        out += ", ";
        key(out, "world");
        out += n.world ? "true" : "false";
        out += ", ";
        key(out, "box");
        box(out, n.box);
        out += ", ";
        key(out, "texture");
        quoted(out, n.texture);
        out += ", ";
        key(out, "text");
        quoted(out, n.text);
        out += ", ";
        key(out, "clipped");
        out += n.clipped ? "true" : "false";
        out += ", ";
        key(out, "opacity");
        out += std::to_string(n.opacity);
        out += "}";
    }
    // With no rows the bracket closes at once, as "[]".
    out += nodes.empty() ? "]" : "\n]";
    out += ", ";
    key(out, "lists");
    out += "[";
    for (size_t i = 0; i < lists.size(); ++i) {
        const List& l = lists[i];
        out += i ? ",\n  {" : "\n  {";
        key(out, "class");
        quoted(out, l.className);
        out += ", ";
        key(out, "member");
        quoted(out, l.member);
        out += ", ";
        key(out, "box");
        box(out, l.box);
        out += ", ";
        key(out, "first");
        out += std::to_string(l.first);
        out += ", ";
        key(out, "count");
        out += std::to_string(l.count);
        out += "}";
    }
    out += lists.empty() ? "]" : "\n]";
    out += "}\n";
    return out;
}

bool DrawnNodes::parse(const std::string& text, DrawnNodes* out, std::string* error) {
    std::unique_ptr<engine::JsonNode, Disposer> root(engine::JsonReader::parse(text));
    if (!root || root->kind() != engine::JsonNode::kObject) return fail(error, "not a JSON object");
    // Filled locally and moved to *out at the very end, so a failure halfway leaves the caller's
    // record as it was.
    DrawnNodes d;
    if (!readString(root.get(), "name", &d.name, error) || !readString(root.get(), "kind", &d.kind, error) ||
        !readBool(root.get(), "header", &d.header, error) || !readBool(root.get(), "footer", &d.footer, error))
        return false;
    engine::JsonNode* nodes = root->member("nodes");
    if (!nodes || nodes->kind() != engine::JsonNode::kArray) return fail(error, "no list \"nodes\"");
    for (engine::JsonNode* n = nodes->firstChild(); n; n = n->next()) {
        if (n->kind() != engine::JsonNode::kObject) return fail(error, "a node that is not an object");
        Node node;
        double opacity = 0;
        if (!readString(n, "kind", &node.kind, error) || !readString(n, "class", &node.className, error) ||
            !readString(n, "member", &node.member, error) || !readString(n, "in", &node.in, error) ||
            !readBool(n, "world", &node.world, error) || !readBox(n, &node.box, error) || !readString(n, "texture", &node.texture, error) ||
            !readString(n, "text", &node.text, error) || !readBool(n, "clipped", &node.clipped, error) ||
            !readNumber(n, "opacity", &opacity, error))
            return false;
        // The fraction is dropped: 254.9 becomes 254.
        node.opacity = static_cast<int>(opacity);
        d.nodes.push_back(node);
    }
    engine::JsonNode* lists = root->member("lists");
    // Unlike "nodes", "lists" may be absent and then counts as empty; present with another kind,
    // it is refused.
    if (lists && lists->kind() != engine::JsonNode::kArray) return fail(error, "\"lists\" is not a list");
    for (engine::JsonNode* l = lists ? lists->firstChild() : nullptr; l; l = l->next()) {
        if (l->kind() != engine::JsonNode::kObject) return fail(error, "a list that is not an object");
        List list;
        double first = 0, count = 0;
        if (!readString(l, "class", &list.className, error) || !readString(l, "member", &list.member, error) ||
            !readBox(l, &list.box, error) || !readNumber(l, "first", &first, error) ||
            !readNumber(l, "count", &count, error))
            return false;
        // A list covers nodes first to first + count - 1, so the nodes must be read before this.
        // With 5 nodes, first 3 and count 2 pass, but count 3 does not. The test runs on doubles
        // because converting a negative one to size_t is undefined.
        if (first < 0 || count < 0 || first + count > static_cast<double>(d.nodes.size()))
            return fail(error, "a list's rows beyond its nodes");
        list.first = static_cast<size_t>(first);
        list.count = static_cast<size_t>(count);
        d.lists.push_back(list);
    }
    *out = std::move(d);
    return true;
}

bool DrawnNodes::write(const std::string& path, std::string* error) const {
    // Refused before any text is built; otherwise the result of ReplacingFile is passed on.
    if (path.empty()) return fail(error, "no path given for what is drawn");
    return ReplacingFile::write(path, json(), "", error);
}

}  // namespace picture
