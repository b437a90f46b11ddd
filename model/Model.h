#pragma once
// Base of every data model: a list (a ModelContainer), a dictionary of properties and one
// selected item. Every live model is registered so that a login can empty them all.
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {
class Array;
class Dictionary;
}
class ModelContainer;

class Model : public engine::Object {
public:
    Model();
    ~Model() override;

    virtual void setSelectedItem(engine::Object* item);
    virtual engine::Object* getSelectedItem();
    // Copies source's entries into target; integers, doubles and booleans become texts.
    virtual engine::Dictionary* mergeDictionary(engine::Dictionary* target, engine::Dictionary* source);
    // Orders the dictionaries in place by the text under key, compared byte by byte.
    virtual engine::Array* sort(engine::Array* array, const std::string& key, bool descending);
    virtual void setProperty(const std::string& key, engine::Object* object);
    virtual engine::Object* getProperty(const std::string& key);
    virtual void removeProperty(const std::string& key);
    // The dictionary itself becomes the properties; the previous one is emptied.
    virtual void setProperties(engine::Dictionary* properties);
    virtual engine::Dictionary* getProperties();
    virtual bool isExist();
    virtual unsigned int count();
    // An empty array changes nothing; otherwise the list's rows are replaced.
    virtual void setList(engine::Array* array);
    virtual engine::Array* getList();
    virtual bool cotainItem(engine::Object* object);
    virtual engine::Dictionary* getItem(int index);
    virtual engine::Dictionary* getItem(const std::string& key, const std::string& value);
    virtual void addItem(engine::Dictionary* item);
    virtual void addItems(engine::Array* items);
    virtual void removeItem(const std::string& key, const std::string& value);
    virtual void removeItem(int index);
    virtual void removeItem(engine::Dictionary* item);
    virtual void removeItems(engine::Array* items);
    // Empties the list and the properties.
    virtual void removeAll();

    // Callers holding only a Model call these; only a concrete class's accessor releases it.
    void destroyInstance() {}
    void deleteInstance() {}

    // Empties every live model (user tables lose their rows, master tables are untouched).
    static void clean();
    // Every live model, in order of construction.
    static const std::vector<Model*>& pool();

protected:
    ModelContainer* m_list;
    engine::Dictionary* m_properties;
    engine::Object* m_selectedItem = nullptr;
};
