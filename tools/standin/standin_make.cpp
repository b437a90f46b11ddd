// Writes our own stand-in content (sheets, pictures, frame animations, particle files, bitmap
// fonts) from the content list into a folder laid out like the packaged assets.
//   standin_make LIST OUTDIR
// The list is line-oriented; '#' starts a comment, indentation is free:
//   sheet PATH                     PATH.plist and PATH.png, one frame per following line:
//     frame NAME W H [COLOUR] [CAPTION]   CAPTION (one word) written across the frame's box
//   image PATH W H [COLOUR [CAPTION]]   a plain picture, CAPTION (one word) written across it
//                                  (COLOUR RRGGBB or RRGGBBAA in hex; else one of the name's own)
//   animations PATH                frame animations, one per following line:
//     animation NAME DELAY FRAME...
//   particle PATH [count=N] [duration=S] [life=S]   PATH and its texture beside it (PATH.png)
//   font PATH SIZE                 PATH.fnt and PATH.png: SIZE points high, the characters of the game's
//                                  texts as wide as the picture layer sets them
//   unit PATH FRAMES [IMAGE W H]   a unit animation of FRAMES frames at 30 per second over the
//                                  picture IMAGE beside it (listed on its own), a body of W x H
//                                  ("body.png", 16 x 16 when not given); an attack lunges, the
//                                  other actions bob
//   blob PATH                      a small file that only has to exist
//   density N                      the pixels per point (1 to 4) of the pictures, sheets and fonts
//                                  after it, up to the next such line; 1 before the first
// Sizes are points and must be 1 to 4096; a picture has N pixels a point (at most 4096 pixels a side),
// so it shows at its listed size where the engine runs at content scale factor N. Unit animations
// are drawn at 1 pixel a point: a unit line stands where the density is 1.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <png.h>

#include "InputFile.h"
#include "OutputFile.h"
#include "SsbaText.h"
#include "SsbaWriter.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Sizes and places in pixels.
struct Frame {
    std::string name;
    int w = 0, h = 0, x = 0, y = 0;
    std::string caption;
    bool coloured = false;  // the colour below, not the name's own
    unsigned char rgba[4] = {0, 0, 0, 255};
    int density = 1;  // pixels a point
};

// The font the captions are set in: the one the picture layer sets texts in.
const char* const kCaptionFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

struct Fail {
    std::string why;
};

// What failed on path, with the system's reason.
Fail systemFail(const std::string& what, int error) { return Fail{what + ": " + std::strerror(error)}; }

// Input text as it may stand in a message.
std::string quoted(const std::string& text) { return InputFile::quoted(text); }

unsigned hashOf(const std::string& s) {
    unsigned h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

void makeParents(const std::string& path) {
    if (const std::string problem = OutputFile::makeFolderOf(path); !problem.empty()) throw Fail{problem};
}

void writeText(const std::string& path, const std::string& text) {
    makeParents(path);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw systemFail("cannot write " + path, errno);
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    const int error = errno;
    if (std::fclose(f) != 0 || !written) throw systemFail("cannot write " + path, written ? errno : error);
}

// RGBA rows, written as a PNG.
void writePng(const std::string& path, int w, int h, const std::vector<unsigned char>& rgba) {
    makeParents(path);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw systemFail("cannot write " + path, errno);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        throw Fail{"cannot encode " + path};
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, const_cast<unsigned char*>(&rgba[static_cast<size_t>(y) * w * 4]));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(f) != 0) throw systemFail("cannot write " + path, errno);
}

// A box of the name's own colour with a darker one-pixel border, so that frames tell apart.
void paint(std::vector<unsigned char>& rgba, int stride, const Frame& fr) {
    const unsigned c = hashOf(fr.name);
    unsigned char r = 64 + (c & 0x7f), g = 64 + ((c >> 8) & 0x7f), b = 64 + ((c >> 16) & 0x7f), a = 255;
    if (fr.coloured) {
        r = fr.rgba[0];
        g = fr.rgba[1];
        b = fr.rgba[2];
        a = fr.rgba[3];
    }
    for (int y = 0; y < fr.h; ++y)
        for (int x = 0; x < fr.w; ++x) {
            const bool edge = x == 0 || y == 0 || x == fr.w - 1 || y == fr.h - 1;
            unsigned char* p = &rgba[(static_cast<size_t>(fr.y + y) * stride + fr.x + x) * 4];
            p[0] = edge ? r / 2 : r;
            p[1] = edge ? g / 2 : g;
            p[2] = edge ? b / 2 : b;
            p[3] = edge ? 255 : a;
        }
}

// The captions' font, read once: its family and a pango font map over that file alone.
struct CaptionFont {
    PangoFontMap* map = nullptr;
    std::string family;
};

const CaptionFont& captionFont() {
    static CaptionFont font;
    if (!font.map) {
        FcConfig* config = FcConfigCreate();
        FcFontSet* set = nullptr;
        if (config && FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(kCaptionFont)))
            set = FcConfigGetFonts(config, FcSetApplication);
        FcChar8* name = nullptr;
        for (int i = 0; set && i < set->nfont && !name; ++i) FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &name);
        if (!name) {
            if (config) FcConfigDestroy(config);
            throw Fail{std::string("cannot read the captions' font file ") + kCaptionFont};
        }
        font.family = reinterpret_cast<const char*>(name);
        font.map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(font.map), config);
    }
    return font;
}

// A context over the captions' font, unhinted as the picture layer sets texts; roundPositions
// false as it lays them out.
PangoContext* captionContext(bool roundPositions) {
    PangoContext* context = pango_font_map_create_context(captionFont().map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, roundPositions);
    return context;
}

void setFontSize(PangoLayout* layout, double pixels) {
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, captionFont().family.c_str());
    pango_font_description_set_absolute_size(desc, pixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
}

// The frame's caption in white across its box, as large as fits.
void writeCaption(std::vector<unsigned char>& rgba, int stride, const Frame& fr) {
    static PangoContext* context = captionContext(true);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, fr.w, fr.h);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_text(layout, fr.caption.c_str(), -1);
    PangoRectangle logical{};
    for (double size = fr.h * 0.32; size >= 4 * fr.density; size -= fr.density) {
        setFontSize(layout, size);
        pango_layout_get_extents(layout, nullptr, &logical);
        if (logical.width / PANGO_SCALE <= fr.w - 12 * fr.density) break;
    }
    cairo_move_to(cr, (fr.w - logical.width / static_cast<double>(PANGO_SCALE)) / 2,
                  (fr.h - logical.height / static_cast<double>(PANGO_SCALE)) / 2);
    cairo_set_source_rgb(cr, 1, 1, 1);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int rowBytes = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < fr.h; ++y)
        for (int x = 0; x < fr.w; ++x) {
            uint32_t p;
            std::memcpy(&p, data + static_cast<size_t>(y) * rowBytes + x * 4, 4);
            const unsigned a = p >> 24;
            if (a == 0) continue;
            // Premultiplied white over the box.
            unsigned char* d = &rgba[(static_cast<size_t>(fr.y + y) * stride + fr.x + x) * 4];
            for (int c = 0; c < 3; ++c) d[c] = static_cast<unsigned char>(a + d[c] * (255 - a) / 255);
        }
    cairo_surface_destroy(surface);
}

// Shelf packing in rows no wider than 2048 (or the widest frame).
void pack(std::vector<Frame>& frames, int& width, int& height) {
    int limit = 2048;
    for (const Frame& f : frames) limit = std::max(limit, f.w);
    int x = 0, y = 0, row = 0;
    width = 1;
    for (Frame& f : frames) {
        if (x > 0 && x + f.w > limit) {
            x = 0;
            y += row;
            row = 0;
        }
        f.x = x;
        f.y = y;
        x += f.w;
        row = std::max(row, f.h);
        width = std::max(width, x);
    }
    height = std::max(1, y + row);
}

std::string rectText(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," + std::to_string(h) + "}}";
}

const char* kPlistHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n<dict>\n";
const char* kPlistTail = "</dict>\n</plist>\n";

std::string xmlEscaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void writeSheet(const std::string& out, const std::string& path, std::vector<Frame> frames) {
    int w = 0, h = 0;
    pack(frames, w, h);
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4, 0);
    for (const Frame& f : frames) {
        paint(rgba, w, f);
        if (!f.caption.empty()) writeCaption(rgba, w, f);
    }
    writePng(out + "/" + path + ".png", w, h, rgba);
    std::string t = kPlistHead;
    t += "\t<key>frames</key>\n\t<dict>\n";
    for (const Frame& f : frames) {
        t += "\t\t<key>" + xmlEscaped(f.name) + "</key>\n\t\t<dict>\n";
        t += "\t\t\t<key>frame</key>\n\t\t\t<string>" + rectText(f.x, f.y, f.w, f.h) + "</string>\n";
        t += "\t\t\t<key>offset</key>\n\t\t\t<string>{0,0}</string>\n";
        t += "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n";
        t += "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{" + std::to_string(f.w) + "," + std::to_string(f.h) +
             "}</string>\n\t\t</dict>\n";
    }
    t += "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n\t\t<key>format</key>\n\t\t<integer>2</integer>\n";
    t += "\t\t<key>textureFileName</key>\n\t\t<string>" + xmlEscaped(baseName(path)) + ".png</string>\n";
    t += "\t\t<key>size</key>\n\t\t<string>{" + std::to_string(w) + "," + std::to_string(h) + "}</string>\n\t</dict>\n";
    t += kPlistTail;
    writeText(out + "/" + path + ".plist", t);
}

// A picture of f.w x f.h pixels.
void writeImage(const std::string& out, const std::string& path, Frame f) {
    const int w = f.w, h = f.h;
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4, 0);
    f.name = baseName(path);
    paint(rgba, w, f);
    if (!f.caption.empty()) writeCaption(rgba, w, f);
    writePng(out + "/" + path, w, h, rgba);
}

struct Anim {
    std::string name, delay;
    std::vector<std::string> frames;
};

void writeAnimations(const std::string& out, const std::string& path, const std::vector<Anim>& anims) {
    std::string t = kPlistHead;
    t += "\t<key>animations</key>\n\t<dict>\n";
    for (const Anim& a : anims) {
        t += "\t\t<key>" + xmlEscaped(a.name) + "</key>\n\t\t<dict>\n\t\t\t<key>delay</key>\n\t\t\t<real>" + a.delay +
             "</real>\n\t\t\t<key>frames</key>\n\t\t\t<array>\n";
        for (const std::string& f : a.frames) t += "\t\t\t\t<string>" + xmlEscaped(f) + "</string>\n";
        t += "\t\t\t</array>\n\t\t</dict>\n";
    }
    t += "\t</dict>\n";
    t += kPlistTail;
    writeText(out + "/" + path, t);
}

void writeParticle(const std::string& out, const std::string& path, const std::map<std::string, std::string>& kv,
                   int density) {
    auto value = [&](const char* key, const char* fallback) {
        auto it = kv.find(key);
        return it == kv.end() ? std::string(fallback) : it->second;
    };
    const std::string texture = baseName(path) + ".png";
    Frame dot;
    dot.w = dot.h = 8 * density;
    writeImage(out, path + ".png", dot);
    std::string t = kPlistHead;
    auto real = [&](const char* key, const std::string& v) {
        t += "\t<key>" + std::string(key) + "</key>\n\t<real>" + v + "</real>\n";
    };
    t += "\t<key>maxParticles</key>\n\t<integer>" + value("count", "30") + "</integer>\n";
    real("duration", value("duration", "1"));
    real("particleLifespan", value("life", "0.5"));
    real("particleLifespanVariance", "0.1");
    t += "\t<key>emitterType</key>\n\t<integer>0</integer>\n";
    for (const char* p : {"startColor", "finishColor"})
        for (const char* c : {"Red", "Green", "Blue", "Alpha"}) real((std::string(p) + c).c_str(), "1");
    for (const char* c : {"Red", "Green", "Blue", "Alpha"}) real((std::string("startColorVariance") + c).c_str(), "0");
    real("sourcePositionx", "0");
    real("sourcePositiony", "0");
    t += "\t<key>textureFileName</key>\n\t<string>" + xmlEscaped(texture) + "</string>\n";
    t += kPlistTail;
    writeText(out + "/" + path, t);
}

// The code points the game's texts draw from: printable ASCII, Latin-1, punctuation, arrows and
// symbols, CJK punctuation and kana, the unified ideographs, half- and fullwidth forms.
const std::pair<gunichar, gunichar> kFontRanges[] = {{0x20, 0x7E},     {0xA0, 0xFF},     {0x2000, 0x27BF},
                                                     {0x3000, 0x30FF}, {0x4E00, 0x9FFF}, {0xFF00, 0xFFEF}};

// Whether a character has an advance of its own in a text: no control, format, mark, line or
// paragraph separator, unassigned or private code point (a label skips what the font lacks).
bool standsAlone(gunichar c) {
    switch (g_unichar_type(c)) {
        case G_UNICODE_CONTROL:
        case G_UNICODE_FORMAT:
        case G_UNICODE_UNASSIGNED:
        case G_UNICODE_PRIVATE_USE:
        case G_UNICODE_SURROGATE:
        case G_UNICODE_SPACING_MARK:
        case G_UNICODE_ENCLOSING_MARK:
        case G_UNICODE_NON_SPACING_MARK:
        case G_UNICODE_LINE_SEPARATOR:
        case G_UNICODE_PARAGRAPH_SEPARATOR:
            return false;
        default:
            return true;
    }
}

// SIZE points high at density pixels a point: every size and place in the file is in pixels. Each
// character advances as far as the picture layer's pango sets it in the captions' font at that many
// pixels, rounded to a pixel, and the line is as high as pango's. The glyphs share two boxes of the
// page (one painted, one empty for the spaces): only their rectangles are read.
void writeFont(const std::string& out, const std::string& path, int points, int density) {
    const int size = points * density;
    PangoContext* context = captionContext(false);
    PangoLayout* layout = pango_layout_new(context);
    setFontSize(layout, size);
    struct Glyph {
        gunichar id;
        int advance;
        bool blank;
    };
    std::vector<Glyph> glyphs;
    PangoRectangle logical{};
    int widest = 1;
    for (const auto& range : kFontRanges)
        for (gunichar c = range.first; c <= range.second; ++c) {
            if (!standsAlone(c)) continue;
            char utf8[8] = {};
            g_unichar_to_utf8(c, utf8);
            pango_layout_set_text(layout, utf8, -1);
            pango_layout_get_extents(layout, nullptr, &logical);
            const int advance = static_cast<int>(std::lround(static_cast<double>(logical.width) / PANGO_SCALE));
            glyphs.push_back(Glyph{c, advance, g_unichar_type(c) == G_UNICODE_SPACE_SEPARATOR});
            widest = std::max(widest, advance);
        }
    pango_layout_set_text(layout, "A", -1);
    pango_layout_get_extents(layout, nullptr, &logical);
    const int lineHeight = std::max(1, static_cast<int>(std::lround(static_cast<double>(logical.height) / PANGO_SCALE)));
    const int base = static_cast<int>(std::lround(static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE));
    g_object_unref(layout);
    g_object_unref(context);

    const int w = widest * 2, h = lineHeight;
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4, 0);
    const std::string name = baseName(path);
    Frame box;
    box.name = name;
    box.w = widest;
    box.h = h;
    paint(rgba, w, box);
    std::string t;
    t.reserve(glyphs.size() * 56 + 512);
    t += "info face=\"" + name + "\" size=" + std::to_string(size) +
         " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=0,0\n";
    t += "common lineHeight=" + std::to_string(lineHeight) + " base=" + std::to_string(base) + " scaleW=" +
         std::to_string(w) + " scaleH=" + std::to_string(h) + " pages=1 packed=0\n";
    t += "page id=0 file=\"" + name + ".png\"\n";
    t += "chars count=" + std::to_string(glyphs.size()) + "\n";
    const std::string height = " height=" + std::to_string(h) + " xoffset=0 yoffset=0 xadvance=";
    for (const Glyph& g : glyphs) {
        const std::string advance = std::to_string(g.advance);
        t += "char id=" + std::to_string(g.id) + (g.blank ? " x=" + std::to_string(widest) : std::string(" x=0")) +
             " y=0 width=" + advance + height + advance + "\n";
    }
    writePng(out + "/" + path + ".png", w, h, rgba);
    writeText(out + "/" + path + ".fnt", t);
}

ssba::Animation unitAnimation(const std::string& path, int frames, const std::string& image, int w, int h) {
    std::string t = "flags 8\nfps 30\nimage " + image + "\npart root -1 -1\npart body 0 0\n";
    const bool attack = path.find("_attack") != std::string::npos;
    const std::string src = " src=0,0," + std::to_string(w) + "," + std::to_string(h);
    for (int i = 0; i < frames; ++i) {
        // An attack leans forward by up to a quarter of the body and back by its last frame.
        const int lean = attack ? w / 4 * std::min(i, frames - 1 - i) * 2 / std::max(1, frames - 1) : 0;
        t += "frame\nentry part=1" + src + " pos=" + std::to_string(lean) + "," + std::to_string(attack ? 0 : i % 4) + "\n";
    }
    ssba::Animation a;
    std::string why;
    if (!ssba::parseText(t, a, &why)) throw Fail{path + ": " + why};
    return a;
}

void writeUnitAnimation(const std::string& out, const std::string& path, const ssba::Animation& a) {
    makeParents(out + "/" + path);
    errno = 0;
    if (!ssba::writeFile(a, out + "/" + path))
        throw Fail{"cannot write " + out + "/" + path + ": " + (errno ? std::strerror(errno) : "short write")};
}

int size(const std::string& text, const std::string& where) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || errno != 0 || *end != 0 || v < 1 || v > 4096) throw Fail{where + ": bad size " + quoted(text)};
    return static_cast<int>(v);
}

bool isColour(const std::string& text) {
    return (text.size() == 6 || text.size() == 8) && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// COLOUR words: RRGGBB or RRGGBBAA.
void colour(const std::string& text, const std::string& where, Frame& f) {
    if (!isColour(text)) throw Fail{where + ": bad colour " + quoted(text)};
    for (size_t i = 0; i < text.size() / 2; ++i)
        f.rgba[i] = static_cast<unsigned char>(std::strtoul(text.substr(i * 2, 2).c_str(), nullptr, 16));
    f.coloured = true;
}

// A size in points as pixels at the density in force.
int pixels(const std::string& text, const std::string& where, int density) {
    const int points = size(text, where);
    if (points * density > 4096)
        throw Fail{where + ": size " + quoted(text) + " at density " + std::to_string(density) + " is more than 4096 pixels"};
    return points * density;
}

// A relative path of plain names: nothing may land outside the output folder.
void checkPath(const std::string& path, const std::string& where) {
    if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos || path.find('\\') != std::string::npos)
        throw Fail{where + ": bad path " + quoted(path)};
}

// The whole list is read and checked before the first file is written: a list refused leaves the
// output folder as it was.
void run(const std::string& list, const std::string& out) {
    std::vector<std::function<void()>> writes;
    std::string text, why;
    if (!InputFile::read(list, text, why)) throw Fail{"cannot read the content list " + list + ": " + why};
    std::istringstream in(text);
    enum { None, Sheet, Animations } open = None;
    std::string openPath;
    std::vector<Frame> frames;
    std::vector<Anim> anims;
    int density = 1;
    auto close = [&] {
        if (open == Sheet && frames.empty()) throw Fail{"sheet " + openPath + " has no frames"};
        if (open == Animations && anims.empty()) throw Fail{"animations " + openPath + " has none"};
        if (open == Sheet) writes.push_back([&out, path = openPath, frames] { writeSheet(out, path, frames); });
        if (open == Animations)
            writes.push_back([&out, path = openPath, anims] { writeAnimations(out, path, anims); });
        open = None;
        frames.clear();
        anims.clear();
    };
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = list + ":" + std::to_string(number);
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        const std::string& kind = w[0];
        if (kind == "frame") {
            if (open != Sheet || w.size() < 4 || w.size() > 6)
                throw Fail{where + ": 'frame NAME W H [COLOUR] [CAPTION]' belongs under a sheet"};
            Frame f;
            f.name = w[1];
            f.w = pixels(w[2], where, density);
            f.h = pixels(w[3], where, density);
            f.density = density;
            if (w.size() >= 5 && isColour(w[4])) {
                colour(w[4], where, f);
                if (w.size() == 6) f.caption = w[5];
            } else if (w.size() == 5) {
                f.caption = w[4];
            } else if (w.size() == 6) {
                throw Fail{where + ": bad colour " + quoted(w[4])};
            }
            for (const Frame& g : frames)
                if (g.name == f.name) throw Fail{where + ": frame " + InputFile::printable(f.name) + " twice"};
            frames.push_back(f);
            continue;
        }
        if (kind == "animation") {
            if (open != Animations || w.size() < 4) throw Fail{where + ": 'animation NAME DELAY FRAME...' belongs under animations"};
            char* end = nullptr;
            const double d = std::strtod(w[2].c_str(), &end);
            if (*end != 0 || !(d > 0 && d < 60)) throw Fail{where + ": bad delay " + quoted(w[2])};
            anims.push_back({w[1], w[2], std::vector<std::string>(w.begin() + 3, w.end())});
            continue;
        }
        close();
        if (kind == "density") {
            if (w.size() != 2 || (w[1] != "1" && w[1] != "2" && w[1] != "3" && w[1] != "4")) {
                std::string value;
                for (size_t i = 1; i < w.size(); ++i) value += (i > 1 ? " " : "") + w[i];
                throw Fail{where + ": bad density " + quoted(value) + ", 'density N' takes N from 1 to 4"};
            }
            density = w[1][0] - '0';
            continue;
        }
        if (w.size() < 2) throw Fail{where + ": " + quoted(kind) + " needs a path"};
        checkPath(w[1], where);
        if (kind == "sheet" && w.size() == 2) {
            open = Sheet;
            openPath = w[1];
        } else if (kind == "animations" && w.size() == 2) {
            open = Animations;
            openPath = w[1];
        } else if (kind == "image" && w.size() >= 4 && w.size() <= 6) {
            Frame f;
            f.w = pixels(w[2], where, density);
            f.h = pixels(w[3], where, density);
            f.density = density;
            if (w.size() >= 5) colour(w[4], where, f);
            if (w.size() == 6) f.caption = w[5];
            writes.push_back([&out, path = w[1], f] { writeImage(out, path, f); });
        } else if (kind == "unit" && (w.size() == 3 || w.size() == 6)) {
            if (density != 1)
                throw Fail{where + ": a unit animation is drawn at 1 pixel a point, here the density is " +
                           std::to_string(density)};
            if (w.size() == 6 && (w[3].empty() || w[3].find('/') != std::string::npos || w[3].find("..") != std::string::npos))
                throw Fail{where + ": bad picture " + quoted(w[3])};
            ssba::Animation a = w.size() == 6 ? unitAnimation(w[1], size(w[2], where), w[3], size(w[4], where), size(w[5], where))
                                              : unitAnimation(w[1], size(w[2], where), "body.png", 16, 16);
            writes.push_back([&out, path = w[1], a = std::move(a)] { writeUnitAnimation(out, path, a); });
        } else if (kind == "blob" && w.size() == 2) {
            writes.push_back([&out, path = w[1]] { writeText(out + "/" + path, "stand-in " + baseName(path) + "\n"); });
        } else if (kind == "font" && w.size() == 3) {
            const int height = size(w[2], where);
            pixels(w[2], where, density);
            writes.push_back([&out, path = w[1], height, density] { writeFont(out, path, height, density); });
        } else if (kind == "particle") {
            std::map<std::string, std::string> kv;
            for (size_t i = 2; i < w.size(); ++i) {
                const size_t eq = w[i].find('=');
                const std::string key = w[i].substr(0, eq);
                if (eq == std::string::npos || (key != "count" && key != "duration" && key != "life"))
                    throw Fail{where + ": unknown particle setting " + quoted(w[i])};
                kv[key] = w[i].substr(eq + 1);
            }
            writes.push_back([&out, path = w[1], kv, density] { writeParticle(out, path, kv, density); });
        } else {
            throw Fail{where + ": cannot read " + quoted(line)};
        }
    }
    close();
    // A list that names nothing (empty, or comments alone) is no content: a mistaken or cut list
    // would otherwise pass as one whose files are all written.
    if (writes.empty()) throw Fail{"the content list " + list + " names nothing to write"};
    for (const auto& write : writes) write();
}

const char* kUsage =
    "usage: standin_make LIST OUTDIR\n"
    "Writes the stand-in sheets, pictures, animations, particle files and fonts the content list\n"
    "names into OUTDIR (laid out like the packaged assets; its folders made when missing).\n";

int wrong(const std::string& why) {
    std::fprintf(stderr, "standin_make: %s\n%s", why.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (!a.empty() && a[0] == '-') return wrong("unknown option " + InputFile::quoted(a));
        files.push_back(a);
    }
    if (files.size() != 2) return wrong("needs two arguments, LIST and OUTDIR");
    try {
        run(files[0], files[1]);
    } catch (const Fail& f) {
        // Paths from the list may hold any byte too.
        std::fprintf(stderr, "standin_make: %s\n", InputFile::printable(f.why, std::string::npos).c_str());
        return 1;
    }
    return 0;
}
