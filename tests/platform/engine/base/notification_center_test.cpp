/*
 * Tests who receives a posted notification, in which order, and what happens when observers are
 * added or removed while a post is being delivered. Listeners write their name to a shared log
 * when called, and the tests compare that log with the expected order. The center is a single
 * shared instance, destroyed after each test so registrations do not leak into the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"

using namespace engine;

namespace {

struct Listener : Object {
    std::string name;
    std::vector<std::string>* log;
    std::vector<Object*> received;
    std::function<void(Listener*)> onCall;
    Listener(const std::string& n, std::vector<std::string>* l) : name(n), log(l) {}
    // Logs before running onCall, so a listener's name comes ahead of those it triggers through a
    // nested post.
    void onNote(Object* o) {
        received.push_back(o);
        if (log) log->push_back(name);
        if (onCall) onCall(this);
    }
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override { NotificationCenter::destroyInstance(); }
    NotificationCenter* nc() { return NotificationCenter::getInstance(); }
};

}  // namespace

TEST_F(NotificationCenterTest, ObjectFilter) {
    std::vector<std::string> log;
    String x("x"), y("y");
    Listener any("any", &log), forX("forX", &log), forY("forY", &log);
    // A null object here means no filter, so this listener hears each post of the tag, while the
    // next two hear only posts carrying their own object.
    nc()->addObserver(&any, callfuncO_selector(Listener::onNote), "tag", nullptr);
    nc()->addObserver(&forX, callfuncO_selector(Listener::onNote), "tag", &x);
    nc()->addObserver(&forY, callfuncO_selector(Listener::onNote), "tag", &y);

    struct Case { Object* object; std::vector<std::string> expected; };
    const Case cases[] = {
        {nullptr, {"any"}},
        {&x, {"any", "forX"}},
        {&y, {"any", "forY"}},
    };
    for (const Case& c : cases) {
        log.clear();
        nc()->postNotification("tag", c.object);
        EXPECT_EQ(log, c.expected);
    }
    log.clear();
    nc()->postNotification("other");
    EXPECT_TRUE(log.empty());
    // Observers receive the posted object.
    ASSERT_EQ(forX.received.size(), 1u);
    EXPECT_EQ(forX.received[0], &x);
    // The first case posted null, and the observer is given that null as it is.
    EXPECT_EQ(any.received[0], nullptr);
    // The listeners live on this function's stack and are gone before TearDown destroys the
    // center, so they are taken out here.
    nc()->removeAllObservers(&any);
    nc()->removeAllObservers(&forX);
    nc()->removeAllObservers(&forY);
}

TEST_F(NotificationCenterTest, SecondRegistrationOfTargetAndNameIsIgnored) {
    std::vector<std::string> log;
    String x("x");
    Listener a("a", &log);
    nc()->addObserver(&a, callfuncO_selector(Listener::onNote), "n", nullptr);
    // Ignored although the object differs, because target and name alone identify a registration.
    // The same target under another name counts separately, which gives 2.
    nc()->addObserver(&a, callfuncO_selector(Listener::onNote), "n", &x);
    nc()->addObserver(&a, callfuncO_selector(Listener::onNote), "m", nullptr);
    EXPECT_EQ(nc()->observerCount(), 2u);
    nc()->postNotification("n");  // the first registration (no object filter) holds
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(nc()->removeAllObservers(&a), 2);
    EXPECT_EQ(nc()->observerCount(), 0u);
}

TEST_F(NotificationCenterTest, ObserversChangeTheListDuringAPost) {
    std::vector<std::string> log;
    Listener first("first", &log), second("second", &log), late("late", &log);
    // Runs in the middle of the first post. Removing second takes effect at once, so it is skipped
    // although it was registered when the post began; late is added but has to wait for the next
    // post.
    first.onCall = [&](Listener* self) {
        nc()->removeObserver(self, "n");
        nc()->removeObserver(&second, "n");
        nc()->addObserver(&late, callfuncO_selector(Listener::onNote), "n", nullptr);
    };
    nc()->addObserver(&first, callfuncO_selector(Listener::onNote), "n", nullptr);
    nc()->addObserver(&second, callfuncO_selector(Listener::onNote), "n", nullptr);
    nc()->postNotification("n");
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    log.clear();
    nc()->postNotification("n");
    EXPECT_EQ(log, std::vector<std::string>{"late"});
    nc()->removeAllObservers(&late);
}

TEST_F(NotificationCenterTest, NestedOneShotDeliveries) {
    // Add, post, remove, with another one-shot started from inside the first delivery.
    std::vector<std::string> log;
    String outerRec("outer"), innerRec("inner");
    Listener outer("outer", &log), inner("inner", &log);
    // The inner add, post and remove all finish while the outer post is still walking its
    // observers, so the walk has to survive the list changing under it.
    outer.onCall = [&](Listener*) {
        nc()->addObserver(&inner, callfuncO_selector(Listener::onNote), "tag2", &innerRec);
        nc()->postNotification("tag2", &innerRec);
        nc()->removeObserver(&inner, "tag2");
    };
    nc()->addObserver(&outer, callfuncO_selector(Listener::onNote), "tag1", &outerRec);
    nc()->postNotification("tag1", &outerRec);
    nc()->removeObserver(&outer, "tag1");
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_EQ(nc()->observerCount(), 0u);
    EXPECT_EQ(inner.received[0], &innerRec);
}
