/*
 * Hands the stored cue to the sound manager on update, as music or as an effect by the flag.
 */
#include "UI/HSound.h"

#include "UI/SoundManager.h"

HSound* HSound::create(int cue, bool isBgm) {
    auto* action = new HSound(cue, isBgm);
    action->autorelease();
    return action;
}

void HSound::update(float) {
    if (m_isBgm)
        SoundManager::getInstance()->playBgm(m_cue, 0, false);
    else
        SoundManager::getInstance()->playCueSe(m_cue);
}
