#pragma once
// Fails the test that leaves something registered behind it with the touch dispatcher, the
// scheduler or the notification centre (each one keeps its object alive and would be called in a
// later test: a modal layer left registered swallows the next test's taps), naming each leftover,
// and then drops them, so that the failure stays with the test that caused it. Installed by the
// test binaries' main after the result printer: gtest ends a test's listeners in reverse order, so
// the check's failure is the test's before the printer writes the test's result line.
#include <gtest/gtest.h>

#include "support/Registrations.h"

namespace testsupport {

class LeftoverCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

    // Appends the check to the listeners, after the result printer (which it moves to the end if
    // another listener came after it), so that the test's result line and the summary count the
    // check's failure.
    static void install();

private:
    Registrations m_start;
};

}  // namespace testsupport
