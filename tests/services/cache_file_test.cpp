#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/device/FileUtils.h"
#include "engine/base/String.h"
#include "services/CacheFile.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {
class CacheFileTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::getInstance()->setWritablePath(m_dir.path()); }
    void TearDown() override {
        FileUtils::destroyInstance();
        AutoreleasePool::current()->drain();
    }
    testsupport::TempDir m_dir;
};
}  // namespace

TEST_F(CacheFileTest, MissingOrBrokenFileGivesAnEmptyDictionary) {
    testsupport::writeFile(m_dir.path() + "broken.dat", "not a property list");
    for (const char* name : {"voskdhd.dat", "broken.dat", ""}) {
        Dictionary* d = _load_ccdictionary_new(name);
        ASSERT_NE(d, nullptr) << name;
        EXPECT_EQ(d->count(), 0u);
        EXPECT_EQ(d->retainCount(), 1u);
        d->release();
    }
    Dictionary* d = _load_ccdictionary_new(nullptr);
    ASSERT_NE(d, nullptr);
    d->release();
}

TEST_F(CacheFileTest, ReadsTheHashListFromTheWritableDirectory) {
    auto* hashes = Dictionary::create();
    hashes->setObject(String::create("0123abcd"), "database-master.zip");
    hashes->setObject(String::create("ffee"), "database-user.zip");
    ASSERT_TRUE(FileUtils::getInstance()->writeToFile(hashes, m_dir.path() + "voskdhd.dat"));
    AutoreleasePool::current()->drain();
    Dictionary* d = _load_ccdictionary_new("voskdhd.dat");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->count(), 2u);
    EXPECT_EQ(d->valueForKey("database-master.zip")->str(), "0123abcd");
    AutoreleasePool::current()->drain();  // the caller's reference outlives the frame
    EXPECT_EQ(d->retainCount(), 1u);
    EXPECT_EQ(d->valueForKey("database-user.zip")->str(), "ffee");
    d->release();
}
