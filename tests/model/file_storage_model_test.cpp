/*
 * Tests FileStorageModel, which keeps rows and properties in memory and stores them in a file
 * under the model directory. load names the file and has to come first, since later changes are
 * saved under that name. removeAll empties the memory, so the next load reads the file again.
 * Absent and unreadable files give empty results instead of null.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"
#include "engine/base/String.h"
#include "model/FileStorageModel.h"
#include "services/PlistDictionaryFile.h"
#include "support/TestSupport.h"

using engine::Array;
using engine::Dictionary;
using engine::String;
using testsupport::text;

namespace {

Dictionary* item(const char* id) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create(id), "id");
    return d;
}

class FileModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        // The path is joined without a separator, so dir.path() has to end in one.
        std::filesystem::create_directories(dir.path() + "model");
    }
    void TearDown() override {
        // The file helper is a singleton that holds this test's path; dropping it keeps the path
        // from reaching the next test.
        engine::FileUtils::destroyInstance();
        engine::AutoreleasePool::current()->drain();
    }
    testsupport::TempDir dir;
};

}  // namespace

TEST_F(FileModelTest, SavedModelReadsBackAfterRemoveAllAndLoad) {
    FileStorageModel m;
    EXPECT_EQ(m.load("x", "", "")->count(), 0u) << "no file yet";
    m.setProperty("owner", String::create("O'Neil 日本"));
    Array* list = Array::create();
    list->addObject(item("1"));
    list->addObject(item("2"));
    // Writes the file together with the property set before it; the name x comes from the load
    // call above.
    m.setList(list);
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "model/x"));

    m.removeAll();
    EXPECT_FALSE(m.isExist());
    Array* back = m.load("x", "ignored", "ignored");
    ASSERT_EQ(back->count(), 2u);
    EXPECT_EQ(text(back->objectAtIndex(1), "id"), "2");
    EXPECT_EQ(text(m.getProperties(), "owner"), "O'Neil 日本");
    EXPECT_EQ(m.count(), 2u);

    // A loaded model with properties and rows is not read again.
    m.addItem(item("3"));
    EXPECT_EQ(m.load("x", "", "")->count(), 3u);

    // Through a Model pointer the file-backed list answers as well.
    Model* base = &m;
    EXPECT_EQ(text(base->getItem(2), "id"), "3");
    base->removeItem(2);
    EXPECT_EQ(m.count(), 2u);
    EXPECT_EQ(base->getItem(5), nullptr);
}

TEST_F(FileModelTest, ListRemovals) {
    FileStorageModel m;
    m.load("y", "", "");
    Array* list = Array::create();
    for (const char* id : {"1", "2", "1", "3"}) list->addObject(item(id));
    m.addItems(list);
    // Leaves 2, 1, 3. Positions 0 and 2 picked below are therefore 2 and 3, and the second 1 is
    // what remains.
    m.removeItem("id", "1");
    EXPECT_EQ(m.count(), 3u) << "the first match only";
    EXPECT_EQ(text(m.getItem(0), "id"), "2");
    Array* two = Array::create();
    two->addObject(m.getList()->objectAtIndex(0));
    two->addObject(m.getList()->objectAtIndex(2));
    m.removeItems(two);
    ASSERT_EQ(m.count(), 1u);
    EXPECT_EQ(text(m.getItem(0), "id"), "1");
    // The argument comes from the model itself, so the removal must not skip entries if that list
    // shrinks on the way.
    m.removeItems(m.getList());
    EXPECT_EQ(m.count(), 0u);
}

TEST_F(FileModelTest, MissingOrBrokenFilesGiveEmptyModels) {
    testsupport::writeFile(dir.path() + "model/broken", "not a property list <<<");
    FileStorageModel m;
    EXPECT_EQ(m.load("broken", "", "")->count(), 0u);
    EXPECT_EQ(m.getProperties()->count(), 0u);
    Dictionary* none = _load_ccdictionary("model/none");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->count(), 0u);
    EXPECT_FALSE(_save_ccdictionary(nullptr, "model/z"));
}
