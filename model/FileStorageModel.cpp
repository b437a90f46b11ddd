/*
 * Keeps a list of rows in memory and stores it with the model's properties as one dictionary file.
 * load has to come before save or setList, because it sets the name that forms both the file path
 * and the key of the list. After that, edits touch only m_fileList until save puts the list into
 * the properties and writes them out.
 */
#include "model/FileStorageModel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "services/PlistDictionaryFile.h"

using engine::Array;
using engine::Dictionary;
using engine::Object;
using engine::String;

FileStorageModel::FileStorageModel() : m_fileList(new Array()) {}

FileStorageModel::~FileStorageModel() { engine::safeRelease(m_fileList); }

bool FileStorageModel::isExist() { return m_fileList->count() != 0; }

unsigned int FileStorageModel::count() { return m_fileList->count(); }

void FileStorageModel::setList(Array* array) {
    // Null becomes an empty array, so m_fileList stays non-null and the other methods can use it
    // without a test.
    engine::assignRetained(m_fileList, array ? array : Array::create());
    save();
}

Array* FileStorageModel::getList() { return m_fileList; }

bool FileStorageModel::cotainItem(Object* object) { return m_fileList->containsObject(object); }

void FileStorageModel::addItems(Array* items) { m_fileList->addObjectsFromArray(items); }

void FileStorageModel::removeItem(const std::string& key, const std::string& value) {
    for (Object* o : *m_fileList) {
        auto* row = dynamic_cast<Dictionary*>(o);
        auto* text = row ? dynamic_cast<String*>(row->objectForKey(key)) : nullptr;
        if (text && text->str() == value) {
            m_fileList->removeObject(o, true);
            // Leaves the loop at once, since the removal has changed the array being iterated.
            return;
        }
    }
}

void FileStorageModel::removeItem(Dictionary* item) { m_fileList->removeObject(item, true); }

void FileStorageModel::removeItems(Array* items) {
    // Given the model's own list, removeObjectsInArray would walk the array it is shrinking, so
    // that case empties the list directly. Null changes nothing.
    if (!items || items == m_fileList) {
        if (items) m_fileList->removeAllObjects();
        return;
    }
    m_fileList->removeObjectsInArray(items);
}

void FileStorageModel::removeAll() {
    m_fileList->removeAllObjects();
    m_properties->removeAllObjects();
}

void FileStorageModel::addItem(Dictionary* item) { m_fileList->addObject(item); }

Dictionary* FileStorageModel::getItem(int index) {
    if (index < 0) return nullptr;
    return dynamic_cast<Dictionary*>(m_fileList->objectAtIndex(static_cast<unsigned int>(index)));
}

void FileStorageModel::removeItem(int index) {
    if (index < 0 || static_cast<unsigned int>(index) >= m_fileList->count()) return;
    m_fileList->removeObjectAtIndex(static_cast<unsigned int>(index), true);
}

Array* FileStorageModel::load(const std::string& name, const std::string&, const std::string&) {
    m_name = name;
    // Memory counts as loaded only when both parts hold something. With an empty list the file is
    // read again, and properties not yet saved are dropped.
    if (m_properties->count() != 0 && m_fileList->count() != 0) return m_fileList;
    m_properties->removeAllObjects();
    m_fileList->removeAllObjects();
    Dictionary* stored = _load_ccdictionary("model/" + name);
    if (stored->count() == 0) return m_fileList;
    setProperties(stored);
    // If the file has no array under the name, the list stays empty as cleared above.
    if (auto* list = dynamic_cast<Array*>(stored->objectForKey(name)))
        engine::assignRetained(m_fileList, list);
    return m_fileList;
}

bool FileStorageModel::save() {
    // Entered anew at each save, because setList and load can put a different array into
    // m_fileList.
    m_properties->setObject(m_fileList, m_name);
    return _save_ccdictionary(m_properties, "model/" + m_name);
}

// Clears memory only. The file keeps its content until the next save, so a load before that brings
// the old rows back.
void FileStorageModel::reset() { removeAll(); }
