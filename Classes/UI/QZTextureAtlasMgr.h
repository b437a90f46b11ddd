#pragma once
// The process-wide use counter of sprite sheets. The first user of a sheet loads its frames into
// the sprite-frame cache, later users only count, and the last user's release removes the frames
// again, so a sheet never leaves the cache while another screen still counts it. Main thread only.
#include <map>
#include <string>

class QZTextureAtlasMgr {
public:
    // Null before setup() and after dispose().
    static QZTextureAtlasMgr* sThis;

    // Creates the instance unless one exists.
    static void setup();
    // Forgets every count; the cache keeps whatever frames are in it.
    static void dispose();
    static QZTextureAtlasMgr* get() { return sThis; }

    // Counts the sheet (its plist name exactly as given); the first count loads its frames.
    // A sheet that cannot be read is still counted.
    void add(const std::string& name);
    // Counts a sheet whose frames the caller has loaded already (a layout read).
    void addNoLoad(const std::string& name);
    // Drops one count; at zero the sheet's frames leave the cache. Unknown names are ignored.
    void remove(const std::string& name);

    // 0 when the sheet is not counted.
    int getCount(const std::string& name) const;
    const std::map<std::string, int>& getCounts() const { return m_counts; }

private:
    QZTextureAtlasMgr() = default;
    void count(const std::string& name, bool load);

    std::map<std::string, int> m_counts;
};
