#pragma once
// The plug-in framework's manager: plug-ins by name. A plug-in's own layer (or the app) registers
// a factory under its name; loading makes one instance per name and keeps it until it is
// unloaded. Callers cast the object to the plug-in's protocol. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Object;

class PluginManager {
public:
    // Returns a new plug-in (autoreleased) or null when it cannot be made.
    typedef std::function<Object*(const std::string& name)> Factory;

    static PluginManager* getInstance();
    // Unloads every plug-in and drops the manager (factories included).
    static void end();

    // The framework's Java support (the Java VM as the host hands it over; not owned).
    static void setJavaVM(void* vm);
    static void* getJavaVM();

    // Replaces a factory of the same name.
    void registerPlugin(const std::string& name, Factory factory);
    // The loaded instance (retained by the manager), made on first load; null (and logged) when
    // no plug-in has that name or its factory makes none.
    Object* loadPlugin(const std::string& name);
    void unloadPlugin(const std::string& name);
    bool isLoaded(const std::string& name) const { return m_loaded.count(name) != 0; }
    // Every loadPlugin and unloadPlugin call in order ("load NAME", "unload NAME").
    const std::vector<std::string>& callLog() const { return m_log; }

private:
    PluginManager() = default;
    ~PluginManager();

    std::map<std::string, Factory> m_factories;
    std::map<std::string, Object*> m_loaded;
    std::vector<std::string> m_log;
};

}  // namespace engine
