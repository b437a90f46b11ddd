/*
 * Searches the host program's captured output as plain text, keeping no state between calls;
 * requests are recognised by the "-> " before their function name.
 */
#include "host/HostOutput.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/ProgramRun.h"
#include "support/TestSupport.h"

namespace hostoutput {

std::string host() { return testsupport::builtPath("host/vosk_host"); }

void expectInOrder(const std::string& out, const std::vector<std::string>& steps) {
    size_t at = 0;
    for (const std::string& step : steps) {
        size_t found = out.find(step, at);
        // A fatal assertion returns from this function only, so the calling test goes on.
        ASSERT_NE(std::string::npos, found) << "missing, in order: " << step << "\n" << out;
        // Searching resumes after the match, so a text listed twice must be printed twice.
        at = found + step.size();
    }
}

std::vector<std::string> requestsBetween(const std::string& out, const std::string& from, const std::string& to) {
    std::vector<std::string> funcs;
    const size_t begin = out.find(from), end = out.find(to, begin == std::string::npos ? 0 : begin);
    // A missing bound gives one descriptive entry, not an empty list that would look like no
    // requests.
    if (begin == std::string::npos || end == std::string::npos) return {"(no " + from + " ... " + to + ")"};
    for (const std::string& line : testsupport::linesOf(out.substr(begin + from.size(), end - begin - from.size()))) {
        const size_t at = line.find("-> ");
        if (at == std::string::npos) continue;
        // "  -> download/check database-user.zip" yields "download/check".
        std::istringstream words(line.substr(at + 3));
        std::string func;
        words >> func;
        funcs.push_back(func);
    }
    return funcs;
}

std::string requestLine(const std::string& out, const std::string& func) {
    for (const std::string& line : testsupport::linesOf(out)) {
        // The closing space keeps "quest" from matching "-> questmap".
        const size_t at = line.find("-> " + func + " ");
        if (at != std::string::npos) return line.substr(at);
    }
    return "";
}

}  // namespace hostoutput
