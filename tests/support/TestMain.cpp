// The test binaries' main: gtest's own, with the leftover check installed.
#include <gtest/gtest.h>

#include "support/LeftoverCheck.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::LeftoverCheck::install();
    return RUN_ALL_TESTS();
}
