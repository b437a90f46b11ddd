// Each road of the host program finds every file and sprite frame it asks for: the screens'
// sheets and pictures, the loading animation, the fonts, the battle's content.
#include <gtest/gtest.h>

#include <string>

#include "host/HostOutput.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

using testsupport::ProgramRun;

TEST(HostFiles, EveryRoadFindsEachFileAndFrameItAsksFor) {
    for (const char* road : {"", "--returning", "--tutorial", "--quest", "--quest --lose"}) {
        SCOPED_TRACE(std::string("road '") + road + "'");
        const ProgramRun run = ProgramRun::shell(hostoutput::host() + " " + road);
        EXPECT_EQ(0, run.exitCode) << run.err;
        for (const std::string& line : testsupport::linesOf(run.err)) {
            const bool missing = line.rfind("vosk_host: no ", 0) == 0 || line.find(": cannot read ") != std::string::npos ||
                                 line.find("' not found") != std::string::npos;
            if (missing) ADD_FAILURE() << line;
        }
    }
}
