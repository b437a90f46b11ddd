#pragma once
// The kind-checked member binding every layout member assigner does:
//
//   bool MyScreen::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
//       if (target != this) return false;
//       if (strcmp(name, "btnClose") == 0)
//           return LayoutMemberBinding::bind(m_btnClose, node, "Classes/UI/UI_MyScreen", __FUNCTION__, 57), true;
//       ...
//   }
//
// A node of the expected kind is retained into the member (the one bound before is released).
// Any other node leaves the member empty and logs "<path> function:<function> line:<line>";
// reading goes on.
#include "engine/base/Log.h"
#include "engine/base/Object.h"

namespace engine {

class LayoutMemberBinding {
public:
    template <typename T>
    static bool bind(T*& member, Object* node, const char* sourcePath, const char* function, int line) {
        T* bound = dynamic_cast<T*>(node);
        if (!bound) {
            safeRelease(member);
            logFailure(sourcePath, function, line);
            return false;
        }
        assignRetained(member, bound);
        return true;
    }

    static void logFailure(const char* sourcePath, const char* function, int line) {
        log("%s function:%s line:%d", sourcePath ? sourcePath : "", function ? function : "", line);
    }
};

}  // namespace engine
