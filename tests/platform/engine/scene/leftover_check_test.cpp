// The check every test binary runs after each test: what a test leaves registered with the touch
// dispatcher, the scheduler or the notification centre fails that test, named, and is dropped.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TouchDispatcher.h"
#include "support/LeftoverCheck.h"
#include "support/ProgramRun.h"

using namespace engine;

namespace {

class ProbeLayer : public Layer {
public:
    static ProbeLayer* create() {
        auto* l = new ProbeLayer();
        l->init();
        l->autorelease();
        return l;
    }
    // Bodies of their own, so that no two are folded into one function.
    void tick(float) { ++ticks; }
    void update(float) override { ++updates; }
    void heard(Object*) { ++heards; }
    int ticks = 0, updates = 0, heards = 0;
};

// A layer that forgets to unregister as it leaves the stage.
class ForgetfulLayer : public ProbeLayer {
public:
    // Hides ProbeLayer::create, which would build a plain ProbeLayer and so never run the onEnter
    // below.
    static ForgetfulLayer* create() {
        auto* l = new ForgetfulLayer();
        l->init();
        l->autorelease();
        return l;
    }
    // Registers on every entry and has no onExit to undo it, so the handler outlives the layer's
    // time on stage.
    void onEnter() override {
        Layer::onEnter();
        Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, -138, true);
    }
};

// Drives a check of its own by hand, start() before the registrations and end() after them, and
// turns the failures it reports into text. The running test can then expect failures without
// failing itself.
class LeftoverCheckTest : public SceneFixture {
protected:
    // The check's verdict on what ran since start(): the failures it reported, one text.
    std::string end() {
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            // While the reporter lives, failures raised on this thread go to results instead of
            // the running test. Its destructor restores the normal reporting, so the inner scope
            // has to close before the texts are used.
            check.OnTestEnd(*info());
        }
        return texts(results);
    }
    // The director's reset reports leftover touch handlers itself, so its failures are caught in
    // the same way as the check's.
    std::string resetDirector() {
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            director()->reset();
        }
        return texts(results);
    }
    // One message after another, each ended by a newline. With no failures the result is the empty
    // string, which is how the tests below state that nothing was reported.
    static std::string texts(const ::testing::TestPartResultArray& results) {
        std::string out;
        for (int i = 0; i < results.size(); ++i) out += std::string(results.GetTestPartResult(i).message()) + "\n";
        return out;
    }
    // gtest has a current test only while one is running, so the pointer is good in a test body
    // but would be null outside it.
    static const ::testing::TestInfo* info() { return ::testing::UnitTest::GetInstance()->current_test_info(); }
    void start() { check.OnTestStart(*info()); }

    // Separate from the check that the binary's main installs, which watches these same tests from
    // outside.
    testsupport::LeftoverCheck check;
};

}  // namespace

// Six registrations are made after start(): two touch handlers, two timers, one per-frame update
// and one observer. The report has to count them all and describe each.
TEST_F(LeftoverCheckTest, NamesEachLeftoverByClassPriorityTargetSelectorAndNotificationThenDropsThem) {
    Scheduler* scheduler = director()->getScheduler();
    TouchDispatcher* touches = director()->getTouchDispatcher();
    NotificationCenter* centre = NotificationCenter::getInstance();
    ProbeLayer* probe = ProbeLayer::create();
    ProbeLayer* other = ProbeLayer::create();
    // The test's own reference keeps probe readable after the check has dropped everything else
    // that holds it.
    probe->retain();
    // Taken after the test's retain and before any registration, so an equal count at the end
    // proves that the references taken in between were given back.
    const unsigned int references = probe->retainCount();
    start();
    touches->addTargetedDelegate(probe, -138, true);
    touches->addStandardDelegate(other, 5);
    probe->schedule(schedule_selector(ProbeLayer::tick), 1.0f);
    // A virtual selector is named by the class that overrides it.
    probe->schedule(schedule_selector(Node::update), 2.0f);
    scheduler->scheduleUpdateForTarget(probe, 3, false);
    centre->addObserver(probe, callfuncO_selector(ProbeLayer::heard), "probe_heard", nullptr);

    const std::string failures = end();
    EXPECT_NE(std::string::npos, failures.find("LeftoverCheckTest.NamesEachLeftover")) << failures;
    EXPECT_NE(std::string::npos, failures.find("left 6 registration(s)")) << failures;
    // Each piece is looked up on its own in the joined text, so neither the order of the report's
    // lines nor what stands between the pieces is fixed here.
    for (const char* line :
         {"touch dispatcher: targeted handler (anonymous namespace)::ProbeLayer ",
          " (in no tree) at priority -138, swallowing touches",
          "touch dispatcher: standard handler (anonymous namespace)::ProbeLayer ",
          "scheduler: timer (anonymous namespace)::ProbeLayer::tick(float) on (anonymous namespace)::ProbeLayer ",
          "scheduler: timer (anonymous namespace)::ProbeLayer::update(float) on ",
          "scheduler: per-frame update of (anonymous namespace)::ProbeLayer ",
          " at priority 3, paused", "notification centre: (anonymous namespace)::ProbeLayer ",
          " observes \"probe_heard\" with (anonymous namespace)::ProbeLayer::heard(engine::Object*)"})
        EXPECT_NE(std::string::npos, failures.find(line)) << line << "\n" << failures;

    // Naming the leftovers is half of the job. From here on the registrations themselves have to
    // be gone, so that they can't reach a later test.
    EXPECT_FALSE(touches->isRegistered(probe));
    EXPECT_FALSE(touches->isRegistered(other));
    EXPECT_FALSE(scheduler->isScheduled(schedule_selector(ProbeLayer::tick), probe));
    EXPECT_FALSE(scheduler->isUpdateScheduled(probe));
    EXPECT_FALSE(centre->hasObserver(probe, "probe_heard"));
    EXPECT_EQ(references, probe->retainCount()) << "the dispatcher and the scheduler let go of it";
    probe->release();
}

// Covers the ways to stay out of the report: registered before start(), registered and undone by
// hand, or undone by the engine as a layer leaves the stage.
TEST_F(LeftoverCheckTest, WhatWasThereAtTheStartAndWhatTheTestUndidAreNoLeftovers) {
    ProbeLayer* kept = ProbeLayer::create();
    ProbeLayer* undone = ProbeLayer::create();
    NotificationCenter* centre = NotificationCenter::getInstance();
    kept->schedule(schedule_selector(ProbeLayer::tick), 1.0f);
    centre->addObserver(kept, callfuncO_selector(ProbeLayer::heard), "probe_kept", nullptr);
    // The baseline is taken here, with kept's timer and observer already in place.
    start();
    undone->schedule(schedule_selector(ProbeLayer::tick), 1.0f);
    centre->addObserver(undone, callfuncO_selector(ProbeLayer::heard), "probe_undone", nullptr);
    undone->unschedule(schedule_selector(ProbeLayer::tick));
    centre->removeAllObservers(undone);
    Scene* scene = runScene();
    ProbeLayer* onStage = ProbeLayer::create();
    onStage->setTouchEnabled(true);
    scene->addChild(onStage);
    // Leaving the scene has to undo the touch registration without a call from the test, or end()
    // would name onStage.
    scene->removeChild(onStage, true);

    EXPECT_EQ("", end()) << "the action manager's update and the test's start state are the engine's";
    // Kept's timer is still there, so the check dropped nothing that belonged to the baseline.
    EXPECT_EQ(director()->getScheduler()->entries().size(), 2u) << "the action manager's update and kept's timer";
    // Kept was registered after the installed check had seen this test start, so for that check it
    // would be a leftover unless removed here.
    centre->removeAllObservers(kept);
    kept->unschedule(schedule_selector(ProbeLayer::tick));
}

TEST_F(LeftoverCheckTest, ATouchHandlerStillRegisteredWhenTheResetHasEndedEveryScene) {
    start();
    Scene* scene = runScene();
    ProbeLayer* polite = ProbeLayer::create();
    polite->setTouchEnabled(true);
    scene->addChild(polite);
    EXPECT_EQ("", resetDirector()) << "a layer on the running scene unregisters as the reset ends it";

    // The reset above ended the first scene, so the second half needs a new one.
    scene = runScene();
    // The scene is already running, so adding the layer calls its onEnter at once and registers
    // the handler.
    scene->addChild(ForgetfulLayer::create());
    const std::string failures = resetDirector();
    EXPECT_NE(std::string::npos, failures.find("left 1 touch handler(s) registered after every scene had ended"))
        << failures;
    EXPECT_NE(std::string::npos,
              failures.find("touch dispatcher: targeted handler (anonymous namespace)::ForgetfulLayer "))
        << failures;
    EXPECT_NE(std::string::npos, failures.find("at priority -138")) << failures;
    // One leftover is reported once: the reset has named and removed the handler, so the check
    // finds nothing more.
    EXPECT_EQ("", end()) << "the reset dropped it";
}

// The check runs before gtest's result printer sees the test end: the test it fails says FAILED on
// its own result line, not OK, and the summary lists it. This binary runs this one test again in a
// child, where it leaves an observer behind (the fixture's reset drops timers and touch handlers),
// with the check installed as every test binary's main has it.
TEST_F(LeftoverCheckTest, ATestItFailsSaysFailedOnItsResultLineAndInTheSummary) {
    const std::string name = std::string("LeftoverCheckTest.") + info()->name();
    // Only the child has this variable set. It takes this branch and returns; without the branch
    // each child would start another.
    if (std::getenv("VOSK_LEFTOVER_CHILD")) {
        NotificationCenter::getInstance()->addObserver(ProbeLayer::create(), callfuncO_selector(ProbeLayer::heard),
                                                       "probe_left", nullptr);
        return;
    }
    // Resolved here because inside the shell command /proc/self would mean another process, not
    // this test binary.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // Flags a caller may have set through gtest's variables, back at their defaults in the child.
    const testsupport::ProgramRun child = testsupport::ProgramRun::shell(
        "VOSK_LEFTOVER_CHILD=1 '" + self + "' --gtest_filter=" + name +
        " --gtest_color=no --gtest_brief=0 --gtest_repeat=1 --gtest_output= --gtest_also_run_disabled_tests=0");
    EXPECT_EQ(1, child.exitCode) << child.out << child.err;
    const std::vector<std::string> lines = testsupport::linesOf(child.out);
    // rfind with position 0 can match only at the start of the line, so this is a prefix test. It
    // gives lines.end() when no line fits.
    auto lineFrom = [&lines](const std::string& start) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(lineFrom("[       OK ] " + name) == lines.end()) << "its result line says OK\n" << child.out;
    const auto message = lineFrom(name + " left 1 registration(s)");
    // The opening bracket belongs to the elapsed time, which the result line carries and the bare
    // name in the summary doesn't. This keeps the two apart.
    const auto result = lineFrom("[  FAILED  ] " + name + " (");
    ASSERT_TRUE(result != lines.end()) << "no result line says FAILED\n" << child.out;
    // A missing message fails here too: it would be lines.end(), which is never before result.
    EXPECT_TRUE(message < result) << "the leftover is not named before the result line\n" << child.out;
    // These are compared as whole lines and searched for from the result line on. The result line
    // ends in its time, so it can't pass for the summary's entry.
    for (const std::string& summary :
         {std::string("[  FAILED  ] 1 test, listed below:"), "[  FAILED  ] " + name, std::string(" 1 FAILED TEST")})
        EXPECT_TRUE(std::find(result, lines.end(), summary) != lines.end()) << summary << "\n" << child.out;
}
