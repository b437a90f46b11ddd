#pragma once
// Named notifications delivered synchronously to (target, selector) observers. Main thread only.
//
// Rules:
// - An observer registered with an object fires only for posts carrying that same object; one
//   registered with null fires for every post of its name (with or without an object).
// - A second registration of the same (target, name) is ignored, whatever its selector or object.
// - Observers may add and remove observers (themselves included) while a post runs: a removed
//   observer that has not run yet does not run; one added during the post waits for the next post.
// - Targets are not retained: a target must remove its observations before it dies.
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Selector.h"

namespace engine {

class NotificationCenter : public Object {
public:
    static NotificationCenter* getInstance();
    // Drops the shared centre and every observation in it (tests).
    static void destroyInstance();

    void addObserver(Object* target, SEL_CallFuncO selector, const std::string& name, Object* object);
    void removeObserver(Object* target, const std::string& name);
    // Returns how many observations were removed.
    int removeAllObservers(Object* target);

    void postNotification(const std::string& name);
    // The selector receives the posted object.
    void postNotification(const std::string& name, Object* object);

    size_t observerCount() const { return m_observers.size(); }
    bool hasObserver(Object* target, const std::string& name) const;
    // A live observation (leak checks). The target may be gone: type is its class as registered.
    struct Observation {
        const Object* target;
        const std::type_info* type;
        SEL_CallFuncO selector;
        std::string name;
    };
    std::vector<Observation> observations() const;

private:
    struct Observer {
        Object* target;
        SEL_CallFuncO selector;
        std::string name;
        Object* object;
        const std::type_info* type;
        bool removed = false;
    };

    NotificationCenter() = default;
    ~NotificationCenter() override = default;

    std::vector<std::shared_ptr<Observer>> m_observers;
};

}  // namespace engine
