#pragma once
// The harvest of one village fountain: "fountain/harvest" with the target fountain, what it yields
// mirrored into the fountain's facility row, the materials, mana and gold, and the answer kept
// until the village screen has shown it.
#include <string>

#include "controller/RequestController.h"

class Fountain;
class Material;
class Village;

class FountainController : public RequestController {
public:
    static constexpr const char* kNotification = "FountainNotification";
    static constexpr const char* kTagPrefix = "FountainComplete";

    FountainController();
    ~FountainController() override;

    virtual std::string getTargetFountainId() const;
    virtual void setTargetFountainId(std::string id);

    bool harvest(engine::Object* target, engine::SEL_CallFuncO selector);
    // The last harvest's data, no reference of the caller's; null when none is kept.
    engine::Dictionary* getCacheHarvestData() const { return m_harvest; }
    void cleanCacheHarvestData();

    void onCompleted(engine::Object* answer);

private:
    engine::Dictionary* m_harvest = nullptr;
    std::string m_targetFountainId;
    Fountain* m_fountain;
    Village* m_village;
    Material* m_material;
};
