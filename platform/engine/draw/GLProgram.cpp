/*
 * Models shader programs without a GL context and keeps one shared set of them by key. A program
 * moves from sources to linked to having uniform locations, and values set through a location are
 * stored under the uniform's name. The cache builds the built-in programs on first use and owns a
 * reference to each program it holds. After a context loss it resets and relinks the same objects,
 * so pointers held elsewhere stay usable, while locations must be looked up again.
 */
#include "engine/draw/GLProgram.h"

#include "engine/device/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/draw/ShaderCache.h"

namespace engine {

const char* const GLProgram::kAttributeNamePosition = "a_position";
const char* const GLProgram::kAttributeNameColor = "a_color";
const char* const GLProgram::kAttributeNameTexCoord = "a_texCoord";
// These keys also serve as the placeholder sources in loadDefaultShaders, so they must not be
// empty.
const char* const GLProgram::kShader_PositionTextureColor = "ShaderPositionTextureColor";
const char* const GLProgram::kShader_PositionTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";
const char* const GLProgram::kShader_PositionColor = "ShaderPositionColor";
const char* const GLProgram::kShader_PositionTexture = "ShaderPositionTexture";
const char* const GLProgram::kShader_PositionTexture_uColor = "ShaderPositionTexture_uColor";
const char* const GLProgram::kShader_PositionTextureA8Color = "ShaderPositionTextureA8Color";
const char* const GLProgram::kShader_Position_uColor = "ShaderPosition_uColor";

namespace {
// Shared by all programs and read only inside link(), so a program already linked stays linked
// until it is linked again.
bool s_linkShouldFail = false;
}

void GLProgram::setLinkShouldFail(bool fail) { s_linkShouldFail = fail; }

// Both sources are checked before anything is stored, so a refused call leaves earlier sources in
// place.
bool GLProgram::initWithVertexShaderByteArray(const char* v, const char* f) {
    if (!v || !f || !*v || !*f) {
        log("GLProgram: empty shader source");
        return false;
    }
    m_vertex = v;
    m_fragment = f;
    m_initialised = true;
    return true;
}

bool GLProgram::initWithVertexShaderFilename(const std::string& vf, const std::string& ff) {
    FileUtils* fu = FileUtils::getInstance();
    std::vector<unsigned char> vb, fb;
    if (!fu->getFileData(fu->fullPathForFilename(vf), vb) || !fu->getFileData(fu->fullPathForFilename(ff), fb)) {
        log("GLProgram: cannot read %s or %s", vf.c_str(), ff.c_str());
        return false;
    }
    // The file bytes carry no terminator; going through strings adds one. A zero byte inside a
    // file would end its source there, and an empty file is refused by the byte-array version.
    const std::string vs(vb.begin(), vb.end()), fs(fb.begin(), fb.end());
    return initWithVertexShaderByteArray(vs.c_str(), fs.c_str());
}

bool GLProgram::link() {
    m_linked = m_initialised && !s_linkShouldFail;
    if (!m_linked) log("GLProgram: link failed");
    return m_linked;
}

// A new name gets the current map size as its location: the first name looked up gets 0, the
// second 1, and repeats return the stored number. This stays unique because names are never erased
// singly, only all together in reset().
int GLProgram::getUniformLocationForName(const std::string& name) {
    if (!m_linked || name.empty()) return -1;
    auto it = m_locations.find(name);
    if (it != m_locations.end()) return it->second;
    const int loc = static_cast<int>(m_locations.size());
    m_locations[name] = loc;
    return loc;
}

// Reverse lookup by linear scan. An unknown location, -1 included, gives an empty string, which
// makes the setters do nothing.
std::string GLProgram::nameForLocation(int location) const {
    for (const auto& kv : m_locations)
        if (kv.second == location) return kv.first;
    return std::string();
}

void GLProgram::setUniformLocationWith1i(int location, int value) {
    const std::string n = nameForLocation(location);
    // Integers are stored as floats like every other value, so they are exact only up to 16777216
    // in magnitude.
    if (!n.empty()) m_values[n] = {static_cast<float>(value)};
}

void GLProgram::setUniformLocationWith1f(int location, float value) {
    const std::string n = nameForLocation(location);
    if (!n.empty()) m_values[n] = {value};
}

void GLProgram::setUniformLocationWith2f(int location, float a, float b) {
    const std::string n = nameForLocation(location);
    if (!n.empty()) m_values[n] = {a, b};
}

void GLProgram::setUniformLocationWith4f(int location, float a, float b, float c, float d) {
    const std::string n = nameForLocation(location);
    if (!n.empty()) m_values[n] = {a, b, c, d};
}

// Sources, attributes and m_initialised survive, which is what lets link() succeed again without a
// new init. Numbering restarts at 0, so a location kept from before may now belong to another
// name.
void GLProgram::reset() {
    m_locations.clear();
    m_values.clear();
    m_linked = m_builtinsUpdated = false;
}

int GLProgram::attributeIndex(const std::string& name) const {
    auto it = m_attributes.find(name);
    return it == m_attributes.end() ? -1 : static_cast<int>(it->second);
}

// True only once a value has been set; looking up the location is not enough.
bool GLProgram::hasUniform(const std::string& name) const { return m_values.count(name) != 0; }

// Reads the first component and truncates toward zero, so a stored 2.7 comes back as 2. The
// fallback covers names without a value.
int GLProgram::uniformInt(const std::string& name, int fallback) const {
    auto it = m_values.find(name);
    return it == m_values.end() || it->second.empty() ? fallback : static_cast<int>(it->second[0]);
}

float GLProgram::uniformFloat(const std::string& name, float fallback) const {
    auto it = m_values.find(name);
    return it == m_values.end() || it->second.empty() ? fallback : it->second[0];
}

std::vector<float> GLProgram::uniformFloats(const std::string& name) const {
    auto it = m_values.find(name);
    return it == m_values.end() ? std::vector<float>() : it->second;
}

// --- cache ------------------------------------------------------------------------

namespace {
ShaderCache* s_shaderCache = nullptr;
}

// The instance is stored before the defaults are loaded, and later calls return it without loading
// again.
ShaderCache* ShaderCache::getInstance() {
    if (!s_shaderCache) {
        s_shaderCache = new ShaderCache();
        s_shaderCache->loadDefaultShaders();
    }
    return s_shaderCache;
}

void ShaderCache::purgeSharedShaderCache() { safeRelease(s_shaderCache); }

ShaderCache::~ShaderCache() {
    for (auto& kv : m_programs) kv.second->release();
}

void ShaderCache::loadDefaultShaders() {
    const char* keys[] = {GLProgram::kShader_PositionTextureColor, GLProgram::kShader_PositionTextureColorAlphaTest,
                          GLProgram::kShader_PositionColor, GLProgram::kShader_PositionTexture,
                          GLProgram::kShader_PositionTexture_uColor, GLProgram::kShader_PositionTextureA8Color,
                          GLProgram::kShader_Position_uColor};
    for (const char* key : keys) {
        // A key already present keeps its program, so a custom replacement is not overwritten.
        if (m_programs.count(key)) continue;
        GLProgram* p = new GLProgram();
        p->initWithVertexShaderByteArray(key, key);
        p->addAttribute(GLProgram::kAttributeNamePosition, GLProgram::kVertexAttrib_Position);
        p->addAttribute(GLProgram::kAttributeNameColor, GLProgram::kVertexAttrib_Color);
        p->addAttribute(GLProgram::kAttributeNameTexCoord, GLProgram::kVertexAttrib_TexCoords);
        p->link();
        p->updateUniforms();
        // The reference from new passes to the map, so there is no retain or autorelease; the
        // destructor, removeProgram or a replacement gives it up.
        m_programs[key] = p;
    }
}

// The order matters: reset() clears the linked and updated flags, which the next two calls set
// again. Programs added by callers are reloaded too, not just the defaults.
void ShaderCache::reloadDefaultShaders() {
    ++m_reloads;
    for (auto& kv : m_programs) {
        kv.second->reset();
        kv.second->link();
        kv.second->updateUniforms();
    }
}

void ShaderCache::addProgram(GLProgram* program, const std::string& key) {
    if (!program) return;
    // Retaining before the old entry is released keeps a program alive when it is added again
    // under its own key.
    program->retain();
    auto it = m_programs.find(key);
    if (it != m_programs.end()) {
        it->second->release();
        it->second = program;
    } else {
        m_programs[key] = program;
    }
}

// The pointer is borrowed: a caller that keeps it past a removal or replacement needs its own
// retain.
GLProgram* ShaderCache::programForKey(const std::string& key) const {
    auto it = m_programs.find(key);
    return it == m_programs.end() ? nullptr : it->second;
}

void ShaderCache::removeProgram(const std::string& key) {
    auto it = m_programs.find(key);
    if (it == m_programs.end()) return;
    it->second->release();
    m_programs.erase(it);
}

}  // namespace engine
