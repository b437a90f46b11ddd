#pragma once
// The unit book, u_collection: one row per unit kind the player has ever owned, with the highest
// level reached, the unlocked abilities, the loved flag and the new-entry flag.
// Joined reads name the key u_collection.unit_id; they follow u_unitbox.unit_id as a number.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
}

class Collection : public StorageModel {
    VOSK_MODEL_ACCESSOR(Collection)
public:
    Collection();
    ~Collection() override;

    void setList(engine::Array* entries) override;
    ModelContainer* getList() override;
    // The display row: the entry with the values of one owned unit of the kind (the one with the
    // lowest unit_uid, empty when none is owned) and the master texts.
    void mergeSql(const std::string& prefix, std::string& sql) override;

    // loved_flg of the kind; 0 when it has no entry.
    int getLovedFlg(std::string unitId);
    // Rewrites loved_flg of the kind's entry; a kind without entry is left alone.
    void setLovedFlg(std::string unitId, std::string flag);
    // Whether the kind's n-th ability is unlocked; false when it has no entry.
    bool hasAbility(std::string unitId, int n);
};
