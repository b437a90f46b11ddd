#pragma once
// A cache record of the animation loader: one file's bytes (owned) and its image list (retained).
#include <memory>

#include "engine/base/Object.h"
#include "lib/SSData.h"

class SSImageList;

class SSManagedImageData : public engine::Object {
public:
    ~SSManagedImageData() override;
    // Takes the bytes; retains the list.
    static SSManagedImageData* create(std::unique_ptr<SSData> data, SSImageList* images);

    const SSData* getData() const { return m_data.get(); }
    SSImageList* getImageList() const { return m_images; }

private:
    SSManagedImageData() = default;
    std::unique_ptr<SSData> m_data;
    SSImageList* m_images = nullptr;
};
