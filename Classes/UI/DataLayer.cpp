#include "UI/DataLayer.h"

#include "UI/BaseScene.h"

namespace N_UI {

void DataLayer::enterTransStarted() { enterTransFinished(); }

void DataLayer::exitTransStarted() { exitTransFinished(); }

void DataLayer::enterTransFinished() {
    if (BaseScene* host = BaseScene::get()) host->finishEnterTrans();
}

void DataLayer::exitTransFinished() {
    if (BaseScene* host = BaseScene::get()) host->finishExitTrans();
}

}  // namespace N_UI
