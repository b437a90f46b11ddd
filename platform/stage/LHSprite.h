#pragma once
// A sprite of a loaded stage: its unique name, and the custom object the game's factory made for
// its custom class (owned; null without one).
#include <string>

#include "engine/draw/Sprite.h"
#include "stage/LHAbstractClass.h"

class LHSprite : public engine::Sprite {
public:
    static LHSprite* create(const std::string& uniqueName) {
        auto* s = new LHSprite();
        s->m_uniqueName = uniqueName;
        return engine::autoreleaseIfInit(s, s->init());
    }
    ~LHSprite() override { delete m_userInfo; }
    const std::string& getUniqueName() const { return m_uniqueName; }
    LHAbstractClass* getUserInfo() const { return m_userInfo; }
    // Takes ownership.
    void setUserInfo(LHAbstractClass* info) {
        if (info == m_userInfo) return;
        delete m_userInfo;
        m_userInfo = info;
    }

private:
    std::string m_uniqueName;
    LHAbstractClass* m_userInfo = nullptr;
};
