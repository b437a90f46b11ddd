#pragma once
// Base of the game's custom classes for stage objects: the stage loader asks the game's factory
// (LHCustomClassesMgr) for one by the object's custom class name, keeps it as the object's custom
// information and hands it the object's custom properties.
#include <string>

class LHDictionary;

class LHAbstractClass {
public:
    virtual ~LHAbstractClass() = default;
    virtual std::string className() = 0;
    virtual void setPropertiesFromDictionary(LHDictionary* properties) = 0;
};
