#pragma once
// The tutorial's unit result after battle 3. Least form: it keeps the stage record and the stage
// number handed on by the player result; the unit counts come with its own issue.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"

namespace engine {
class Dictionary;
}

namespace N_UI {

class TutoUnitExpLayer : public AnimDataLayer {
public:
    static TutoUnitExpLayer* create();
    ~TutoUnitExpLayer() override;

    void load(engine::Dictionary* record, const LoaderInfo2* info) override;
    using DataObject::load;
    void initialize(int stage) override { m_stage = stage; }
    int getStage() const { return m_stage; }
    engine::Dictionary* stageRecord() const { return m_record; }

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

private:
    engine::Dictionary* m_record = nullptr;
    int m_stage = 0;
};

class TutoUnitExpLayerLoader : public LayerLoaderOf<TutoUnitExpLayerLoader, TutoUnitExpLayer> {};

}  // namespace N_UI
