#pragma once
// The location half of the shake-to-match feature: registers the device's position with the
// server ("shaking/entry") and asks for the players registered near it ("shaking/nearby"),
// each turned into a player row joined with the unit master row of the player's leader unit.
// After every nearby reply the login cookie is emptied: the next request logs in afresh.
#include "engine/base/Dictionary.h"
#include "services/ControllerBase.h"

class GeoSearchController : public ControllerBase {
public:
    enum Kind { kNearby = 0, kEntry = 1 };
    static constexpr const char* kTagPrefix = "GeoSearchConmplete";

    static GeoSearchController* create();

    // {"latitude", "longitude"} texts from params. True when the request is on its way; the result
    // {"request": "geosearch-entry", "data-type": "dictionary", "data": ...} reaches the target.
    virtual bool entry(engine::Object* target, engine::SEL_CallFuncO operation, engine::Dictionary* params);
    // The result {"request": "geosearch-nearby", "data-type": "array", "data": the player rows}.
    virtual bool nearby(engine::Object* target, engine::SEL_CallFuncO operation);

    // The session's answer to a request of this controller (result "OK" only).
    void onCompleted(engine::Object* answer);
    // Back to a new shake-to-match screen: the search starts over.
    void sendErrDlgScene(int tag) override;

    // The player row of one element of a nearby reply.
    static engine::Dictionary* makePlayerRow(engine::Dictionary* element);

private:
    bool send(engine::Object* target, engine::SEL_CallFuncO operation, Kind kind, engine::Dictionary* params);
};
