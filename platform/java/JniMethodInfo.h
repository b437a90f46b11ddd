#pragma once
// A static Java method found by class, name and signature.
#include <string>

namespace java {

struct JniMethodInfo {
    std::string className;
    std::string methodName;
    std::string signature;
};

}  // namespace java
