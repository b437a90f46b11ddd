/*
 * Compares the registrations before and after a test and fails the test for those it added.
 * OnTestStart takes the snapshot and sets a watch on the director's reset; OnTestEnd removes the
 * watch, compares again and drops what is left. Registrations that existed before the test are not
 * counted.
 */
#include "support/LeftoverCheck.h"

#include <sstream>

#include "engine/scene/Director.h"

namespace testsupport {

namespace {

void report(const ::testing::TestInfo& test, const std::vector<std::string>& left, const char* what) {
    std::ostringstream message;
    message << test.test_suite_name() << "." << test.name() << " left " << left.size() << " " << what
            << ". A node unregisters as it leaves the stage (a layer in onExit); a test ends what it started "
               "(its scenes, timers and observers, and singletons that hold them). Left:";
    for (const std::string& line : left) message << "\n  " << line;
    ADD_FAILURE() << message.str();
}

}  // namespace

void LeftoverCheck::OnTestStart(const ::testing::TestInfo& test) {
    m_start = Registrations::now();
    // The watch sees touch handlers that the reset is about to remove and that OnTestEnd would
    // therefore miss.
    engine::Director::getInstance()->setResetWatch([this, &test] {
        const Registrations left = Registrations::now().touchesOnly();
        const std::vector<std::string> lines = left.addedSince(m_start);
        if (lines.empty()) return;
        // The reset drops them itself.
        report(test, lines, "touch handler(s) registered after every scene had ended (at the director's reset)");
    });
}

void LeftoverCheck::OnTestEnd(const ::testing::TestInfo& test) {
    // The watch refers to this test's TestInfo, so it must not stay set beyond the test.
    engine::Director::getInstance()->setResetWatch(nullptr);
    const Registrations end = Registrations::now();
    const std::vector<std::string> left = end.addedSince(m_start);
    if (left.empty()) return;
    report(test, left, "registration(s) made during the test and still there after its fixture ended");
    end.dropAddedSince(m_start);
}

void LeftoverCheck::install() {
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    ::testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
    // Release returns null when the default printer is no longer in the list; otherwise Append
    // hands its ownership back.
    if (printer) listeners.Append(printer);
    listeners.Append(new LeftoverCheck());
}

}  // namespace testsupport
