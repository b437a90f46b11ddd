#include "engine/draw/Texture2D.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/device/UnusableFiles.h"

namespace engine {

namespace {
unsigned int s_nextName = 1;

// libpng's reason goes where the reader asked for it, when it asked.
void pngError(png_structp png, png_const_charp message) {
    if (auto* why = static_cast<std::string*>(png_get_error_ptr(png))) *why = message ? message : "not a PNG image";
    longjmp(png_jmpbuf(png), 1);
}
void pngWarning(png_structp, png_const_charp) {}

struct MemoryReader {
    const std::vector<unsigned char>* bytes;
    size_t at;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (r->bytes->size() - r->at < length) png_error(png, "the file ends before the image does");
    std::memcpy(out, r->bytes->data() + r->at, length);
    r->at += length;
}
}  // namespace

Texture2D* Texture2D::create(unsigned int w, unsigned int h) {
    Texture2D* t = new Texture2D();
    if (!t->initWithSize(w, h)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool Texture2D::initWithSize(unsigned int w, unsigned int h) {
    if (w == 0 || h == 0) return false;
    m_pixelsWide = w;
    m_pixelsHigh = h;
    m_name = s_nextName++;
    return true;
}

Size Texture2D::getContentSize() const {
    const float scale = Director::getInstance()->getContentScaleFactor();
    return Size(static_cast<float>(m_pixelsWide) / scale, static_cast<float>(m_pixelsHigh) / scale);
}

bool Texture2D::readWholePNG(const std::string& path, unsigned int& width, unsigned int& height, bool& present,
                             std::string& why) {
    std::vector<unsigned char> bytes;
    present = FileUtils::getInstance()->getFileData(path, bytes);
    // An empty file reads as none: it is there all the same, and no picture.
    if (!present) present = FileUtils::getInstance()->isFileExist(path);
    if (!present) return false;
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        why = bytes.empty() ? "an empty file" : "no PNG signature";
        return false;
    }
    std::string reason = "not a PNG image";
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reason, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        if (png) png_destroy_read_struct(&png, nullptr, nullptr);
        why = "out of memory";
        return false;
    }
    MemoryReader reader{&bytes, 8};
    std::vector<unsigned char> row;  // outside the jump's reach: its destructor runs either way
    volatile bool ok = false;        // set after setjmp
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &reader, readFromMemory);
        png_set_sig_bytes(png, 8);
        png_read_info(png, info);
        width = png_get_image_width(png, info);
        height = png_get_image_height(png, info);
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        row.resize(png_get_rowbytes(png, info));
        for (int pass = 0; pass < passes; ++pass)
            for (unsigned int y = 0; y < height; ++y) png_read_row(png, row.data(), nullptr);
        png_read_end(png, nullptr);
        ok = width > 0 && height > 0;
        if (!ok) reason = "an image of no pixels";
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) why = reason;
    return ok;
}

bool Texture2D::initWithPNGFile(const std::string& path) {
    unsigned int w = 0, h = 0;
    bool present = false;
    std::string why;
    if (!readWholePNG(path, w, h, present, why)) {
        // A missing file is on the file layer's record already; one that is there but does not read
        // whole goes on its own, so that a program names it and fails instead of drawing without it.
        if (present) {
            UnusableFiles::note(path, "not a whole PNG image (" + why + ")");
            log("Texture2D: cannot read image %s: %s", path.c_str(), why.c_str());
        } else {
            log("Texture2D: cannot read image %s", path.c_str());
        }
        return false;
    }
    if (!initWithSize(w, h)) return false;
    m_path = path;
    m_premultiplied = true;  // images are loaded premultiplied
    return true;
}

}  // namespace engine
