/*
 * Forwards lookups and calls to one VM pointer shared by the whole program, and answers failure or
 * none while that pointer is null.
 */
#include "java/JniHelper.h"

#include "java/JavaVM.h"

namespace java {

namespace {
// shared() builds the VM on its first call, so this works whichever file is initialised first.
JavaVM* s_vm = JavaVM::shared();
}

void JniHelper::setJavaVM(JavaVM* vm) { s_vm = vm; }

JavaVM* JniHelper::getJavaVM() { return s_vm; }

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    if (!s_vm || !className || !methodName || !signature) return false;
    if (!s_vm->hasStaticMethod(className, methodName, signature)) return false;
    info.className = className;
    info.methodName = methodName;
    info.signature = signature;
    return true;
}

JavaValue JniHelper::callStaticMethod(const JniMethodInfo& info, const std::vector<JavaValue>& args) {
    return s_vm ? s_vm->callStatic(info, args) : JavaValue::none();
}

}  // namespace java
