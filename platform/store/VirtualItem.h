/*
 * Holds three texts fixed at construction; no setter exists, so the references the getters return
 * stay good for as long as the item lives.
 */
#pragma once
// Anything the store knows by an item id.
#include <string>

#include "engine/base/Object.h"

namespace store {

class VirtualItem : public engine::Object {
public:
    // Taken by value and moved, so temporaries are not copied.
    VirtualItem(std::string name, std::string description, std::string itemId)
        : m_name(std::move(name)), m_description(std::move(description)), m_itemId(std::move(itemId)) {}
    const std::string& getName() const { return m_name; }
    const std::string& getDescription() const { return m_description; }
    const std::string& getItemId() const { return m_itemId; }

private:
    std::string m_name;
    std::string m_description;
    std::string m_itemId;
};

}  // namespace store
