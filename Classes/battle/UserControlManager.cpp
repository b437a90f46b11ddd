/*
 * Queues player commands, each stamped with the frame number current when it is added, and keeps a
 * pause count beside them. addCmd appends at the back, and getCmd takes from the front through
 * checkCmd, which copies without removing. Pausing does not touch the queue.
 */
#include "battle/UserControlManager.h"

#include <cstring>
#include <limits>

UserControlManager* UserControlManager::m_mySingleton = nullptr;

UserControlManager* UserControlManager::getInstance() {
    if (!m_mySingleton) {
        m_mySingleton = new UserControlManager();
        m_mySingleton->clsCmd();
    }
    return m_mySingleton;
}

void UserControlManager::releaseInstance() {
    if (!m_mySingleton) return;
    m_mySingleton->clsCmd();
    delete m_mySingleton;
    m_mySingleton = nullptr;
}

UserControlManager::~UserControlManager() = default;

unsigned long UserControlManager::incrementFrameId() {
    if (m_frameId != std::numeric_limits<uint32_t>::max()) ++m_frameId;
    return m_frameId;
}

void UserControlManager::addCmd(EmBattleCommands kind, int intValue, float floatValue, const char* text) {
    // While m_restCmd is set, new commands are dropped, not delayed; those already queued can
    // still be taken.
    if (m_restCmd) return;
    stBattleCommand c;
    c.frameId = m_frameId;
    c.command = kind;
    c.intParam = intValue;
    c.floatParam = floatValue;
    // strParam starts zero-filled and at most 31 characters are copied, so its last byte stays 0
    // and ends the text.
    if (text) std::strncpy(c.strParam, text, sizeof(c.strParam) - 1);
    m_cmdQueue.push_back(c);
}

bool UserControlManager::checkCmd(stBattleCommand& out) const {
    if (m_cmdQueue.empty()) return false;
    out = m_cmdQueue.front();
    return true;
}

bool UserControlManager::getCmd(stBattleCommand& out) {
    if (!checkCmd(out)) return false;
    m_cmdQueue.pop_front();
    return true;
}

bool UserControlManager::pauseGame() {
    const int before = m_pauseCount;
    // Pauses nest: from 0, two calls give 1 (true) and 2 (false), and of the two resumeGame calls
    // then needed just the second returns true.
    m_pauseCount = (m_pauseCount > 0 ? m_pauseCount : 0) + 1;
    return before <= 0;
}

bool UserControlManager::resumeGame() {
    const int c = m_pauseCount > 0 ? m_pauseCount : 0;
    if (c == 0) {
        m_pauseCount = 0;
        return false;
    }
    m_pauseCount = c - 1;
    return c == 1;
}
