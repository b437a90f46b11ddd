#pragma once
// Hands the back and menu keys to delegates. Every registered delegate receives each key, in the
// order of registration (the earliest first): the handlers guard themselves (loading, dialogs,
// transitions), so no delegate may take a key away from another. Changes made during a dispatch
// take effect after it, except that a delegate removed during it gets nothing more.
#include <cstddef>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class KeypadDelegate;

class KeypadDispatcher : public Object {
public:
    enum Key { kBack = 1, kMenu = 2 };

    ~KeypadDispatcher() override;
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(KeypadDelegate* delegate) const;
    // False when nobody listened.
    bool dispatchKeypadMSG(Key key);
    size_t delegateCount() const;

private:
    struct Entry {
        KeypadDelegate* delegate;
        Object* object;
        bool removed;
    };
    void flush();
    std::vector<Entry> m_entries;
    std::vector<Entry> m_pending;
    int m_locked = 0;
};

}  // namespace engine
