#pragma once
// A model kept as one property-list file under "model/" in the writable directory: the
// properties plus one entry, named after the model, holding its list.
#include <string>

#include "model/Model.h"

class FileStorageModel : public Model {
public:
    FileStorageModel();
    ~FileStorageModel() override;

    bool isExist() override;
    unsigned int count() override;
    // The list becomes array (retained), then save().
    void setList(engine::Array* array) override;
    engine::Array* getList() override;
    bool cotainItem(engine::Object* object) override;
    void addItems(engine::Array* items) override;
    // Removes the first dictionary whose text under key equals value.
    void removeItem(const std::string& key, const std::string& value) override;
    void removeItem(engine::Dictionary* item) override;
    void removeItems(engine::Array* items) override;
    void removeAll() override;
    // The file-backed list answers these too (not the empty in-memory list of Model).
    void addItem(engine::Dictionary* item) override;
    engine::Dictionary* getItem(int index) override;
    using Model::getItem;
    void removeItem(int index) override;

    // Reads "model/" + name unless the model already holds properties and rows; key and sortKey
    // are not used. Returns the list.
    virtual engine::Array* load(const std::string& name, const std::string& key, const std::string& sortKey);
    // Only setList saves by itself; other changes are written by an explicit save().
    virtual bool save();
    virtual void reset();

    const std::string& name() const { return m_name; }

protected:
    std::string m_name;
    std::string m_unused;
    engine::Array* m_fileList;
};
