#include "engine/draw/Texture2D.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
unsigned int s_nextName = 1;

void pngError(png_structp png, png_const_charp) { longjmp(png_jmpbuf(png), 1); }
void pngWarning(png_structp, png_const_charp) {}

struct MemoryReader {
    const std::vector<unsigned char>* bytes;
    size_t at;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (r->bytes->size() - r->at < length) png_error(png, "truncated");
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

bool Texture2D::readPNGSize(const std::string& path, unsigned int& width, unsigned int& height) {
    // Through the file utilities, so that pictures in the app's archives load too.
    std::vector<unsigned char> bytes;
    if (!FileUtils::getInstance()->getFileData(path, bytes)) return false;
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        if (png) png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    MemoryReader reader{&bytes, 8};
    volatile bool ok = false;  // set after setjmp
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &reader, readFromMemory);
        png_set_sig_bytes(png, 8);
        png_read_info(png, info);
        width = png_get_image_width(png, info);
        height = png_get_image_height(png, info);
        ok = width > 0 && height > 0;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return ok;
}

bool Texture2D::initWithPNGFile(const std::string& path) {
    unsigned int w = 0, h = 0;
    if (!readPNGSize(path, w, h)) {
        log("Texture2D: cannot read image %s", path.c_str());
        return false;
    }
    if (!initWithSize(w, h)) return false;
    m_path = path;
    m_premultiplied = true;  // images are loaded premultiplied
    return true;
}

}  // namespace engine
