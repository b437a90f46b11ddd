#pragma once
// Nodes a layout hands to a screen by member name, kept (retained) for the screen's life: the
// screen names the members it takes once, and reads them back by name.
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Node.h"

namespace N_UI {

class BoundMembers {
public:
    BoundMembers() = default;
    BoundMembers(const BoundMembers&) = delete;
    BoundMembers& operator=(const BoundMembers&) = delete;
    ~BoundMembers() {
        for (auto& m : m_nodes) m.second->release();
    }

    // True when name is one of names; its node is kept when it binds (the binding logs a
    // refused node with the caller's source, function and line).
    template <std::size_t N>
    bool assign(const char* const (&names)[N], const char* name, engine::Node* node, const char* source,
                const char* function, int line) {
        for (const char* m : names) {
            if (std::strcmp(name, m) != 0) continue;
            engine::Node* bound = nullptr;
            if (engine::LayoutMemberBinding::bind(bound, node, source, function, line) && bound)
                m_nodes.emplace_back(name, bound);
            return true;
        }
        return false;
    }

    engine::Node* get(const std::string& name) const {
        for (const auto& m : m_nodes)
            if (m.first == name) return m.second;
        return nullptr;
    }

private:
    std::vector<std::pair<std::string, engine::Node*>> m_nodes;  // retained
};

}  // namespace N_UI
