/*
 * Builds autoreleased byte buffers by copying from a pointer or moving from a vector; null bytes
 * give an empty buffer, whatever the size.
 */
#include "engine/base/Data.h"

namespace engine {

Data* Data::create(const unsigned char* bytes, size_t size) {
    auto* d = bytes ? new Data(bytes, size) : new Data();
    d->autorelease();
    return d;
}

Data* Data::create(std::vector<unsigned char> bytes) {
    auto* d = new Data(std::move(bytes));
    d->autorelease();
    return d;
}

}  // namespace engine
