#pragma once
// One layout kept in memory with its loaders and target size, to build it many times (list
// cells). Not reference-counted: owned by whoever made it (cells keep theirs in a static).
#include <memory>

#include "UI/LoaderInfo.h"
#include "engine/base/Geometry.h"

namespace engine {
class Data;
class LayoutNodeLoaderLibrary;
class Node;
}  // namespace engine

namespace N_UI {

class Reader {
public:
    // Size rule with the record's bars.
    explicit Reader(const LoaderInfo& info);
    // The window size.
    explicit Reader(const LoaderInfo2& info);
    // Size rule with the record's bars when fitSize is set, else the window size.
    explicit Reader(const LoaderInfo3& info);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // A new tree (autoreleased); null when no bytes are kept or they do not read.
    engine::Node* read() const;

    const engine::Size& getSize() const { return *m_size; }
    bool hasBytes() const { return m_data != nullptr; }

private:
    void setUp(int32_t count, const char* const* names, const LoadFunc* loaders);

    engine::LayoutNodeLoaderLibrary* m_library = nullptr;
    engine::Data* m_data = nullptr;
    std::unique_ptr<engine::Size> m_size;
};

}  // namespace N_UI
