#pragma once
// The game's custom class of stage objects: a gimmick part of some kind, compared by the
// battlefield layer with the kind it looks for.
#include <string>

#include "stage/LHAbstractClass.h"

class LHGimicParts : public LHAbstractClass {
public:
    ~LHGimicParts() override;
    std::string className() override;
    // Takes "type" when the properties hold it; otherwise nothing.
    void setPropertiesFromDictionary(LHDictionary* properties) override;

    float getType() const { return type; }
    void setType(float t) { type = t; }

private:
    float type = 0;
};
