#pragma once
// A shader program as headless state: its sources, bound attributes, whether it linked, and the
// uniform values set on it. Nothing is compiled; linking succeeds unless a test says otherwise.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class GLProgram : public Object {
public:
    static const char* const kAttributeNamePosition;   // "a_position"
    static const char* const kAttributeNameColor;      // "a_color"
    static const char* const kAttributeNameTexCoord;   // "a_texCoord"
    enum { kVertexAttrib_Position = 0, kVertexAttrib_Color = 1, kVertexAttrib_TexCoords = 2 };
    static const char* const kShader_PositionTextureColor;  // "ShaderPositionTextureColor"
    static const char* const kShader_PositionTextureColorAlphaTest;
    static const char* const kShader_PositionColor;
    static const char* const kShader_PositionTexture;
    static const char* const kShader_PositionTexture_uColor;
    static const char* const kShader_PositionTextureA8Color;
    static const char* const kShader_Position_uColor;

    static GLProgram* create() {
        GLProgram* p = new GLProgram();
        p->autorelease();
        return p;
    }
    // Empty sources are refused.
    bool initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource);
    // Files found through the file utilities; a missing file is refused.
    bool initWithVertexShaderFilename(const std::string& vertexFile, const std::string& fragmentFile);
    void addAttribute(const std::string& name, unsigned int index) { m_attributes[name] = index; }
    bool link();
    void use() { ++m_useCount; }
    void updateUniforms() { m_builtinsUpdated = true; }
    void setUniformsForBuiltins() { ++m_builtinUpdates; }
    // Stable fake locations per name; -1 before linking or for an empty name.
    int getUniformLocationForName(const std::string& name);
    void setUniformLocationWith1i(int location, int value);
    void setUniformLocationWith1f(int location, float value);
    void setUniformLocationWith2f(int location, float a, float b);
    void setUniformLocationWith4f(int location, float a, float b, float c, float d);
    void reset();

    // Inspection
    bool isLinked() const { return m_linked; }
    bool uniformsUpdated() const { return m_builtinsUpdated; }
    int attributeIndex(const std::string& name) const;
    bool hasUniform(const std::string& name) const;
    int uniformInt(const std::string& name, int fallback = 0) const;
    float uniformFloat(const std::string& name, float fallback = 0) const;
    std::vector<float> uniformFloats(const std::string& name) const;
    const std::string& vertexSource() const { return m_vertex; }
    const std::string& fragmentSource() const { return m_fragment; }
    unsigned int useCount() const { return m_useCount; }

    // Makes every later link() fail (tests of the failure paths).
    static void setLinkShouldFail(bool fail);

private:
    std::string nameForLocation(int location) const;

    std::string m_vertex, m_fragment;
    std::map<std::string, unsigned int> m_attributes;
    std::map<std::string, int> m_locations;
    std::map<std::string, std::vector<float>> m_values;
    bool m_initialised = false, m_linked = false, m_builtinsUpdated = false;
    unsigned int m_useCount = 0, m_builtinUpdates = 0;
};

}  // namespace engine
