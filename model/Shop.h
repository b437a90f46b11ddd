#pragma once
// The magic-stone products the shop offers. The list lives in memory only.
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
}

class Shop : public StorageModel {
    VOSK_MODEL_ACCESSOR(Shop)
public:
    Shop();
    ~Shop() override;

    // The product rows of a shop answer; an empty array leaves the list as it is.
    void setList(engine::Array* products) override;
    // Empty while no answer offered anything; otherwise the products of m_product current now for
    // this device type (the list keeps its rows when none is current).
    ModelContainer* getList() override;
};
