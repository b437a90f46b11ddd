// The headless Java side: methods are found only by their exact name and signature, a method
// switched missing is not found, calls are logged with their arguments, and the two helpers
// compute real encodings.
#include <gtest/gtest.h>

#include <string>

#include "java/JavaVM.h"
#include "java/JniHelper.h"
#include "support/TestSupport.h"

using java::JavaValue;
using java::JavaVM;
using java::JniHelper;

namespace {

// JavaVM::shared() outlives each test, so its state is reset before and after every one.
class JavaSideTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override {
        // One test sets the VM to null; it is put back here so that later tests find it again.
        JniHelper::setJavaVM(JavaVM::shared());
        reset();
    }
    static void reset() {
        // Three separate states: the configured answers, the methods switched missing and the log
        // of calls.
        JavaVM::shared()->resetAnswers();
        JavaVM::shared()->clearMissing();
        JavaVM::shared()->clearCalls();
    }
    static bool found(const char* cls, const char* name, const char* sig) {
        // Filled by the lookup and then dropped; only whether the method was found matters here.
        java::JniMethodInfo info;
        return JniHelper::getStaticMethodInfo(info, cls, name, sig);
    }
};

TEST_F(JavaSideTest, LookupsNeedTheExactClassNameAndSignature) {
    const char* activity = JavaVM::kActivityClass;
    EXPECT_TRUE(found(activity, "getUUID", "()Ljava/lang/String;"));
    EXPECT_TRUE(found(activity, "localNotification", "(Ljava/lang/String;II)V"));
    EXPECT_TRUE(found(JavaVM::kEngineActivityClass, "getContext", "()Landroid/content/Context;"));
    EXPECT_FALSE(found(activity, "getUUID", "()V"));
    // Each refusal differs in one thing: here one int is missing from the parameters, and
    // getContext below is asked of the wrong class.
    EXPECT_FALSE(found(activity, "localNotification", "(Ljava/lang/String;I)V"));
    EXPECT_FALSE(found(activity, "getContext", "()Landroid/content/Context;"));
    EXPECT_FALSE(found(activity, "getEncBase64Param", "(Ljava/lang/String;I)Ljava/lang/String;"));
    // A null name is answered with "not found".
    EXPECT_FALSE(found(activity, nullptr, "()V"));

    JavaVM::shared()->setMissing("getUUID");
    EXPECT_FALSE(found(activity, "getUUID", "()Ljava/lang/String;"));
    // false takes the mark away again, and the same lookup succeeds.
    JavaVM::shared()->setMissing("getUUID", false);
    EXPECT_TRUE(found(activity, "getUUID", "()Ljava/lang/String;"));

    // Without a VM nothing is found and calls answer nothing.
    JniHelper::setJavaVM(nullptr);
    EXPECT_FALSE(found(activity, "getUUID", "()Ljava/lang/String;"));
    // The call is made without a lookup, so this checks callStaticMethod's own handling of the
    // absent VM.
    EXPECT_EQ(JavaValue::kVoid, JniHelper::callStaticMethod({activity, "getUUID", "()Ljava/lang/String;"}).kind);
}

TEST_F(JavaSideTest, CallsAreAnsweredFromTheConfigurationAndLogged) {
    JavaVM* vm = JavaVM::shared();
    // answers() gives access to the configuration itself: what is set here is what the calls below
    // return.
    vm->answers().deviceId = "dev-1";
    vm->answers().location = {35.5, 139.25};
    vm->answers().offer = 1;
    java::JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, JavaVM::kActivityClass, "getUUID", "()Ljava/lang/String;"));
    EXPECT_EQ("dev-1", JniHelper::callStaticMethod(info).text);
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, JavaVM::kActivityClass, "getLocation", "()[D"));
    EXPECT_EQ((std::vector<double>{35.5, 139.25}), JniHelper::callStaticMethod(info).doubles);
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, JavaVM::kActivityClass, "localNotification",
                                               "(Ljava/lang/String;II)V"));
    JniHelper::callStaticMethod(info, {JavaValue::ofString("全回復"), JavaValue::ofInt(12345), JavaValue::ofInt(60)});
    // Three lookups and three calls leave three entries, so lookups are not logged. Strings appear
    // without quotes.
    EXPECT_EQ((std::vector<std::string>{"getUUID()", "getLocation()", "localNotification(全回復, 12345, 60)"}),
              vm->describeCalls());
    EXPECT_EQ("(Ljava/lang/String;II)V", vm->callsTo("localNotification").at(0).signature);
}

TEST_F(JavaSideTest, DoublesAreDescribedByAllTheirDigits) {
    // Six significant digits, the default of C++ streams, would give 35.6895 and 3e+09; the
    // expected text keeps every digit and uses no exponent.
    EXPECT_EQ("{35.689521, 139.691706, 3000000000, -0.5}",
              JavaValue::ofDoubles({35.689521, 139.691706, 3e9, -0.5}).describe());
}

TEST_F(JavaSideTest, PercentEncodingAndDigestsAreReal) {
    // Letters, digits and "-._~" stay as they are. A space becomes %20, not "+", and other text is
    // encoded byte by byte from UTF-8 in capital hex, so "ゼ" gives three groups, %E3%82%BC.
    const std::pair<const char*, const char*> encodings[] = {
        {"", ""},
        {"abcXYZ019-._~", "abcXYZ019-._~"},
        {"a b&c=d/e?", "a%20b%26c%3Dd%2Fe%3F"},
        {"ゼルモラ", "%E3%82%BC%E3%83%AB%E3%83%A2%E3%83%A9"},
        {"100%+*", "100%25%2B%2A"},
    };
    for (const auto& e : encodings) EXPECT_EQ(e.second, JavaVM::percentEncode(e.first)) << e.first;

    EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e", JavaVM::md5Hex(""));
    EXPECT_EQ("900150983cd24fb0d6963f7d28e17f72", JavaVM::md5Hex("abc"));
    // The expected digest comes from the openssl tool. printf adds no newline to the input, cut
    // keeps the 32 hex digits, and the newline of the command's output is matched by the one added
    // on the right.
    EXPECT_EQ(testsupport::runCommand("printf 'ゼルモラ' | openssl md5 -r | cut -c1-32"), JavaVM::md5Hex("ゼルモラ") + "\n");
}

}  // namespace
