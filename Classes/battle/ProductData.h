#pragma once
// One level of a side's energy production table.

#include "engine/base/Object.h"

namespace voskbattle {

class ProductData : public engine::Object {
public:
    static ProductData* create();
    ~ProductData() override;
    virtual bool init();

    int cost = 0;
    float recovery_per_sec = 0;
    int capacity = 0;
};

}  // namespace voskbattle
