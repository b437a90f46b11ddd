#pragma once
// The application's stage: fresh singletons, the headless Java side at its defaults, the director
// reset, and the stand-in server answering the login with a package list (packages A, B, C and
// the master database, in that order).
#include <string>

#include "support/ServerTest.h"

namespace apptest {

class AppTest : public testsupport::ServerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Logs in (no further step of the chain) so that the session knows the answer's packages.
    void loginOnly();
    // A zip archive under the writable directory's "tmpdir/" (the downloaded packages' place).
    std::string writePackageArchive(const std::string& name, const std::string& entry, const std::string& bytes);
    std::string writable() const { return m_dir.path(); }
    static void dropSingletons();
};

}  // namespace apptest
