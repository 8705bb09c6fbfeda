/*
 * Checks the Android app facts, the proxy search and the sharing utilities against a scripted Java
 * side, with no device. A test sets answers or failures on the fake bridge, calls the class under
 * test, then compares the result, the number and arguments of the Java calls, and the error log.
 * The fixture installs an Android app and the bridge together; its destructor puts the previous
 * bridge back and clears the app facts kept for the class. Many tests also check that class and
 * object handles were given back, even after a failure.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "framework/engine-extensions/AndroidContext.hpp"
#include "framework/hardware/AndroidAppInfo.hpp"
#include "framework/hardware/AndroidNativeUtils.hpp"
#include "framework/hardware/AndroidNetworkInfo.hpp"
#include "framework/hardware/EngynAppInfo.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/FakeJavaBridge.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace {

using namespace Lanternfold::Hardware;
using Engyn::FakeJavaBridge;
using Engyn::JavaArgs;
using Engyn::JavaObject;
using Engyn::JavaValue;

// The fake Java side, plus answers that depend on the first text argument (the system
// properties), instance fields, and package managers counted as the fresh handles they are.
class Bridge final : public Engyn::IJavaBridge {
 public:
  std::shared_ptr<FakeJavaBridge> fake = std::make_shared<FakeJavaBridge>();

  // An answer holds for one class, method and exact first text argument; setting the same three
  // again replaces it.
  void SetAnswerFor(std::string cls, std::string method, std::string firstArg, JavaValue value) {
    _keyed[{std::move(cls), std::move(method), std::move(firstArg)}] = std::move(value);
  }
  void SetField(std::string cls, std::string field, JavaValue value) {
    _fields[{cls, field}] = std::move(value);
  }
  // Handed out and not released, over both sides.
  int OpenObjects() const { return fake->OpenObjects() + _handed; }
  int OpenClasses() const { return fake->OpenClasses(); }

  JavaObject FindClass(std::string_view c) override { return fake->FindClass(c); }
  void ReleaseClass(const JavaObject& c) override { fake->ReleaseClass(c); }
  JavaObject GetStaticObject(const JavaObject& c, std::string_view f) override {
    return fake->GetStaticObject(c, f);
  }
  int32_t GetStaticInt(const JavaObject& c, std::string_view f) override { return fake->GetStaticInt(c, f); }
  // Throws std::bad_variant_access when the test gave the field another type, so numbers have to
  // be set as int32_t.
  int32_t GetInt(const JavaObject& o, std::string_view f) override { return std::get<int32_t>(Field(o, f)); }
  JavaValue GetString(const JavaObject& o, std::string_view f) override { return Field(o, f); }
  JavaObject CallObject(const JavaObject& t, std::string_view m) override {
    JavaObject o = fake->CallObject(t, m);
    if (o && m == "getPackageManager") ++_handed;
    return o;
  }
  void Call(const JavaObject& t, std::string_view m) override { fake->Call(t, m); }
  void CallWithRunnable(const JavaObject& t, std::string_view m, std::function<void()> r) override {
    fake->CallWithRunnable(t, m, std::move(r));
  }
  bool CallBoolean(const JavaObject& t, std::string_view m, bool a) override {
    return fake->CallBoolean(t, m, a);
  }
  JavaValue CallMethod(const JavaObject& t, std::string_view m, const JavaArgs& a) override {
    // The fake is called before the keyed answers are looked up, so a failure it throws comes
    // through even when a keyed answer exists, and the call still reaches its records.
    return Keyed(t, m, a, fake->CallMethod(t, m, a));
  }
  JavaValue CallStatic(const JavaObject& c, std::string_view m, const JavaArgs& a) override {
    return Keyed(c, m, a, fake->CallStatic(c, m, a));
  }
  JavaObject CreateProxy(std::string_view i, Engyn::JavaProxyHandler h) override {
    return fake->CreateProxy(i, std::move(h));
  }
  void Release(const JavaObject& o) override { fake->Release(o); }

 private:
  JavaValue Keyed(const JavaObject& target, std::string_view method, const JavaArgs& args, JavaValue answer) {
    const std::string* first = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
    if (!first) return answer;
    auto it = _keyed.find({target.ClassName(), std::string(method), *first});
    if (it == _keyed.end()) return answer;
    // An object answer is a handle the caller has to give back; a null object or a plain value is
    // not.
    if (const JavaObject* o = std::get_if<JavaObject>(&it->second); o && *o) ++_handed;
    return it->second;
  }
  JavaValue Field(const JavaObject& o, std::string_view f) {
    fake->Calls(f);
    auto it = _fields.find({o.ClassName(), std::string(f)});
    // A field that was not set fails like a missing Java field, while one set to JavaValue{} is
    // found and is null. The tests rely on the difference.
    if (it == _fields.end()) throw Engyn::JavaBridgeError("NoSuchFieldError: " + std::string(f));
    return it->second;
  }

  std::map<std::tuple<std::string, std::string, std::string>, JavaValue> _keyed;
  std::map<std::pair<std::string, std::string>, JavaValue> _fields;
  // Grows with each counted hand-out and is not lowered by Release(), which goes to the fake. It
  // has a meaning only in the sum made by OpenObjects().
  int _handed = 0;
};

// Collects error messages in the order they were written. Other log types are dropped, so a test
// can require an empty list whatever else was logged.
class Errors final : public Engyn::ILogSink {
 public:
  void Write(const Engyn::LogEntry& e) override {
    if (e.type == Engyn::LogType::Error) lines.push_back(e.message);
  }
  std::vector<std::string> lines;
};

constexpr const char* kActivity = "com.engyn.player.EngynPlayerActivity";
constexpr const char* kPackageManager = "android.content.pm.PackageManager";
constexpr const char* kPackageInfo = "android.content.pm.PackageInfo";

// An Android app over a fresh fake Java side with an activity, its package manager and the API level.
struct AndroidTest : ::testing::Test {
  // The members below get their initial values before this body runs, so the bridge exists when it
  // is installed and the log sink is already collecting.
  explicit AndroidTest(int32_t sdk = 30) {
    auto app = std::make_shared<Engyn::App>();
    app->SetPlatform(Engyn::RuntimePlatform::Android);
    scopedApp = std::make_unique<Engyn::Testing::ScopedApp>(app);
    // Set() gives back the bridge installed until now; the destructor needs it.
    previousBridge = Engyn::JavaBridge::Set(bridge);
    activity = bridge->fake->NewObject(kActivity);
    bridge->fake->SetStaticObject(Lanternfold::Base::AndroidContext::PlayerClass, "currentActivity",
                                  activity);
    bridge->fake->SetResult(kActivity, "getPackageManager", bridge->fake->NewObject(kPackageManager));
    bridge->fake->SetResult(kActivity, "getContentResolver",
                            bridge->fake->NewObject("android.content.ContentResolver"));
    bridge->fake->SetStaticInt(Lanternfold::Base::AndroidContext::VersionClass, "SDK_INT", sdk);
    // App facts are kept for the class and not for the object, so answers from an earlier test
    // would otherwise be found here.
    AndroidAppInfo::ResetForTests();
  }
  // The body runs before the members are destroyed, so the bridge is taken out while the scoped
  // app is still in place.
  ~AndroidTest() override {
    Engyn::JavaBridge::Set(previousBridge);
    AndroidAppInfo::ResetForTests();
  }
  // A handle left open shows as a count above zero, in the class count or the object count.
  void ExpectAllReleased() {
    EXPECT_EQ(bridge->OpenClasses(), 0);
    EXPECT_EQ(bridge->OpenObjects(), 0);
  }

  std::shared_ptr<Bridge> bridge = std::make_shared<Bridge>();
  std::shared_ptr<Engyn::IJavaBridge> previousBridge;
  std::unique_ptr<Engyn::Testing::ScopedApp> scopedApp;
  JavaObject activity;
  std::shared_ptr<Errors> errors = std::make_shared<Errors>();
  Engyn::Testing::ScopedLogSink sink{errors};
};

// --- App facts -------------------------------------------------------------------------------

TEST(AndroidAppInfoOffAndroid, ConstructionFails) {
  // An app without SetPlatform(Android) must be refused by the constructor itself. FAIL() returns
  // from the test, so a construction that succeeds cannot pass by skipping the handler.
  Engyn::Testing::ScopedApp app(std::make_shared<Engyn::App>());
  try {
    AndroidAppInfo info;
    FAIL() << "made off Android";
  } catch (const Engyn::NotSupportedError& e) {
    EXPECT_STREQ(e.what(), "Only android platform supported.");
  }
}

// Uses call counts to tell a kept fact from a repeated read. getPackageInfo is called once for
// Version(), again for the null versionName and a third time for "2.4.1"; after that the count
// stays at 3.
TEST_F(AndroidTest, AppFactsAreReadOnceAndKeptButANullAnswerIsNot) {
  bridge->fake->SetAnswer(kActivity, "getPackageName", std::string("es.lanternfold.mossglyphs"));
  bridge->fake->SetAnswer(kPackageManager, "getPackageInfo", bridge->fake->NewObject(kPackageInfo));
  bridge->SetField(kPackageInfo, "versionCode", int32_t{882});
  bridge->SetField(kPackageInfo, "versionName", JavaValue{});  // null first
  const JavaObject locale = bridge->fake->NewObject(AndroidAppInfo::LocaleClass);
  bridge->fake->SetAnswer(AndroidAppInfo::LocaleClass, "getDefault", locale);
  bridge->fake->SetAnswer(AndroidAppInfo::LocaleClass, "getLanguage", std::string("es"));
  bridge->fake->SetAnswer(AndroidAppInfo::LocaleClass, "getCountry", std::string(""));

  AndroidAppInfo info;
  // The three ids share one read of the package name, and a second AndroidAppInfo adds none.
  EXPECT_EQ(info.SeedId(), "es.lanternfold.mossglyphs");
  EXPECT_EQ(info.Id(), info.SeedId());
  EXPECT_EQ(info.StoreId(), info.SeedId());
  EXPECT_EQ(bridge->fake->Calls("getPackageName"), 1);
  EXPECT_EQ(AndroidAppInfo().Id(), "es.lanternfold.mossglyphs");  // kept for the class
  EXPECT_EQ(bridge->fake->Calls("getPackageName"), 1);

  EXPECT_EQ(info.Version(), "882");
  EXPECT_EQ(info.Version(), "882");
  EXPECT_EQ(bridge->fake->Calls("getPackageInfo"), 1);
  const std::vector<JavaArgs> asked = bridge->fake->Arguments("getPackageInfo");
  // The package manager is asked for the app's own package, with flags of zero.
  EXPECT_EQ(asked[0], (JavaArgs{std::string("es.lanternfold.mossglyphs"), int32_t{0}}));

  EXPECT_EQ(info.ShortVersion(), "");  // null: not kept
  bridge->SetField(kPackageInfo, "versionName", std::string("2.4.1"));
  EXPECT_EQ(info.ShortVersion(), "2.4.1");
  EXPECT_EQ(bridge->fake->Calls("getPackageInfo"), 3);
  EXPECT_EQ(info.ShortVersion(), "2.4.1");
  EXPECT_EQ(bridge->fake->Calls("getPackageInfo"), 3);

  EXPECT_EQ(info.Language(), "es");
  EXPECT_EQ(info.Country(), "");  // a locale without a country
  // The result is dropped on purpose: the repeat is there for the count, which has to stay at 1.
  info.Language();
  EXPECT_EQ(bridge->fake->Calls("getLanguage"), 1);
  ExpectAllReleased();
}

// A failed read must leave no trace: the error reaches the caller, the handles taken before it are
// released, and the next call starts over.
TEST_F(AndroidTest, AFailingReadReachesTheCallerReleasesAndKeepsNothing) {
  bridge->fake->SetAnswer(kActivity, "getPackageName", std::string("es.lanternfold.mossglyphs"));
  bridge->fake->SetAnswer(kPackageManager, "getPackageInfo", bridge->fake->NewObject(kPackageInfo));
  AndroidAppInfo info;
  // Field() throws while the package info is held, so this covers the release on the way out of an
  // exception.
  EXPECT_THROW(info.Version(), Engyn::JavaBridgeError);  // no versionCode field
  ExpectAllReleased();
  bridge->SetField(kPackageInfo, "versionCode", int32_t{7});
  // The 7 shows that the failed attempt stored nothing in place of the version.
  EXPECT_EQ(info.Version(), "7");
  // SetFailing makes a Java exception, where the missing field made a bridge error. Both types
  // have to get through.
  bridge->fake->SetFailing("getDefault");
  EXPECT_THROW(info.Language(), Engyn::JavaException);
  ExpectAllReleased();
}

TEST(EngynAppInfoTest, TheLanguageTableAndANameOutsideIt) {
  ASSERT_EQ(EngynAppInfo::LanguageCodes.size(), 40u);
  // Goes from name to code and back for each row. The way back can give the right name for all 40
  // rows only if no two of them share a code.
  for (const auto& [name, code] : EngynAppInfo::LanguageCodes) {
    // The language name comes from a callable, so each row can be played as the system's language.
    // The callable owns its copy of the name.
    EngynAppInfo info([](const char*) -> const char* { return nullptr; },
                      [name = std::string(name)] { return name; });
    EXPECT_EQ(info.Language(), code) << name;
    EXPECT_EQ(code.size(), 2u) << name;
    EXPECT_EQ(EngynAppInfo::SystemLanguageOf(code), name);
  }
  // A name without a code gives an empty text and no error; "Unknown", the answer for an unmatched
  // code, is one of them.
  for (const char* outside : {"ChineseSimplified", "ChineseTraditional", "Unknown", "Klingon"})
    EXPECT_EQ(EngynAppInfo::LanguageCode(outside), "") << outside;
  EXPECT_EQ(EngynAppInfo::LanguageCode("SerboCroatian"), "sr");
  EXPECT_EQ(EngynAppInfo::SystemLanguageOf("nb"), "Norwegian");
  EXPECT_EQ(EngynAppInfo::SystemLanguageOf("ast"), "Unknown");
}

// --- Network facts ---------------------------------------------------------------------------

constexpr const char* kSystem = AndroidNetworkInfo::SystemClass;

// One row of settings and the address expected from them. An empty text stands for a source
// without an answer, and expected is nullopt when no source has one.
struct ProxyCase {
  const char* name;
  int32_t sdk;
  std::string global, secure, host, port, proxyHost;
  int32_t proxyPort;
  std::optional<std::string> expected;
};

class AndroidProxyTest : public AndroidTest, public ::testing::WithParamInterface<ProxyCase> {
 public:
  // googletest sets the parameter before it makes the fixture, so the constructor can already take
  // the API level from it.
  AndroidProxyTest() : AndroidTest(GetParam().sdk) {}
};

// The rows go through the sources in turn: the settings entry, the system properties, the proxy
// class. The first two rows fill both settings and differ in the API level: 17 takes the global
// one, g.example:8080, and 16 the secure one, s.example:1.
TEST_P(AndroidProxyTest, TheSearchOrder) {
  const ProxyCase& c = GetParam();
  auto& fake = *bridge->fake;
  fake.SetAnswer(AndroidNetworkInfo::GlobalSettingsClass, "getString", c.global);
  fake.SetAnswer(AndroidNetworkInfo::SecureSettingsClass, "getString", c.secure);
  bridge->SetAnswerFor(kSystem, "getProperty", "http.proxyHost", c.host);
  bridge->SetAnswerFor(kSystem, "getProperty", "http.proxyPort", c.port);
  fake.SetAnswer(AndroidNetworkInfo::ProxyClass, "getHost", c.proxyHost);
  fake.SetAnswer(AndroidNetworkInfo::ProxyClass, "getPort", c.proxyPort);
  AndroidNetworkInfo info;
  EXPECT_EQ(info.Proxy(), c.expected);
  // The repeat must come from the kept result, so getString stays at one call. This holds for the
  // last row too: a finished search that found nothing is kept as an answer.
  EXPECT_EQ(info.Proxy(), c.expected);
  EXPECT_EQ(fake.Calls("getString"), 1) << "kept after one complete search";
  EXPECT_TRUE(errors->lines.empty());
  ExpectAllReleased();
  if (!fake.Arguments("getString").empty()) {
    // Index 1 is the setting's name; Android's settings take the content resolver before it.
    EXPECT_EQ(fake.Arguments("getString")[0][1], JavaValue(std::string("http_proxy")));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AndroidProxyTest,
                         ::testing::Values(ProxyCase{"global from 17", 17, "g.example:8080", "s.example:1",
                                                     "", "", "", 0, "http://g.example:8080"},
                                           ProxyCase{"secure below 17", 16, "g.example:8080", "s.example:1",
                                                     "", "", "", 0, "http://s.example:1"},
                                           ProxyCase{"property with port", 30, "", "", "10.0.0.2", "3128", "",
                                                     0, "http://10.0.0.2:3128"},
                                           ProxyCase{"property without port", 30, "", "", "proxy.lan", "", "",
                                                     0, "http://proxy.lan"},
                                           ProxyCase{"android.net.Proxy", 30, "", "", "", "", "carrier.proxy",
                                                     8080, "http://carrier.proxy:8080"},
                                           ProxyCase{"none anywhere", 30, "", "", "", "", "", 0,
                                                     std::nullopt}),
                         [](const auto& info) {
                           // googletest takes letters, digits and underscores in these names and
                           // needs them unique, so "android.net.Proxy" becomes android_net_Proxy.
                           // Two row names that differ in punctuation alone would clash.
                           std::string name = info.param.name;
                           // std::isalnum is undefined for negative values, hence the cast to
                           // unsigned char.
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// A Java exception counts as one source without an answer. The properties still give the address,
// and the exception's text is the one line logged.
TEST_F(AndroidTest, AJavaErrorOnTheSettingIsLoggedAndTheSearchGoesOn) {
  bridge->fake->SetFailing("getString");
  bridge->SetAnswerFor(kSystem, "getProperty", "http.proxyHost", std::string("p.example"));
  bridge->SetAnswerFor(kSystem, "getProperty", "http.proxyPort", std::string("81"));
  AndroidNetworkInfo info;
  EXPECT_EQ(info.Proxy(), "http://p.example:81");
  // ASSERT and not EXPECT, since the next line indexes the list.
  ASSERT_EQ(errors->lines.size(), 1u);
  EXPECT_EQ(errors->lines[0], "[AndroidJavaException] java.lang.RuntimeException: getString failed");
  ExpectAllReleased();
}

// Four searches on one object: two meet an unusable address, one a bridge failure, and the last
// succeeds, which it could not if an earlier empty result had been kept.
TEST_F(AndroidTest, ABadAddressOrAnotherFailureIsLoggedWithoutTheTextAndAskedAgain) {
  bridge->fake->SetAnswer(AndroidNetworkInfo::GlobalSettingsClass, "getString",
                          std::string("evil host:99999"));
  AndroidNetworkInfo info;
  EXPECT_EQ(info.Proxy(), std::nullopt);
  ASSERT_EQ(errors->lines.size(), 1u);
  // rfind at position 0 is a starts-with check. The rest of the message is left open, except that
  // it must not repeat the address.
  EXPECT_EQ(errors->lines[0].rfind("Device proxy could not be retrieved. ", 0), 0u);
  EXPECT_EQ(errors->lines[0].find("evil"), std::string::npos);
  EXPECT_EQ(info.Proxy(), std::nullopt);
  // Two searches, two reads: a failed search is not kept, unlike the finished ones in
  // TheSearchOrder.
  EXPECT_EQ(bridge->fake->Calls("getString"), 2);
  ExpectAllReleased();

  // An empty setting sends the search on to the properties, where the bridge failure waits. The
  // text of that failure is logged in full, unlike the address above.
  bridge->fake->SetAnswer(AndroidNetworkInfo::GlobalSettingsClass, "getString", std::string(""));
  bridge->fake->SetFailure("getProperty", FakeJavaBridge::Failure::BridgeError);
  EXPECT_EQ(info.Proxy(), std::nullopt);
  EXPECT_EQ(errors->lines.back(), "Device proxy could not be retrieved. NoSuchMethodError: getProperty");
  ExpectAllReleased();
  bridge->fake->SetFailure("getProperty", FakeJavaBridge::Failure::None);
  bridge->fake->SetAnswer(AndroidNetworkInfo::GlobalSettingsClass, "getString",
                          std::string("ok.example:8080"));
  EXPECT_EQ(info.Proxy(), "http://ok.example:8080");
}

// --- Native utilities ------------------------------------------------------------------------

constexpr const char* kShare = AndroidNativeUtils::ShareUtilsFullClassName;

TEST_F(AndroidTest, ShareCallsPassTheirArgumentsInTheClassOrder) {
  // Opposite answers show that the results come from Java and are not fixed values.
  bridge->fake->SetAnswer(kShare, "shareByWhatsapp", true);
  bridge->fake->SetAnswer(kShare, "sendFacebookMessengerWithLink", false);
  AndroidNativeUtils utils;
  utils.Share("text", "file:///shot.png", 0.5f, 0.25f, "caption");
  utils.ShareByMail("subject", "body", "file:///shot.png", "caption");
  utils.ShareBySMS("subject", "body", "file:///shot.png");
  EXPECT_TRUE(utils.ShareByWhatsapp("hello"));
  EXPECT_FALSE(utils.ShareLinkByFBMessenger("https://l.example/x"));
  const std::string png = "file:///shot.png";
  // Java gets the caption first, then an empty text, the shared text and the image. The numbers
  // 0.5 and 0.25 are not passed on.
  EXPECT_EQ(bridge->fake->Arguments("share")[0],
            (JavaArgs{std::string("caption"), std::string(""), std::string("text"), png}));
  EXPECT_EQ(bridge->fake->Arguments("shareByMail")[0],
            (JavaArgs{std::string("caption"), std::string("subject"), std::string("body"), png}));
  // An SMS has no caption, so its arguments start with the subject.
  EXPECT_EQ(bridge->fake->Arguments("shareBySMS")[0],
            (JavaArgs{std::string("subject"), std::string("body"), png}));
  EXPECT_EQ(bridge->fake->Arguments("shareByWhatsapp")[0], (JavaArgs{std::string("hello")}));
  EXPECT_EQ(bridge->fake->Arguments("sendFacebookMessengerWithLink")[0],
            (JavaArgs{std::string("https://l.example/x")}));
  ExpectAllReleased();
  bridge->fake->SetFailing("shareBySMS");
  EXPECT_THROW(utils.ShareBySMS("s", "b", ""), Engyn::JavaException);  // share calls catch nothing
  // Checked again because the exception leaves the call early, with the share class possibly still
  // held.
  ExpectAllReleased();
}

// A launch intent is what counts as installed. Without one IsInstalled() is false and OpenApp()
// returns without calling startActivity.
TEST_F(AndroidTest, IsInstalledAndOpenAppNeedALaunchIntent) {
  AndroidNativeUtils utils;
  EXPECT_FALSE(utils.IsInstalled("com.example.nolauncher"));  // no intent comes back
  utils.OpenApp("com.example.nolauncher");
  EXPECT_EQ(bridge->fake->Calls("startActivity"), 0);
  ExpectAllReleased();

  bridge->fake->SetAnswer(kPackageManager, "getLaunchIntentForPackage",
                          bridge->fake->NewObject("android.content.Intent"));
  EXPECT_TRUE(utils.IsInstalled("com.example.game"));
  utils.OpenApp("com.example.game");
  EXPECT_EQ(bridge->fake->Calls("startActivity"), 1);
  // Index 2, because the two calls for the package without an intent asked as well: 0 and 1 are
  // theirs, 2 is IsInstalled() for the game and 3 is OpenApp().
  EXPECT_EQ(bridge->fake->Arguments("getLaunchIntentForPackage")[2],
            (JavaArgs{std::string("com.example.game")}));
  ExpectAllReleased();

  // Unlike the share calls, these two keep Java exceptions inside: OpenApp() returns normally and
  // IsInstalled() answers false.
  bridge->fake->SetFailing("startActivity");
  EXPECT_NO_THROW(utils.OpenApp("com.example.game"));
  bridge->fake->SetFailing("getLaunchIntentForPackage");
  EXPECT_FALSE(utils.IsInstalled("com.example.game"));
  ExpectAllReleased();
}

// Works without the AndroidTest fixture, so the app is a plain one and the bridge is set and put
// back by hand.
TEST(AndroidNativeUtilsOffAndroid, SharingDoesNothingAndAnswersFalse) {
  Engyn::Testing::ScopedApp app(std::make_shared<Engyn::App>());
  auto fake = std::make_shared<FakeJavaBridge>();
  // With a fake installed, the false answers cannot be put down to a missing bridge.
  auto previous = Engyn::JavaBridge::Set(fake);
  AndroidNativeUtils utils;
  utils.Share("t", "", 0, 0, "c");
  EXPECT_FALSE(utils.ShareByWhatsapp("t"));
  EXPECT_FALSE(utils.ShareLinkByFBMessenger("l"));
  EXPECT_EQ(fake->Calls(kShare), 0);
  // Has to be reached, or this fake would stay installed for later tests. The checks above are
  // EXPECTs, which go on after a failure, where an ASSERT would return early.
  Engyn::JavaBridge::Set(previous);
}

}  // namespace
