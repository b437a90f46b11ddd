#pragma once
// The reference-counted accessor every model class offers through VOSK_MODEL_ACCESSOR:
//   exec(0) take a reference, creating the instance when there is none;
//   exec(1) give one back, destroying the instance when the count reaches exactly 0;
//   exec(2) take a reference only when an instance exists;
//   exec(3) destroy the instance whatever the count, which becomes 0.
// Any other code does nothing. Each returns the instance afterwards (null when there is none).
// The count is not clamped: releasing more than was taken drives it below zero.

template <class T>
class ModelAccessor {
public:
    static T* exec(int op) {
        T*& instance = instanceSlot();
        int& reference = referenceSlot();
        switch (op) {
        case 0:
            ++reference;
            if (!instance) instance = new T();
            break;
        case 1:
            --reference;
            if (reference == 0) destroy(instance);
            break;
        case 2:
            if (instance) ++reference;
            break;
        case 3:
            reference = 0;
            destroy(instance);
            break;
        default:
            break;
        }
        return instance;
    }

    static int referenceCount() { return referenceSlot(); }
    static T* peek() { return instanceSlot(); }

private:
    static void destroy(T*& instance) {
        // The accessor owns the instance outright: destroyed directly, not through a release.
        delete instance;
        instance = nullptr;
    }
    static T*& instanceSlot() {
        static T* instance = nullptr;
        return instance;
    }
    static int& referenceSlot() {
        static int reference = 0;
        return reference;
    }
};

// Declares exec, getInstance and destroyInstance in a model class.
#define VOSK_MODEL_ACCESSOR(Class)                                                  \
public:                                                                             \
    static Class* exec(int op) { return ::ModelAccessor<Class>::exec(op); }       \
    static Class* getInstance() { return exec(0); }                                 \
    static Class* destroyInstance() { return exec(1); }

// Adds deleteInstance (exec(3)) for the classes whose owners need it.
#define VOSK_MODEL_DELETE_INSTANCE(Class) \
public:                                   \
    static Class* deleteInstance() { return exec(3); }
