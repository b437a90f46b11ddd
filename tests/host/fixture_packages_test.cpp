// The packages the host serves carry no clock: two builds serve packages of the same sizes (the
// host prints them), and the archives they hold unpack to the same bytes, the second build with
// the clock libzip reads a day and two seconds on (an archive's time counts in two seconds: two
// builds within the same two seconds would give the same bytes even were the clock stamped in).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WallClockShift.h"
#include "host/FixturePackages.h"
#include "support/TestSupport.h"
#include "support/ZipContents.h"

using testsupport::ZipContents;

TEST(FixturePackages, TwoBuildsServeTheSameSizesAndArchivesThatUnpackAlike) {
    const std::string password = "package password", key = "database key";
    testsupport::TempDir dirs[2];
    std::vector<FixturePackages::Package> builds[2];
    for (int k = 0; k < 2; ++k) {
        std::string error;
        const std::unique_ptr<WallClockShift> later = k == 1 ? std::make_unique<WallClockShift>(24 * 3600 + 2) : nullptr;
        ASSERT_TRUE(FixturePackages::build(dirs[k].path(), password, key, builds[k], error,
                                           FixturePackages::Masters::kTutorial))
            << error;
        if (later) {
            ASSERT_GT(later->reads(), 0) << "the build read no clock that the shift moves";
        }
    }
    ASSERT_EQ(builds[0].size(), builds[1].size());
    for (size_t i = 0; i < builds[0].size(); ++i) {
        const FixturePackages::Package &first = builds[0][i], &second = builds[1][i];
        SCOPED_TRACE(first.name);
        ASSERT_EQ(first.name, second.name);
        EXPECT_EQ(first.bytes.size(), second.bytes.size());
        EXPECT_EQ("", ZipContents::unstamped(first.bytes));
        // A database differs from build to build by its random salt; an archive's bytes are its content.
        if (first.name.rfind("resources-", 0) != 0) continue;
        ZipContents::Entries held[2];
        for (int k = 0; k < 2; ++k) {
            std::string error;
            ASSERT_TRUE(ZipContents::unpack(builds[k][i].bytes, password, held[k], error)) << error;
            ASSERT_EQ(1u, held[k].size());
        }
        EXPECT_EQ(held[0][0].first, held[1][0].first);
        EXPECT_TRUE(held[0][0].second == held[1][0].second) << held[0][0].first << " differs between the builds";
        EXPECT_EQ("", ZipContents::unstamped(held[0][0].second));
    }
}
