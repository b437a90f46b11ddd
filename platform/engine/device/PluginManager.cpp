/*
 * Keeps plug-ins by name behind one lazily made manager. Registering stores a factory; the first
 * load runs it, retains the result and returns that same instance until it is unloaded, after
 * which a load runs the factory again. The Java VM pointer sits outside the manager, so end()
 * leaves it set.
 */
#include "engine/device/PluginManager.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Object.h"

namespace engine {

namespace {
PluginManager* s_manager = nullptr;
void* s_javaVM = nullptr;
}  // namespace

PluginManager* PluginManager::getInstance() {
    if (!s_manager) s_manager = new PluginManager();
    return s_manager;
}

void PluginManager::end() {
    delete s_manager;
    s_manager = nullptr;
}

void PluginManager::setJavaVM(void* vm) { s_javaVM = vm; }
void* PluginManager::getJavaVM() { return s_javaVM; }

PluginManager::~PluginManager() {
    for (auto& kv : m_loaded) kv.second->release();
}

void PluginManager::registerPlugin(const std::string& name, Factory factory) { m_factories[name] = std::move(factory); }

Object* PluginManager::loadPlugin(const std::string& name) {
    // Logged before the lookup, so repeated and failed loads appear in the log too.
    m_log.push_back("load " + name);
    auto loaded = m_loaded.find(name);
    if (loaded != m_loaded.end()) return loaded->second;
    auto factory = m_factories.find(name);
    Object* plugin = factory != m_factories.end() && factory->second ? factory->second(name) : nullptr;
    if (!plugin) {
        log("PluginManager: no plug-in named %s", name.c_str());
        return nullptr;
    }
    // The factory's object is autoreleased; this reference is what unloadPlugin or the destructor
    // gives back.
    plugin->retain();
    m_loaded[name] = plugin;
    return plugin;
}

void PluginManager::unloadPlugin(const std::string& name) {
    m_log.push_back("unload " + name);
    auto loaded = m_loaded.find(name);
    if (loaded == m_loaded.end()) return;
    loaded->second->release();
    m_loaded.erase(loaded);
}

}  // namespace engine
