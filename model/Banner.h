#pragma once
// The home screen carousel's banners (m_banner).
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
}

class Banner : public StorageModel {
    VOSK_MODEL_ACCESSOR(Banner)

public:
    static const int kMaxBanners = 7;

    Banner();
    ~Banner() override;

    // The banners valid now for this device, in sort order, at most seven.
    engine::Array* getBannerInfo();
};
