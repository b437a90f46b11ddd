#pragma once
// Resource clean-up: asks the server which downloaded resource files this device should drop
// ("resource/delete_list") and deletes each listed entry {"path", "filename", "file_type"} through
// the confined deletion of the game utilities, which refuses anything outside the resource folder.
// The requester then hears {"request": "resource-delete", "data-type": "array", "data": the list}.
#include "engine/base/Dictionary.h"
#include "services/ControllerBase.h"

class ResourceController : public ControllerBase {
public:
    static constexpr int kDeleteList = 0;
    static constexpr const char* kFunc = "resource/delete_list";
    static constexpr const char* kNotificationName = "ResourceNotification";
    static constexpr const char* kTagPrefix = "ResourceComplete";

    ResourceController() = default;
    ~ResourceController() override = default;

    // True when the request is on its way.
    bool load(engine::Object* target, engine::SEL_CallFuncO callback) override;
    // The session's answer (result "OK" only).
    void onCompleted(engine::Object* answer);

    // Deletes what one entry of the list names; false when the entry is refused as malformed
    // (a kind other than 0, a folder, or 1, a file).
    static bool deleteEntry(engine::Dictionary* entry);
};
