// The host program's main job, run as the run command runs it.
#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"

TEST(HostProgram, RunsTheStartUpChainToState2AndSumsItUp) {
    int exitCode = -1;
    std::string out = testsupport::runCommand(testsupport::binaryDir() + "/platform/host/vosk_host 2>&1", &exitCode);
    EXPECT_EQ(0, exitCode) << out;
    size_t at = 0;
    for (const char* step :
         {"state 0  login under way", "-> /session/login", "-> download/check database-master.zip",
          "-> download/check database-user.zip", "HEAD database-master.zip?", "] 100%",
          "state 1  master data loaded", "state 2  all packages present",
          "summary", "packages  4 downloaded and unpacked", "database  open (2 schemas attached)",
          "bound     ", "state     2"}) {
        size_t found = out.find(step, at);
        ASSERT_NE(std::string::npos, found) << "missing, in order: " << step << "\n" << out;
        at = found;
    }
    // The server's trace and the state lines come from different threads, so the tutorial check
    // is only required to follow the user-database check.
    size_t userCheck = out.find("-> download/check database-user.zip");
    EXPECT_NE(std::string::npos, out.find("-> download/check resources-tuto.zip", userCheck)) << out;
    EXPECT_EQ(std::string::npos, out.find("state 3")) << out;
}
