#pragma once
// The player's battle commands in one first-in first-out queue, the battle's frame count and its
// counted pause (every pause is matched by one resume). Released at each stage set-up.
#include <cstddef>
#include <cstdint>
#include <deque>

#include "battle/stBattleCommand.h"

class UserControlManager {
public:
    static UserControlManager* getInstance();
    static void releaseInstance();

    virtual ~UserControlManager();
    virtual unsigned long getFrameId() const { return m_frameId; }
    virtual void setFrameId(unsigned long id) { m_frameId = static_cast<uint32_t>(id); }
    virtual bool getRestCmd() const { return m_restCmd; }
    virtual void setRestCmd(bool rest) { m_restCmd = rest; }

    // +1, stopping at the largest 32-bit value.
    unsigned long incrementFrameId();

    void addCmd(EmBattleCommands kind, int intValue, float floatValue, const char* text);
    void addCmd(EmBattleCommands kind) { addCmd(kind, 0, 0.0f, ""); }
    void addCmd(EmBattleCommands kind, int intValue) { addCmd(kind, intValue, 0.0f, ""); }
    void addCmd(EmBattleCommands kind, float floatValue) { addCmd(kind, 0, floatValue, ""); }
    void addCmd(EmBattleCommands kind, const char* text) { addCmd(kind, 0, 0.0f, text); }
    bool checkCmd(stBattleCommand& out) const;
    bool getCmd(stBattleCommand& out);
    void clsCmd() { m_cmdQueue.clear(); }
    size_t queuedCount() const { return m_cmdQueue.size(); }

    // True when this call paused a running game.
    bool pauseGame();
    // True when this call let the game run again.
    bool resumeGame();
    bool isPausedGame() const { return m_pauseCount > 0; }
    bool isPausedCmd() const { return getRestCmd(); }
    int getPauseCount() const { return m_pauseCount; }

    static UserControlManager* m_mySingleton;

private:
    UserControlManager() = default;

    uint32_t m_frameId = 0;
    std::deque<stBattleCommand> m_cmdQueue;
    bool m_restCmd = false;
    int m_pauseCount = 0;
};
