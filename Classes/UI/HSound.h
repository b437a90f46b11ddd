#pragma once
// An instant action that plays a cue when a sequence reaches it: music through playBgm(cue, 0,
// false), any other cue through playCueSe(cue) (so it sounds even at effect volume 0, where its
// category is silent anyway).
#include "engine/actions/ActionInstant.h"

class HSound : public engine::ActionInstant {
public:
    // `cue` is the number as played.
    static HSound* create(int cue, bool isBgm);
    static HSound* createSe(int n) { return create(n + 1000, false); }
    static HSound* createCv(int n) { return create(n + 2000, false); }
    static HSound* createBgm(int n) { return create(n, true); }

    void update(float t) override;
    HSound* clone() const override { return create(m_cue, m_isBgm); }
    engine::ActionInstant* reverse() const override { return create(m_cue, m_isBgm); }

    int getCue() const { return m_cue; }
    bool isBgm() const { return m_isBgm; }

private:
    HSound(int cue, bool isBgm) : m_cue(cue), m_isBgm(isBgm) {}
    int m_cue;
    bool m_isBgm;
};
