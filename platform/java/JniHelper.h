#pragma once
// The engine's Java support: finds static Java methods by class, name and signature and calls
// them on the Java VM the library was handed at load (the headless VM until then). Main thread.
#include <vector>

#include "java/JavaValue.h"
#include "java/JniMethodInfo.h"

namespace java {

class JavaVM;

class JniHelper {
public:
    // Null leaves no Java side: every lookup fails.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // False (info untouched) when the VM has no such static method.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    // The method's result; none when the VM is gone.
    static JavaValue callStaticMethod(const JniMethodInfo& info, const std::vector<JavaValue>& args = {});
};

}  // namespace java
