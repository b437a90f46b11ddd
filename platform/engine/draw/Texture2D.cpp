#include "engine/draw/Texture2D.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "engine/base/Log.h"

namespace engine {

namespace {
unsigned int s_nextName = 1;

void pngError(png_structp png, png_const_charp) { longjmp(png_jmpbuf(png), 1); }
void pngWarning(png_structp, png_const_charp) {}
}  // namespace

Texture2D* Texture2D::create(unsigned int w, unsigned int h, float scale) {
    Texture2D* t = new Texture2D();
    if (!t->initWithSize(w, h, scale)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool Texture2D::initWithSize(unsigned int w, unsigned int h, float scale) {
    if (w == 0 || h == 0 || scale <= 0) return false;
    m_pixelsWide = w;
    m_pixelsHigh = h;
    m_contentScale = scale;
    m_contentSize = Size(w / scale, h / scale);
    m_name = s_nextName++;
    return true;
}

bool Texture2D::readPNGSize(const std::string& path, unsigned int& width, unsigned int& height) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char sig[8];
    if (std::fread(sig, 1, 8, f) != 8 || png_sig_cmp(sig, 0, 8) != 0) {
        std::fclose(f);
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        if (png) png_destroy_read_struct(&png, nullptr, nullptr);
        std::fclose(f);
        return false;
    }
    bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_set_sig_bytes(png, 8);
        png_read_info(png, info);
        width = png_get_image_width(png, info);
        height = png_get_image_height(png, info);
        ok = width > 0 && height > 0;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return ok;
}

bool Texture2D::initWithPNGFile(const std::string& path, float scale) {
    unsigned int w = 0, h = 0;
    if (!readPNGSize(path, w, h)) {
        log("Texture2D: cannot read image %s", path.c_str());
        return false;
    }
    if (!initWithSize(w, h, scale)) return false;
    m_path = path;
    m_premultiplied = true;  // images are loaded premultiplied
    return true;
}

}  // namespace engine
