#pragma once
// The settings store: typed values under text keys, kept in "UserDefault.plist" (an XML property
// list, mode 0600) in the writable directory. Every set writes the file through; flush() retries a
// write that failed. Main thread only.
//
// Protected keys ("PrivateKey" from the start) are sealed at rest with AES-256-GCM under a random
// device key kept beside the store in "UserDefault.key" (mode 0600). Their ordinary getters and
// setters seal and unseal transparently; a value that is tampered with, was written in the clear
// or cannot be unsealed reads as the default.
//
// Reading a value stored under another type:
//   text -> integer / float / double: its leading number ("42abc" gives 42); the default when it
//           does not start with one ("", "abc");
//   text -> bool: "true"/"false", else a leading number (non-zero is true), else the default;
//   integer / double / bool -> text: "%d", the shortest exact decimal, "true"/"false";
//   double -> integer: truncated toward zero, clamped to int; bool -> number: 1 or 0;
//   number -> bool: non-zero is true.
#include <set>
#include <string>
#include <vector>

namespace engine {

class Dictionary;
class Object;

class UserDefault {
public:
    static UserDefault* getInstance();
    // Drops only the shared object: stored keys keep their values and are read again by the
    // next getInstance().
    static void purgeSharedUserDefault();

    static std::string getXMLFilePath();
    static bool isXMLFileExist();

    // Keys sealed at rest. Configure at start-up, before their values are written.
    static void addProtectedKey(const std::string& key);
    static bool isProtectedKey(const std::string& key);

    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);

    void setStringForKey(const std::string& key, const std::string& value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setBoolForKey(const std::string& key, bool value);

    // Writes the store if the last write failed; false when the file could not be written.
    bool flush();
    // Empties the whole store and deletes its file (a change of user); the device key stays.
    void purgeAll();

private:
    UserDefault();
    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    struct Stored;
    Stored lookup(const std::string& key);
    void store(const std::string& key, Object* plain, const std::string& asText);
    bool write();

    bool loadDeviceKey(bool create);
    bool seal(const std::string& key, const std::string& plain, std::string& sealed);
    bool unseal(const std::string& key, const std::string& sealed, std::string& plain);

    std::string m_path;
    std::string m_keyPath;
    Dictionary* m_values = nullptr;
    bool m_dirty = false;
    std::vector<unsigned char> m_deviceKey;

    static std::set<std::string>& protectedKeys();
};

}  // namespace engine
