#pragma once
// Vertex records of sprites and their blend function. The layout matches what a GL draw reads:
// 3 floats, 4 normalised bytes, 2 floats (24 bytes a vertex); corners TL, BL, TR, BR.
namespace engine {

struct Vertex3F {
    float x = 0, y = 0, z = 0;
};

struct Tex2F {
    float u = 0, v = 0;
};

struct Color4BVertex {
    unsigned char r = 255, g = 255, b = 255, a = 255;
};

struct V3F_C4B_T2F {
    Vertex3F vertices;
    Color4BVertex colors;
    Tex2F texCoords;
};

struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl, bl, tr, br;
};

static_assert(sizeof(V3F_C4B_T2F) == 24, "vertex stride");

struct BlendFunc {
    unsigned int src = 1;       // GL_ONE
    unsigned int dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
};

}  // namespace engine

// The GL names the game's code passes.
#ifndef GL_ONE
#define GL_ZERO 0
#define GL_ONE 1
#define GL_SRC_ALPHA 0x0302
#define GL_ONE_MINUS_SRC_ALPHA 0x0303
#endif
