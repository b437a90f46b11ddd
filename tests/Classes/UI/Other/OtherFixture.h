#pragma once
// The stage of the friend and other-menu screen tests: the screen stage with a few unit kinds and
// titles, the host scene entered on the unit tab (which sends nothing) with the screen under test
// pushed.
#include "support/ScreenFixture.h"

namespace othertest {

class OtherFixture : public testsupport::ScreenFixture {
protected:
    void SetUp() override;
    void dropModels() override;
};

using testsupport::labelText;

}  // namespace othertest
