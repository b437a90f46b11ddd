// One test program per folder: the unit screens' stage and the quest-selection helpers on it are
// built into this one too.
#include "Classes/UI/Quest/Select/QuestSelFixture.cpp"
