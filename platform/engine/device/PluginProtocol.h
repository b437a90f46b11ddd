#pragma once
// A plug-in of the plug-in framework (analytics and the like), loaded by name through the
// plug-in manager.
#include <string>

namespace engine {

class PluginProtocol {
public:
    virtual ~PluginProtocol() = default;
    const std::string& getPluginName() const { return m_name; }
    void setPluginName(const std::string& name) { m_name = name; }

private:
    std::string m_name;
};

}  // namespace engine
