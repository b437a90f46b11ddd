/*
 * Compares boxed values through one template: both objects must be of the same class and their
 * values equal under ==.
 */
#include "engine/base/Value.h"

namespace engine {

template <typename T>
static bool sameValue(const T* self, const Object* other) {
    // A null other casts to null and compares unequal.
    auto* o = dynamic_cast<const T*>(other);
    return o && o->getValue() == self->getValue();
}

bool Integer::isEqual(const Object* other) const { return sameValue(this, other); }
bool Float::isEqual(const Object* other) const { return sameValue(this, other); }
bool Double::isEqual(const Object* other) const { return sameValue(this, other); }
bool Bool::isEqual(const Object* other) const { return sameValue(this, other); }

}  // namespace engine
