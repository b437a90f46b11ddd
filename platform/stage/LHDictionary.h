#pragma once
// The stage loader's property dictionary: a stage object's custom properties by name (texts or
// numbers). Least form: the engine dictionary.
#include "engine/base/Dictionary.h"

class LHDictionary : public engine::Dictionary {
public:
    static LHDictionary* create() {
        auto* d = new LHDictionary();
        d->autorelease();
        return d;
    }
};
