#pragma once
// The other menu's banner list (m_information_banner).
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
}

class InformationBanner : public StorageModel {
    VOSK_MODEL_ACCESSOR(InformationBanner)

public:
    InformationBanner();
    ~InformationBanner() override;

    // The banners valid now for this device, in sort order.
    engine::Array* getBannerList();
};
