#pragma once
// The battle navigator's comments (m_battle_navi): the comments of a stage, spoken at its start
// in id order, and the comments of fixed battle events, asked for by id.
#include "model/MasterContainer.h"
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine
class BattleNaviContainer;

class BattleNavi : public StorageModel {
    VOSK_MODEL_ACCESSOR(BattleNavi)

public:
    BattleNavi();
    ~BattleNavi() override;

    // The list as a master container; null when it is not one.
    MasterContainer* getList() override;
    // The row at index in id order; null past the end.
    engine::Dictionary* getItem(int index) override;
    using StorageModel::getItem;
    engine::Dictionary* getItemWithId(int id);
    BattleNaviContainer* parseData(engine::Dictionary* row);
    BattleNaviContainer* getData(int id);
    // The records of the stage in id order; null when the stage has none.
    engine::Array* getListWithStageId(int stageId);
};
