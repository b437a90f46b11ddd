/*
 * Builds autoreleased records that own an animation's bytes and hold a reference to its image
 * list, given back on destruction.
 */
#include "lib/SSManagedImageData.h"

#include "lib/SSImageList.h"

SSManagedImageData* SSManagedImageData::create(std::unique_ptr<SSData> data, SSImageList* images) {
    SSManagedImageData* record = new SSManagedImageData();
    record->m_data = std::move(data);
    engine::assignRetained(record->m_images, images);
    record->autorelease();
    return record;
}

SSManagedImageData::~SSManagedImageData() { engine::safeRelease(m_images); }
