#pragma once
// The stage of the arena and mission screen tests: the screen stage with a few unit kinds, the
// arena titles and six decks.
#include <functional>
#include <string>
#include <vector>

#include "support/ScreenFixture.h"

namespace arenatest {

class ArenaFixture : public testsupport::ScreenFixture {
protected:
    void SetUp() override;
    void dropModels() override;
    void releaseReaders() override;

    void kind(int unitId, const std::string& name, int race = 1);
    void unit(int uid, int unitId, int level = 1, bool isNew = false);
    // Six decks; deck `active` (1-6) active, leader in slot `leader`; slots by deck.
    void decks(int active, const std::vector<std::vector<int>>& slots, int leader = 1);
    // The arena's screen tutorial at a checkpoint.
    void partsTutorial(int checkpoint);

    // Starts of sound cues (SE n is cue n + 1000, voice n is n + 2000) since the last clear.
    static int cueStarts(int cue);
    static std::string text(engine::Node* node) { return testsupport::labelText(node); }
    // The drawn fraction of a gauge sprite of full width `full` (0 when hidden).
    static float gaugeFraction(engine::Node* gauge, float full);
    // The first descendant of that class.
    template <class T>
    static T* find(engine::Node* root);
};

engine::Node* findIf(engine::Node* root, const std::function<bool(engine::Node*)>& test);

template <class T>
T* ArenaFixture::find(engine::Node* root) {
    return dynamic_cast<T*>(findIf(root, [](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; }));
}

}  // namespace arenatest
