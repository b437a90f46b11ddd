/*
 * Keeps one use count per sheet name, so that screens sharing a sheet can come and go in any
 * order.
 */
#include "UI/QZTextureAtlasMgr.h"

#include "engine/draw/SpriteFrameCache.h"

QZTextureAtlasMgr* QZTextureAtlasMgr::sThis = nullptr;

void QZTextureAtlasMgr::setup() {
    if (!sThis) sThis = new QZTextureAtlasMgr();
}

void QZTextureAtlasMgr::dispose() {
    delete sThis;
    sThis = nullptr;
}

void QZTextureAtlasMgr::count(const std::string& name, bool load) {
    auto it = m_counts.find(name);
    if (it != m_counts.end()) {
        // A sheet already counted is never loaded here, even when its first count came through
        // addNoLoad().
        ++it->second;
        return;
    }
    if (load) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name);
    m_counts[name] = 1;
}

void QZTextureAtlasMgr::add(const std::string& name) { count(name, true); }

void QZTextureAtlasMgr::addNoLoad(const std::string& name) { count(name, false); }

void QZTextureAtlasMgr::remove(const std::string& name) {
    auto it = m_counts.find(name);
    if (it == m_counts.end()) return;
    // With two users the first remove() leaves 1 and the frames stay; the second erases the entry
    // and drops them.
    if (--it->second > 0) return;
    m_counts.erase(it);
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(name);
}

int QZTextureAtlasMgr::getCount(const std::string& name) const {
    auto it = m_counts.find(name);
    return it == m_counts.end() ? 0 : it->second;
}
