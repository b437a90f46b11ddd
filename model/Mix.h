#pragma once
// Evolution: answers from m_unit_evo_materials and m_unit, and shapes lists of unit rows for the
// evolution screens. Owns no table; the selected item carries the unit being evolved.
// A split is {"inUsing": units in a deck, "notInUsing": the others}.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
}

class Mix : public StorageModel {
    VOSK_MODEL_ACCESSOR(Mix)
public:
    Mix();
    ~Mix() override;

    // Runs the text as a complete statement; autoreleased rows.
    engine::Array* query(const std::string& sql) override;
    using StorageModel::query;

    // Evolution rows {evo_unit_id, unit_id_1..5, hp, cost, atk} of a kind; null for an empty id.
    engine::Array* getUnitEvoMaterialMasterData(const std::string& baseUnitId);
    // Rows {unit_id} of the kinds among the units that can evolve; null for null or empty.
    engine::Array* getUnitEvoMaterialMasterData(engine::Array* units);
    // {rarity, race_id} of a kind; null when the kind is unknown.
    engine::Dictionary* getUnitData(const std::string& unitId);
    // Attaches the kind's first evolution row to the unit under "evo".
    void makeEvoCache(engine::Dictionary* unit);
    // Splits the units by is_using, keeping their order.
    engine::Dictionary* getList(engine::Array* units);
    using StorageModel::getList;
    // Marks canEvo on both sides of a split; returns it.
    engine::Dictionary* getToEvoUnitId(engine::Dictionary* split);
    // canEvo "1" for units whose kind is among the evolvable rows, else "0".
    void mergeEvoMasterData(engine::Array* units, engine::Array* evolvable);
    // The in-use units followed by the others (the in-use array is extended); null when empty.
    engine::Array* mergeAll(engine::Dictionary* split);
    // Orders the list with units in decks first, then by key.
    ModelContainer* mergeAllWithSorted(ModelContainer* list, const std::string& key, bool descending);
    // New dictionaries of the list's display rows with the 26 keys the screens read ("0" when absent).
    engine::Array* filter(ModelContainer* list);
};
