/*
 * Builds the stage's custom object by class name and reads its kind from the stage's property
 * dictionary.
 */
#include "battle/LHGimicParts.h"

#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "stage/LHCustomClassesMgr.h"
#include "stage/LHDictionary.h"

LHGimicParts::~LHGimicParts() = default;

std::string LHGimicParts::className() { return "LHGimicParts"; }

// The value may arrive as a string, float, double or integer, so each class is tried in turn. A
// missing key or another class keeps the current kind, 0 on a new object.
void LHGimicParts::setPropertiesFromDictionary(LHDictionary* properties) {
    if (!properties) return;
    engine::Object* v = properties->objectForKey("type");
    if (!v) return;
    if (auto* s = dynamic_cast<engine::String*>(v))
        setType(s->floatValue());
    else if (auto* f = dynamic_cast<engine::Float*>(v))
        setType(f->getValue());
    else if (auto* d = dynamic_cast<engine::Double*>(v))
        setType(static_cast<float>(d->getValue()));
    else if (auto* i = dynamic_cast<engine::Integer*>(v))
        setType(static_cast<float>(i->getValue()));
}

LHAbstractClass* LHCustomClassesMgr::customClassInstanceWithName(const std::string& name) {
    if (name == "LHGimicParts") return new LHGimicParts();
    return nullptr;
}
