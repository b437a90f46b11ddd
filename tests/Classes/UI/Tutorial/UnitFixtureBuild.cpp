// One test program per folder: the unit screens' stage is built into this one too.
#include "Classes/UI/Unit/UnitFixture.cpp"
