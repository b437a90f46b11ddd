/*
 * Draws a part sprite either through the normal Sprite path or with one custom program shared by
 * all part sprites. The program is built on first demand, and its uniform locations are kept
 * beside it in file-level variables. changeShaderProgram switches a single sprite between the two
 * programs, while draw sends that sprite's blend type and opacity to the shared program.
 */
#include "lib/SSSprite.h"

#include "engine/draw/GLProgram.h"
#include "engine/draw/RenderState.h"
#include "engine/draw/VertexTypes.h"

namespace {

// The engine's position-texture-colour vertex stage.
const char* const kVertexShader =
    "attribute vec4 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "#ifdef GL_ES\n"
    "varying lowp vec4 v_fragmentColor;\n"
    "varying mediump vec2 v_texCoord;\n"
    "#else\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "#endif\n"
    "void main() {\n"
    "    gl_Position = CC_MVPMatrix * a_position;\n"
    "    v_fragmentColor = a_color;\n"
    "    v_texCoord = a_texCoord;\n"
    "}\n";

// rate = vertex alpha; blend = vertex colour x rate; the pixel keeps its alpha; all x u_alpha.
const char* const kFragmentShader =
    "#ifdef GL_ES\n"
    "precision lowp float;\n"
    "#endif\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D CC_Texture0;\n"
    "uniform int u_selector;\n"
    "uniform float u_alpha;\n"
    "void main() {\n"
    "    vec4 pixel = texture2D(CC_Texture0, v_texCoord);\n"
    "    float rate = v_fragmentColor.a;\n"
    "    vec3 blend = v_fragmentColor.rgb * rate;\n"
    "    vec3 rgb;\n"
    "    if (u_selector == 0) rgb = pixel.rgb * (1.0 - rate) + blend;\n"
    "    else if (u_selector == 1) rgb = pixel.rgb * (1.0 - rate) + pixel.rgb * blend;\n"
    "    else if (u_selector == 3) rgb = pixel.rgb - blend;\n"
    "    else rgb = pixel.rgb + blend;\n"
    "    gl_FragColor = vec4(rgb, pixel.a) * u_alpha;\n"
    "}\n";

engine::GLProgram* s_program = nullptr;
bool s_programFailed = false;
int s_selectorLocation = -1;
int s_alphaLocation = -1;

}  // namespace

SSSprite* SSSprite::create() {
    SSSprite* s = new SSSprite();
    return engine::autoreleaseIfInit(s, s->init());
}

SSSprite::~SSSprite() { engine::safeRelease(m_defaultShader); }

bool SSSprite::init() {
    if (!Sprite::init()) return false;
    // Taken after Sprite::init has set the program, and retained so that
    // changeShaderProgram(false) can go back to it.
    engine::assignRetained(m_defaultShader, getShaderProgram());
    return true;
}

const char* SSSprite::fragmentShaderSource() { return kFragmentShader; }

engine::GLProgram* SSSprite::getCustomShaderProgram() {
    // The failure flag keeps a program that does not build from being compiled again for each
    // sprite that asks.
    if (s_program || s_programFailed) return s_program;
    engine::GLProgram* p = new engine::GLProgram();
    bool ok = p->initWithVertexShaderByteArray(kVertexShader, kFragmentShader);
    if (ok) {
        // Attribute names are bound to their slots before link, because a binding takes effect
        // only when the program is linked.
        p->addAttribute(engine::GLProgram::kAttributeNamePosition, engine::GLProgram::kVertexAttrib_Position);
        p->addAttribute(engine::GLProgram::kAttributeNameColor, engine::GLProgram::kVertexAttrib_Color);
        p->addAttribute(engine::GLProgram::kAttributeNameTexCoord, engine::GLProgram::kVertexAttrib_TexCoords);
        ok = p->link();
    }
    if (ok) {
        p->updateUniforms();
        s_selectorLocation = p->getUniformLocationForName("u_selector");
        s_alphaLocation = p->getUniformLocationForName("u_alpha");
        // A location of -1 means the linked program has no such uniform; that counts as a failed
        // build, since draw needs both.
        ok = s_selectorLocation >= 0 && s_alphaLocation >= 0;
    }
    if (!ok) {
        p->release();
        s_programFailed = true;
        return nullptr;
    }
    p->setUniformLocationWith1i(s_selectorLocation, 0);
    p->setUniformLocationWith1f(s_alphaLocation, 1.f);
    s_program = p;
    return s_program;
}

void SSSprite::purgeCustomShaderProgram() {
    engine::safeRelease(s_program);
    s_programFailed = false;
    s_selectorLocation = s_alphaLocation = -1;
}

void SSSprite::changeShaderProgram(bool enable) {
    if (enable == m_customShaderEnabled) return;
    if (enable) {
        engine::GLProgram* custom = getCustomShaderProgram();
        // The flag stays false here, so draw keeps to the normal path and a later call tries
        // again.
        if (!custom) return;
        setShaderProgram(custom);
        m_customShaderEnabled = true;
    } else {
        setShaderProgram(m_defaultShader);
        m_customShaderEnabled = false;
    }
}

void SSSprite::setOpacity(unsigned char opacity) {
    Sprite::setOpacity(opacity);
    // The custom shader reads vertex alpha as the blend rate, so opacity travels separately as a
    // ratio: 51 becomes 0.2.
    m_alphaRatio = opacity / 255.f;
}

void SSSprite::draw() {
    engine::GLProgram* program = getShaderProgram();
    if (!m_customShaderEnabled || !program) {
        Sprite::draw();
        return;
    }
    // Headless: the program state a draw would set; one strip of the quad's four vertices.
    program->use();
    // Uniforms go to the program in use, so use() has to come first. The program is shared, so
    // both values are sent on every draw; otherwise the previous sprite's would remain.
    program->setUniformsForBuiltins();
    // For a texture value of 0.8, a vertex colour of 0.5 and a rate of 0.4, blend is 0.2: mix
    // gives 0.68, multiply 0.64, add 1.0 and subtract 0.6, each then scaled by the alpha ratio.
    program->setUniformLocationWith1i(s_selectorLocation, m_colorBlendFunc);
    program->setUniformLocationWith1f(s_alphaLocation, m_alphaRatio);
    ++m_drawCount;
    engine::RenderState::getInstance()->addDraws(1);
}
