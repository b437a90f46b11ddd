// The game's calls to its Java activity: each reaches its method by name and signature with its
// arguments; a missing method gives the empty result; the fixed answers stay fixed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "app/NativeCodeLauncher.h"
#include "engine/scene/Director.h"
#include "java/JavaVM.h"
#include "java/JniHelper.h"

using java::JavaVM;

namespace {

// Runs NativeCodeLauncher's static calls against a JavaVM that records the calls reaching it and
// answers from values the test presets. A test sets answers, marks methods as missing or sets the
// Director's frame size, calls the launcher, then compares the returned values and the recorded
// calls. The JavaVM, the Director and the autorelease pool are shared by the whole process, so the
// fixture resets them around every test. Within a test, the call record has to be cleared before a
// step that counts calls.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    // Runs before and after each test, so neither leftovers from other suites in the process nor
    // this test's missing methods and answers carry over.
    static void reset() {
        java::JniHelper::setJavaVM(JavaVM::shared());
        JavaVM::shared()->resetAnswers();
        JavaVM::shared()->clearMissing();
        JavaVM::shared()->clearCalls();
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::current()->drain();  // the texts the launcher hands back
    }
    static JavaVM* vm() { return JavaVM::shared(); }
};

TEST_F(LauncherTest, EveryOperationReachesItsMethodWithItsSignatureAndArguments) {
    // 720x1280 is exactly 9:16, which setStatusBarHidden needs before it calls Java; with a
    // narrower ratio its row below would record nothing and fail the count of one.
    engine::Director::getInstance()->setFrameSize(720, 1280);
    // One row per operation: the call, the text describe() must give for it, and its JNI
    // signature. The text joins the arguments with a comma and a space, and a null text shows as
    // empty, hence "sendMail(件名, )". In a signature the parentheses hold the parameter types and
    // the return type follows: "(Ljava/lang/String;II)V" takes a String and two ints and returns
    // nothing, "()[D" returns an array of doubles.
    struct Case {
        std::function<void()> call;
        const char* described;
        const char* signature;
    };
    // Declared before the table because the getLocation and getUrlEncParam rows capture them by
    // reference.
    double a = 0, b = 0;
    std::string out;
    const Case cases[] = {
        {[] { NativeCodeLauncher::getUUID(); }, "getUUID()", "()Ljava/lang/String;"},
        {[] { NativeCodeLauncher::getVersion(); }, "getVersion()", "()Ljava/lang/String;"},
        {[] { NativeCodeLauncher::getDeviceInfo(); }, "getDeviceInfo()", "()Ljava/lang/String;"},
        {[] { NativeCodeLauncher::getUserAgent(); }, "getUserAgent()", "()Ljava/lang/String;"},
        {[] { NativeCodeLauncher::checkVersion(); }, "checkVersion()", "()V"},
        {[] { NativeCodeLauncher::setStatusBarHidden(true); }, "setStatusBarHidden(true)", "(Z)V"},
        {[&] { NativeCodeLauncher::getUrlEncParam(out, "a b"); }, "getUrlEncParam(a b)",
         "(Ljava/lang/String;)Ljava/lang/String;"},
        {[] { NativeCodeLauncher::md5("abc"); }, "md5(abc)", "(Ljava/lang/String;)Ljava/lang/String;"},
        {[] { NativeCodeLauncher::copyPasteBoard("招待コード"); }, "copyPasteBoard(招待コード)", "(Ljava/lang/String;)V"},
        {[] { NativeCodeLauncher::openURL("https://x.example/"); }, "openURL(https://x.example/)",
         "(Ljava/lang/String;)V"},
        {[] { NativeCodeLauncher::sendMail("件名", nullptr); }, "sendMail(件名, )",
         "(Ljava/lang/String;Ljava/lang/String;)V"},
        {[] { NativeCodeLauncher::startLocationManager(); }, "startLocationManager()", "()V"},
        {[] { NativeCodeLauncher::stopLocationManager(); }, "stopLocationManager()", "()V"},
        {[&] { NativeCodeLauncher::getLocation(&a, &b); }, "getLocation()", "()[D"},
        {[] { NativeCodeLauncher::localNotification("全回復", 12345, 600); }, "localNotification(全回復, 12345, 600)",
         "(Ljava/lang/String;II)V"},
        {[] { NativeCodeLauncher::cancelLocalNotification(12345); }, "cancelLocalNotification(12345)", "(I)V"},
        {[] { NativeCodeLauncher::iconBadgeNumber(3); }, "iconBadgeNumber(3)", "(I)V"},
        {[] { NativeCodeLauncher::iconBadgeClear(); }, "iconBadgeClear()", "()V"},
        {[] { NativeCodeLauncher::showBanner(); }, "showBanner()", "()V"},
        {[] { NativeCodeLauncher::closeBanner(); }, "closeBanner()", "()V"},
        {[] { NativeCodeLauncher::showOffer(); }, "showOffer()", "()V"},
        {[] { NativeCodeLauncher::getOffer(); }, "getOffer()", "()I"},
        {[] { NativeCodeLauncher::setGuid("1000001"); }, "setGuid(1000001)", "(Ljava/lang/String;)V"},
        {[] { NativeCodeLauncher::setBackgroundImage(); }, "setBackgroundImage()", "()V"},
        {[] { NativeCodeLauncher::enablePush(); }, "enablePush()", "()V"},
        {[] { NativeCodeLauncher::disablePush(); }, "disablePush()", "()V"},
        {[] { NativeCodeLauncher::playingMusicPlayer(); }, "playingMusicPlayer()", "()Ljava/lang/String;"},
        {[] { NativeCodeLauncher::finishApp(); }, "finishApp()", "()V"},
        {[] { NativeCodeLauncher::openLine("msg"); }, "openLine(msg)", "(Ljava/lang/String;)V"},
    };
    for (const Case& c : cases) {
        // Clearing per row makes calls()[0] the call of this row.
        vm()->clearCalls();
        c.call();
        // An ASSERT, since indexing calls()[0] on an empty record would be undefined; it also
        // catches an operation that calls Java twice.
        ASSERT_EQ(1u, vm()->calls().size()) << c.described;
        EXPECT_EQ(c.described, vm()->calls()[0].describe());
        EXPECT_EQ(c.signature, vm()->calls()[0].signature) << c.described;
        EXPECT_EQ(JavaVM::kActivityClass, vm()->calls()[0].className);
    }
    // The operations that stay on this side.
    vm()->clearCalls();
    EXPECT_TRUE(NativeCodeLauncher::isDBEncrypt());
    // False even for a text that is nothing but an emoji.
    EXPECT_FALSE(NativeCodeLauncher::isEmojiExist("😀"));
    NativeCodeLauncher::setLandscape(true);
    NativeCodeLauncher::setLocation(1, 2);
    EXPECT_TRUE(vm()->calls().empty());
}

TEST_F(LauncherTest, AnswersComeBackShapedAndMissingMethodsGiveTheEmptyResult) {
    vm()->answers().deviceId = "dev-1";
    // The two numbers differ so that their order shows: the activity's second value, 139.25, lands
    // in the first argument of getLocation and the first, 35.5, in the second. Both are exact in
    // binary, so plain equality is enough.
    vm()->answers().location = {35.5, 139.25};
    double first = -1, second = -1;
    NativeCodeLauncher::getLocation(&first, &second);
    EXPECT_EQ(139.25, first);
    EXPECT_EQ(35.5, second);
    EXPECT_STREQ("dev-1", NativeCodeLauncher::getUUID());
    std::string encoded;
    NativeCodeLauncher::getUrlEncParam(encoded, "ゼルモラ #1");
    // The UTF-8 bytes are escaped one by one, three per kana, so four kana give twelve escapes.
    // The space becomes %20, not a plus sign, and # becomes %23.
    EXPECT_EQ("%E3%82%BC%E3%83%AB%E3%83%A2%E3%83%A9%20%231", encoded);
    EXPECT_STREQ("900150983cd24fb0d6963f7d28e17f72", NativeCodeLauncher::md5("abc"));

    // Only 1 means true; 2 and -1, which a plain conversion to bool would accept, must give false.
    for (int offer : {0, 2, -1, 1}) {
        vm()->answers().offer = offer;
        EXPECT_EQ(offer == 1, NativeCodeLauncher::getOffer()) << offer;
    }
    // The text is judged as a number equal to 1, not compared as a string: " 1" and "+1" pass,
    // while "1x" fails for its tail and "11" for its value.
    const std::pair<const char*, bool> players[] = {{"1", true}, {" 1", true}, {"+1", true}, {"0", false},
                                                    {"1x", false}, {"", false}, {"11", false}, {"true", false}};
    for (const auto& p : players) {
        vm()->answers().musicPlayer = p.first;
        EXPECT_EQ(p.second, NativeCodeLauncher::playingMusicPlayer()) << p.first;
    }

    // Has to come after the calls above: the getUUID check further down relies on "dev-1" having
    // been fetched while the method was still there.
    for (const char* m : {"getUUID", "getUrlEncParam", "md5", "getLocation", "getOffer", "playingMusicPlayer",
                          "setGuid"})
        vm()->setMissing(m);
    vm()->clearCalls();
    // New answers that differ from the expected results, so a value that got through despite the
    // missing method would show.
    vm()->answers().deviceId = "dev-2";
    vm()->answers().offer = 1;
    vm()->answers().musicPlayer = "1";
    // A device text the activity does not deliver keeps its previous value.
    EXPECT_STREQ("dev-1", NativeCodeLauncher::getUUID());
    // Filled beforehand to prove that the failed call empties the output text instead of leaving
    // it alone. The two location values serve the same way, still holding 139.25 and 35.5 until
    // they are set to zero.
    encoded = "stale";
    NativeCodeLauncher::getUrlEncParam(encoded, "x");
    EXPECT_EQ("", encoded);
    EXPECT_STREQ("", NativeCodeLauncher::md5("abc"));
    NativeCodeLauncher::getLocation(&first, &second);
    EXPECT_EQ(0.0, first);
    EXPECT_EQ(0.0, second);
    EXPECT_FALSE(NativeCodeLauncher::getOffer());
    EXPECT_FALSE(NativeCodeLauncher::playingMusicPlayer());
    NativeCodeLauncher::setGuid("1000001");
    // A guid that could not be handed to the activity is not reported as the last one.
    EXPECT_EQ("", NativeCodeLauncher::lastGuid());
    // A missing method leaves no entry in the record, so none of the seven operations may appear.
    EXPECT_TRUE(vm()->calls().empty());
}

TEST_F(LauncherTest, TheStatusBarIsOnlyAskedOnScreensOfNineBySixteenOrTaller) {
    // The limit is height / width >= 16/9, about 1.7778. 720x1280 and 1080x1920 meet it exactly;
    // 640x1136 gives 1.775 and 721x1280 about 1.7753, so both fall just short.
    const struct {
        float w, h;
        bool reaches;
    } frames[] = {{720, 1280, true}, {640, 1136, false}, {1080, 1920, true}, {480, 800, false},
                  {320, 480, false}, {721, 1280, false}};
    for (const auto& f : frames) {
        engine::Director::getInstance()->setFrameSize(f.w, f.h);
        vm()->clearCalls();
        NativeCodeLauncher::setStatusBarHidden(false);
        EXPECT_EQ(f.reaches ? 1u : 0u, vm()->callsTo("setStatusBarHidden").size()) << f.w << "x" << f.h;
    }
}

TEST_F(LauncherTest, FinishingTheAppEndsTheDirectorThroughItsEndHook) {
    engine::Director* director = engine::Director::getInstance();
    int ended = 0;
    director->setEndHook([&] { ++ended; });
    NativeCodeLauncher::finishApp();
    // finishApp only requests the end; the hook runs inside the next mainLoop, so code following
    // the call in the same frame still executes.
    EXPECT_EQ(0, ended);  // at the next frame
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(1, ended);
    EXPECT_EQ(1u, director->endCount());
    EXPECT_EQ((std::vector<std::string>{"finishApp()"}), vm()->describeCalls());
}

}  // namespace
