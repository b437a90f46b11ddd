/*
 * Renders Java values as text according to their kind, and calls as the method name with its
 * arguments' texts in brackets, for the call log.
 */
#include "java/JavaValue.h"

#include "engine/base/NumberText.h"
#include "java/JavaCall.h"

namespace java {

std::string JavaValue::describe() const {
    switch (kind) {
    case kVoid: return "";
    case kBool: return boolean ? "true" : "false";
    case kInt: return std::to_string(integer);
    case kString:
    case kObject: return text;
    case kDoubleArray: {
        std::string s = "{";
        for (size_t i = 0; i < doubles.size(); ++i) s += (i ? ", " : "") + engine::NumberText::fromDouble(doubles[i]);
        return s + "}";
    }
    }
    return "";
}

std::string JavaCall::describe() const {
    // Texts carry no quotes: "hi", 5 and 1 passed to localNotification give "localNotification(hi,
    // 5, 1)".
    std::string s = method + "(";
    for (size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + args[i].describe();
    return s + ")";
}

}  // namespace java
