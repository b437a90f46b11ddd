#include <gtest/gtest.h>

#include <map>
#include <string>

#include "services/AppCacheData.h"
#include "support/TestSupport.h"

using testsupport::localMoment;
using testsupport::ScopedClock;

namespace {
using Hashes = std::map<std::string, std::string>;

class AppCacheDataTest : public ::testing::Test {
protected:
    void SetUp() override { AppCacheData::GetInstance()->clear(); }
    void TearDown() override { AppCacheData::GetInstance()->clear(); }
};
}  // namespace

TEST_F(AppCacheDataTest, EmptyBeforeAnySet) {
    ScopedClock clock(localMoment(2020, 1, 1, 0, 0, 0));
    EXPECT_TRUE(AppCacheData::GetInstance()->getDownloadHashs().empty());
    EXPECT_EQ(AppCacheData::GetInstance(), AppCacheData::GetInstance());
}

TEST_F(AppCacheDataTest, MirrorExpiresAfterOneHour) {
    ScopedClock clock(localMoment(2020, 12, 31, 23, 30, 0));  // the hour crosses a year
    AppCacheData* cache = AppCacheData::GetInstance();
    const Hashes hashes = {{"database-master.zip", "abc"}, {"database-user.zip", "def"}};
    cache->setDownloadHashs(hashes);
    clock.advance(3600);
    EXPECT_EQ(cache->getDownloadHashs(), hashes);
    clock.advance(1);
    EXPECT_TRUE(cache->getDownloadHashs().empty());
    clock.advance(-3601);  // emptied for good, not just hidden
    EXPECT_TRUE(cache->getDownloadHashs().empty());
}

TEST_F(AppCacheDataTest, SettingAgainRestartsTheHourAndCleanEmpties) {
    ScopedClock clock(localMoment(2020, 5, 1, 10, 0, 0));
    AppCacheData* cache = AppCacheData::GetInstance();
    cache->setDownloadHashs({{"a.zip", "1"}});
    clock.advance(3000);
    cache->setDownloadHashs({{"a.zip", "2"}});
    clock.advance(3000);
    EXPECT_EQ(cache->getDownloadHashs(), (Hashes{{"a.zip", "2"}}));
    Hashes copy = cache->getDownloadHashs();
    copy["b.zip"] = "x";
    EXPECT_EQ(cache->getDownloadHashs().size(), 1u);
    cache->cleanDownloadHash();
    EXPECT_TRUE(cache->getDownloadHashs().empty());
}
