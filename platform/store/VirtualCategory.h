/*
 * Couples a name with a list of item ids, both copied in by create() and read-only afterwards; the
 * ids are plain strings, and nothing here checks that they name existing items.
 */
#pragma once
// A named group of item ids.
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace store {

class VirtualCategory : public engine::Object {
public:
    static VirtualCategory* create(const std::string& name, const std::vector<std::string>& itemIds) {
        auto* c = new VirtualCategory();
        c->m_name = name;
        c->m_itemIds = itemIds;
        c->autorelease();
        return c;
    }
    const std::string& getName() const { return m_name; }
    const std::vector<std::string>& getItemIds() const { return m_itemIds; }

private:
    std::string m_name;
    std::vector<std::string> m_itemIds;
};

}  // namespace store
