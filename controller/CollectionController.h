#pragma once
// The unit book's controller: "collection" answered from the stored collection when there is
// one, the server's list mirrored into it, single entries, the book's selected entry, and the
// masking of master units the player has not collected. Holds the collection model.
#include "controller/RequestController.h"

class Collection;

class CollectionController : public RequestController {
public:
    static constexpr const char* kNotification = "uGetCollectionNotification";

    CollectionController();
    ~CollectionController() override;

    // Empties the collection, then asks the server for it.
    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    void save() override;
    void reset() override;
    void setSelectedItem(engine::Object* item) override;
    engine::Object* getSelectedItem() override;
    using ControllerBase::getSelectedItem;
    using ControllerBase::setSelectedItem;

    bool getCollectionList(engine::Object* target, engine::SEL_CallFuncO selector);
    engine::Dictionary* getCollectionItem(int index);
    // Units (master rows) not in received["data"] become "unit_id" "99999" with zeroed stats;
    // every unit's "level" takes its own unit id. Returns {"data": units}.
    engine::Dictionary* mergeCollection(engine::Dictionary* received, engine::Array* units);

    void onCompleted(engine::Object* answer);
    // Back to the home screen.
    void sendErrDlgScene(int tag) override;

private:
    Collection* m_collection;
};
