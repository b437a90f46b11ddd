#pragma once
// An in-memory list of helper candidates, each row enriched with its unit's cost, rarity and
// race from the unit master when read. Not a singleton: its holder creates and releases it.
#include "model/Model.h"

namespace engine {
class Array;
}
class ModelContainer;

class HelperListModel : public Model {
public:
    HelperListModel();
    ~HelperListModel() override;

    void setList(engine::Array* rows) override;
    // The list with the master values merged in; null when it is empty.
    engine::Array* getList() override;
};
