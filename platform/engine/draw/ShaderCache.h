#pragma once
// Shader programs by key, with the engine's standard programs preloaded.
#include <map>
#include <string>

#include "engine/base/Object.h"

namespace engine {

class GLProgram;

class ShaderCache : public Object {
public:
    static ShaderCache* getInstance();
    static ShaderCache* sharedShaderCache() { return getInstance(); }
    static void purgeSharedShaderCache();

    void loadDefaultShaders();
    // Relinks every program (after the GL context was lost); counted for the tests.
    void reloadDefaultShaders();
    unsigned int reloadCount() const { return m_reloads; }
    // Retained; replaces a program of the same key.
    void addProgram(GLProgram* program, const std::string& key);
    GLProgram* programForKey(const std::string& key) const;
    void removeProgram(const std::string& key);

private:
    ShaderCache() = default;
    ~ShaderCache() override;
    std::map<std::string, GLProgram*> m_programs;
    unsigned int m_reloads = 0;
};

}  // namespace engine
