/*
 * Checks the Android device, memory and storage facts against a scripted Java side whose answers
 * can differ from object to object. The fixture's SetUp installs an Android app and the bridge at
 * API level 30; a test then sets answers and failures and compares results, call counts and the
 * error log. Loops that need another level or clean counts replace the bridge and run the setup
 * again. Much of what is tested is which answers are kept and which are asked for again, and how a
 * Java exception differs from a failure of the bridge itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "framework/engine-extensions/AndroidContext.hpp"
#include "framework/hardware/AndroidDeviceInfo.hpp"
#include "framework/hardware/AndroidMemoryInfo.hpp"
#include "framework/hardware/SystemFacts.hpp"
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
using Failure = FakeJavaBridge::Failure;

// The fake Java side, plus answers per object (texts of String objects, the reflected long
// fields) and failures for any member, counted over both sides.
class Bridge final : public Engyn::IJavaBridge {
 public:
  std::shared_ptr<FakeJavaBridge> fake = std::make_shared<FakeJavaBridge>();

  // A String object with the text (none: a null field).
  JavaObject Text(std::optional<std::string> text) {
    // An empty handle is how a null Java field looks to the caller; no String object is made for
    // it.
    if (!text) return {};
    JavaObject o = fake->NewObject("java.lang.String");
    // The text is tied to the object's id, so MANUFACTURER and MODEL can be two String objects
    // with different toString answers.
    _perObject[{o.Id(), "toString", ""}] = *text;
    return o;
  }
  void SetStaticText(const std::string& cls, const std::string& field, std::optional<std::string> text) {
    fake->SetStaticObject(cls, field, Text(std::move(text)));
  }
  // What `method` answers on this object, for the first text argument given ("" for any).
  void On(const JavaObject& target, std::string method, JavaValue value, std::string firstArg = "") {
    _perObject[{target.Id(), std::move(method), std::move(firstArg)}] = std::move(value);
  }
  // The object's public long field, read through its class's reflected field.
  void SetLongField(const JavaObject& object, const std::string& field, int64_t value) {
    // Reflection goes getClass, getField(name), getLong, and each step needs an answer. The class
    // object is made once per object and reused: a second one for "availMem" would replace the
    // getClass answer and lose "totalMem".
    if (!_classOf.count(object.Id())) _classOf[object.Id()] = fake->NewObject("java.lang.Class");
    const JavaObject cls = _classOf[object.Id()];
    On(object, "getClass", cls);
    const JavaObject member = fake->NewObject("java.lang.reflect.Field");
    On(cls, "getField", member, field);
    // getLong is given the object and no text, so its answer is stored under the empty key.
    On(member, "getLong", value);
  }
  // The member may be a class, a static field or a method, whatever name reaches Touch().
  // Failure::None takes an earlier failure back.
  void Fail(std::string member, Failure failure) { _failing[std::move(member)] = failure; }
  // Calls that went on to fail are included, because Touch() counts before it throws.
  int Calls(const std::string& member) const {
    auto it = _calls.find(member);
    return it == _calls.end() ? 0 : it->second;
  }
  int OpenObjects() const { return fake->OpenObjects() + _handed; }
  int OpenClasses() const { return fake->OpenClasses(); }

  JavaObject FindClass(std::string_view c) override {
    Touch(c);
    return fake->FindClass(c);
  }
  void ReleaseClass(const JavaObject& c) override { fake->ReleaseClass(c); }
  JavaObject GetStaticObject(const JavaObject& c, std::string_view f) override {
    Touch(f);
    return fake->GetStaticObject(c, f);
  }
  int32_t GetStaticInt(const JavaObject& c, std::string_view f) override {
    Touch(f);
    return fake->GetStaticInt(c, f);
  }
  JavaObject CallObject(const JavaObject& t, std::string_view m) override {
    Touch(m);
    return fake->CallObject(t, m);
  }
  void Call(const JavaObject& t, std::string_view m) override { fake->Call(t, m); }
  void CallWithRunnable(const JavaObject& t, std::string_view m, std::function<void()> r) override {
    fake->CallWithRunnable(t, m, std::move(r));
  }
  bool CallBoolean(const JavaObject& t, std::string_view m, bool a) override {
    return fake->CallBoolean(t, m, a);
  }
  // Looks for this object's answer to the given text, then for its answer to any argument, and
  // asks the fake last. Answers found here do not reach the fake, so its Arguments() has no record
  // of those calls.
  JavaValue CallMethod(const JavaObject& t, std::string_view m, const JavaArgs& a) override {
    Touch(m);
    const std::string* first = a.empty() ? nullptr : std::get_if<std::string>(&a[0]);
    // Without a text argument both keys are empty, and the second look merely repeats the first.
    for (const std::string& key : {first ? *first : std::string(), std::string()}) {
      auto it = _perObject.find({t.Id(), std::string(m), key});
      if (it == _perObject.end()) continue;
      // The same stored object may be handed out many times, and each time is one more handle to
      // release.
      if (const JavaObject* o = std::get_if<JavaObject>(&it->second); o && *o) ++_handed;
      return it->second;
    }
    return fake->CallMethod(t, m, a);
  }
  JavaValue CallStatic(const JavaObject& c, std::string_view m, const JavaArgs& a) override {
    Touch(m);
    return fake->CallStatic(c, m, a);
  }
  JavaObject CreateProxy(std::string_view i, Engyn::JavaProxyHandler h) override {
    return fake->CreateProxy(i, std::move(h));
  }
  void Release(const JavaObject& o) override { fake->Release(o); }

 private:
  // Gate for class lookups, static fields, CallObject, CallMethod and CallStatic: counts the name,
  // then throws if a failure is set for it. The exception type matters, as the classes under test
  // treat a Java exception and a bridge failure differently.
  void Touch(std::string_view member) {
    ++_calls[std::string(member)];
    auto it = _failing.find(std::string(member));
    if (it == _failing.end() || it->second == Failure::None) return;
    if (it->second == Failure::JavaException) throw Engyn::JavaException("java.lang.Exception: " + it->first);
    throw Engyn::JavaBridgeError("NoSuchMethodError: " + it->first);
  }

  std::map<std::tuple<int64_t, std::string, std::string>, JavaValue> _perObject;
  std::map<int64_t, JavaObject> _classOf;
  std::map<std::string, Failure> _failing;
  std::map<std::string, int> _calls;
  // Not lowered by Release(), which goes to the fake, so it counts only as part of the sum in
  // OpenObjects().
  int _handed = 0;
};

class Errors final : public Engyn::ILogSink {
 public:
  void Write(const Engyn::LogEntry& e) override {
    if (e.type == Engyn::LogType::Error) lines.push_back(e.message);
  }
  std::vector<std::string> lines;
};

constexpr const char* kActivity = "com.engyn.player.EngynPlayerActivity";
constexpr const char* kArrayClass = "java.lang.reflect.Array";
// The dollar sign is how Java's binary names mark a nested class.
constexpr const char* kInfoClass = "com.google.android.gms.ads.identifier.AdvertisingIdClient$Info";

// An Android app over a fresh fake Java side with an activity, its content resolver and the API level.
struct AndroidDevice : ::testing::Test {
  // Again in a test: a fresh app and the current bridge in place of the previous ones.
  void SetUpAndroid(int32_t sdk) {
    // Puts the original bridge back before a new one goes in. Otherwise previousBridge would end
    // up holding this test's own earlier bridge, and the destructor would leave that one
    // installed.
    if (installed) Engyn::JavaBridge::Set(previousBridge);
    // Ends the old scope first; a plain assignment would build the new one before the old was
    // destroyed.
    scopedApp.reset();
    installed = true;
    auto app = std::make_shared<Engyn::App>();
    app->SetPlatform(Engyn::RuntimePlatform::Android);
    scopedApp = std::make_unique<Engyn::Testing::ScopedApp>(app);
    previousBridge = Engyn::JavaBridge::Set(bridge);
    activity = bridge->fake->NewObject(kActivity);
    bridge->fake->SetStaticObject(Lanternfold::Base::AndroidContext::PlayerClass, "currentActivity",
                                  activity);
    resolver = bridge->fake->NewObject("android.content.ContentResolver");
    bridge->fake->SetResult(kActivity, "getContentResolver", resolver);
    bridge->fake->SetStaticInt(Lanternfold::Base::AndroidContext::VersionClass, "SDK_INT", sdk);
    // The storage class keeps the data directory between objects, so each setup starts by
    // forgetting it.
    AndroidStorageInfo::ResetForTests();
  }
  // Runs before each test. One that needs a new bridge or another level assigns bridge first and
  // then calls SetUpAndroid() again, which installs whatever bridge holds.
  void SetUp() override { SetUpAndroid(30); }
  ~AndroidDevice() override {
    // Without a setup previousBridge is empty, and setting it would take out a bridge that this
    // fixture did not replace.
    if (installed) Engyn::JavaBridge::Set(previousBridge);
    AndroidStorageInfo::ResetForTests();
  }
  // The counts belong to the current bridge, so a loop that makes a new one has to check before
  // its next turn.
  void ExpectAllReleased() {
    EXPECT_EQ(bridge->OpenClasses(), 0);
    EXPECT_EQ(bridge->OpenObjects(), 0);
  }
  // Play services present (the first class answers 0) and an advertising-id info object.
  JavaObject WithPlayServicesAndInfo() {
    bridge->fake->SetAnswer(AndroidDeviceInfo::ApiAvailabilityClass, "isGooglePlayServicesAvailable",
                            int32_t{0});
    const JavaObject info = bridge->fake->NewObject(kInfoClass);
    bridge->fake->SetAnswer(AndroidDeviceInfo::AdvertisingIdClientClass, "getAdvertisingIdInfo", info);
    return info;
  }

  std::shared_ptr<Bridge> bridge = std::make_shared<Bridge>();
  std::shared_ptr<Engyn::IJavaBridge> previousBridge;
  bool installed = false;
  std::unique_ptr<Engyn::Testing::ScopedApp> scopedApp;
  JavaObject activity, resolver;
  std::shared_ptr<Errors> errors = std::make_shared<Errors>();
  Engyn::Testing::ScopedLogSink sink{errors};
};

// --- Device facts -----------------------------------------------------------------------------

TEST_F(AndroidDevice, TheDisplayNameIsTheModelAloneOnlyWhenItStartsWithTheMakerInTheSameCase) {
  // The maker is put in front unless the model already begins with it, compared by case: "Google"
  // with "Google Pixel 7" stays as it is, while "google Pixel 7" becomes "Google google Pixel 7".
  // A model equal to the maker is not doubled.
  struct Case {
    const char* maker;
    const char* model;
    const char* expected;
  };
  for (const Case& c :
       {Case{"samsung", "SM-G991B", "samsung SM-G991B"}, Case{"Google", "Google Pixel 7", "Google Pixel 7"},
        Case{"Google", "google Pixel 7", "Google google Pixel 7"}, Case{"OnePlus", "OnePlus", "OnePlus"}}) {
    SCOPED_TRACE(c.model);
    bridge->SetStaticText(AndroidDeviceInfo::BuildClass, "MANUFACTURER", c.maker);
    bridge->SetStaticText(AndroidDeviceInfo::BuildClass, "MODEL", c.model);
    // The name is kept in the object, so a new one per case is needed to see the changed fields.
    AndroidDeviceInfo info;
    EXPECT_EQ(info.String(), c.expected);
    // The cases share one bridge and its count grows over them, so it is compared with its earlier
    // value and not with a fixed number.
    const int reads = bridge->Calls("MODEL");
    EXPECT_EQ(info.String(), c.expected);
    EXPECT_EQ(bridge->Calls("MODEL"), reads);  // kept
  }
  ExpectAllReleased();
}

TEST_F(AndroidDevice, AnAndroidIdOfNoneIsNotKeptAndIsAskedForAgain) {
  AndroidDeviceInfo info;
  // No answer is set yet, and that gives an empty text, not an error.
  EXPECT_EQ(info.Uid(), "");
  EXPECT_EQ(bridge->Calls("getString"), 1);
  bridge->fake->SetAnswer(AndroidDeviceInfo::SecureSettingsClass, "getString",
                          std::string("9774d56d682e549c"));
  EXPECT_EQ(info.Uid(), "9774d56d682e549c");
  EXPECT_EQ(info.Uid(), "9774d56d682e549c");
  // Three calls of Uid() make two reads: the empty one was not kept, the second was.
  EXPECT_EQ(bridge->Calls("getString"), 2);
  const std::vector<JavaArgs> asked = bridge->fake->Arguments("getString");
  ASSERT_EQ(asked.size(), 2u);
  // The setting is read through the activity's own content resolver.
  EXPECT_EQ(asked[1], (JavaArgs{resolver, std::string("android_id")}));
  ExpectAllReleased();
}

// The exception leaves PlatformVersion() with nothing stored, so the same object can read "14"
// once the field answers.
TEST_F(AndroidDevice, AFailingBridgeReachesTheCallerOfTheKeptTextsAndKeepsNothing) {
  bridge->Fail("RELEASE", Failure::JavaException);
  AndroidDeviceInfo info;
  EXPECT_THROW(info.PlatformVersion(), Engyn::JavaException);
  ExpectAllReleased();
  bridge->Fail("RELEASE", Failure::None);
  bridge->SetStaticText(AndroidDeviceInfo::BuildVersionClass, "RELEASE", "14");
  EXPECT_EQ(info.PlatformVersion(), "14");
}

TEST_F(AndroidDevice, ThePlayServicesCheckFallsBackOnAJavaErrorAndLogsOtherFailures) {
  struct Case {
    const char* name;
    Failure first;
    std::optional<int32_t> second;  // none: the second class fails with a Java error
    Failure secondFailure;
    bool available;
    bool logged;
  };
  // In the first row the second class is set to fail, yet nothing is logged: the first answer ends
  // the check. In the fifth the second class would answer 0, but a bridge failure in the first
  // does not fall back to it. An answer of 2 is a plain no and goes unlogged, while a check that
  // gets no answer is logged.
  const Case cases[] = {
      {"first answers", Failure::None, std::nullopt, Failure::None, true, false},
      {"first throws, second answers 0", Failure::JavaException, 0, Failure::None, true, false},
      {"first throws, second answers 2", Failure::JavaException, 2, Failure::None, false, false},
      {"both throw", Failure::JavaException, std::nullopt, Failure::JavaException, false, true},
      {"first fails in the bridge", Failure::BridgeError, 0, Failure::None, false, true},
      {"second fails in the bridge", Failure::JavaException, 0, Failure::BridgeError, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bridge per row brings empty counts and failures. The log belongs to the fixture and
    // has to be cleared by hand.
    bridge = std::make_shared<Bridge>();
    errors->lines.clear();
    SetUpAndroid(30);
    bridge->fake->SetAnswer(AndroidDeviceInfo::ApiAvailabilityClass, "isGooglePlayServicesAvailable",
                            int32_t{0});
    if (c.second)
      bridge->fake->SetAnswer(AndroidDeviceInfo::PlayServicesUtilClass, "isGooglePlayServicesAvailable",
                              *c.second);
    // The check names its class first: the failures are set on the class lookups.
    bridge->Fail(AndroidDeviceInfo::ApiAvailabilityClass, c.first);
    // In the first row this failure is a trap: it would show if the second class were asked.
    if (!c.second) bridge->Fail(AndroidDeviceInfo::PlayServicesUtilClass, Failure::JavaException);
    if (c.secondFailure != Failure::None)
      bridge->Fail(AndroidDeviceInfo::PlayServicesUtilClass, c.secondFailure);
    // The id and the tracking choice are set in each row, so an empty id below is the work of the
    // availability check.
    bridge->fake->SetAnswer(AndroidDeviceInfo::AdvertisingIdClientClass, "getAdvertisingIdInfo",
                            bridge->fake->NewObject(kInfoClass));
    bridge->fake->SetAnswer(kInfoClass, "getId", std::string("38400000-8cf0-11bd-b23e-10b96e40000d"));
    bridge->fake->SetAnswer(kInfoClass, "isLimitAdTrackingEnabled", false);

    AndroidDeviceInfo info;
    EXPECT_EQ(info.AdvertisingId(), c.available ? "38400000-8cf0-11bd-b23e-10b96e40000d" : "");
    EXPECT_EQ(info.AdvertisingIdEnabled(), c.available);
    const int checks = bridge->Calls(AndroidDeviceInfo::ApiAvailabilityClass);
    EXPECT_EQ(checks, 1);  // asked once, then kept
    // One line at most, though both the id and the tracking choice depend on the check.
    EXPECT_EQ(errors->lines, c.logged ? std::vector<std::string>{AndroidDeviceInfo::PlayServicesError}
                                      : std::vector<std::string>{});
    ExpectAllReleased();
  }
}

// An answer of 9 is a valid no, so nothing is logged. Three facts share one check, and the
// advertising info is not asked for at all.
TEST_F(AndroidDevice, WithoutPlayServicesTheAdIdIsEmptyAndTrackingIsOff) {
  bridge->fake->SetAnswer(AndroidDeviceInfo::ApiAvailabilityClass, "isGooglePlayServicesAvailable",
                          int32_t{9});
  AndroidDeviceInfo info;
  EXPECT_EQ(info.AdvertisingId(), "");
  EXPECT_EQ(info.IDFA(), "");
  EXPECT_FALSE(info.AdvertisingIdEnabled());
  EXPECT_EQ(bridge->Calls("isGooglePlayServicesAvailable"), 1);
  EXPECT_EQ(bridge->Calls("getAdvertisingIdInfo"), 0);
  EXPECT_TRUE(errors->lines.empty());
  ExpectAllReleased();
}

TEST_F(AndroidDevice, TheAdIdAndTrackingChoiceEachAskTheirOwnInfoAndKeepTheAnswer) {
  const JavaObject infoObject = WithPlayServicesAndInfo();
  bridge->fake->SetAnswer(kInfoClass, "getId", JavaValue{});  // none first: not kept
  bridge->fake->SetAnswer(kInfoClass, "isLimitAdTrackingEnabled", true);
  AndroidDeviceInfo info;
  EXPECT_EQ(info.AdvertisingId(), "");
  bridge->fake->SetAnswer(kInfoClass, "getId", std::string("38400000-8cf0-11bd-b23e-10b96e40000d"));
  EXPECT_EQ(info.AdvertisingId(), "38400000-8cf0-11bd-b23e-10b96e40000d");
  EXPECT_EQ(info.IDFA(), info.AdvertisingId());
  // Java tells whether tracking is limited and the fact tells whether it is enabled, so true turns
  // into false.
  EXPECT_FALSE(info.AdvertisingIdEnabled());  // limited tracking
  info.AdvertisingIdEnabled();
  // The null id took the first request, the real id the second and the tracking choice the third.
  // IDFA() and the repeats were answered from what was kept, the false included.
  EXPECT_EQ(bridge->Calls("getAdvertisingIdInfo"), 3);
  ExpectAllReleased();
  (void)infoObject;
}

// The two failures differ in what they leave behind. A bridge failure throws and stores nothing,
// so the later calls ask again; a Java exception is turned into an empty id and no tracking, and
// those answers are stored.
TEST_F(AndroidDevice, AJavaErrorGivesNoAdIdWhileABridgeFailureReachesTheCaller) {
  WithPlayServicesAndInfo();
  bridge->fake->SetAnswer(kInfoClass, "getId", std::string("id"));
  bridge->Fail("getAdvertisingIdInfo", Failure::BridgeError);
  AndroidDeviceInfo info;
  EXPECT_THROW(info.AdvertisingId(), Engyn::JavaBridgeError);
  EXPECT_THROW(info.AdvertisingIdEnabled(), Engyn::JavaBridgeError);
  ExpectAllReleased();
  bridge->Fail("getAdvertisingIdInfo", Failure::JavaException);
  EXPECT_EQ(info.AdvertisingId(), "");
  EXPECT_FALSE(info.AdvertisingIdEnabled());
  bridge->Fail("getAdvertisingIdInfo", Failure::None);
  // Java would now answer "id". A null id is asked for again, as the test before shows, but the
  // empty text from a Java exception stays.
  EXPECT_EQ(info.AdvertisingId(), "");  // the empty answer is kept
  EXPECT_FALSE(info.AdvertisingIdEnabled());
  ExpectAllReleased();
}

TEST_F(AndroidDevice, TheArchitectureFollowsTheApiLevel) {
  struct Case {
    int32_t sdk;
    std::vector<std::string> abis;
    const char* expected;
  };
  // Level 30 takes the first entry of SUPPORTED_ABIS, and level 21 with an empty list gives an
  // empty text without a log line. Level 19 takes CPU_ABI, "armeabi-v7a", although the list holds
  // "x86_64".
  for (const Case& c : {Case{30, {"arm64-v8a", "armeabi-v7a"}, "arm64-v8a"}, Case{21, {}, ""},
                        Case{19, {"x86_64"}, "armeabi-v7a"}}) {
    SCOPED_TRACE(c.sdk);
    bridge = std::make_shared<Bridge>();
    SetUpAndroid(c.sdk);
    // This is the Java runtime's name for a String array. Its length and entries are read through
    // java.lang.reflect.Array, so those calls get the answers below.
    const JavaObject array = bridge->fake->NewObject("[Ljava.lang.String;");
    bridge->fake->SetStaticObject(AndroidDeviceInfo::BuildClass, "SUPPORTED_ABIS", array);
    bridge->fake->SetAnswer(kArrayClass, "getLength", static_cast<int32_t>(c.abis.size()));
    // An empty list gets no entry to hand out; the length of 0 alone has to lead to the empty
    // text.
    if (!c.abis.empty()) bridge->fake->SetAnswer(kArrayClass, "get", bridge->Text(c.abis[0]));
    bridge->SetStaticText(AndroidDeviceInfo::BuildClass, "CPU_ABI", "armeabi-v7a");
    AndroidDeviceInfo info;
    EXPECT_EQ(info.Architecture(), c.expected);
    EXPECT_EQ(info.CpuArchitecture(), c.expected);
    EXPECT_TRUE(errors->lines.empty());
    ExpectAllReleased();
  }
}

// Unlike the kept texts, the architecture does not pass a bridge failure on. Two facts are asked
// for and one line is logged, so the empty result was kept after the first.
TEST_F(AndroidDevice, AnArchitectureThatCannotBeReadIsEmptyLoggedAndKept) {
  bridge->Fail("SUPPORTED_ABIS", Failure::BridgeError);
  AndroidDeviceInfo info;
  EXPECT_EQ(info.Architecture(), "");
  EXPECT_EQ(info.CpuArchitecture(), "");
  EXPECT_EQ(errors->lines, std::vector<std::string>{AndroidDeviceInfo::ArchitectureError});
  ExpectAllReleased();
}

// --- Memory and storage facts -------------------------------------------------------------------

struct AndroidMemory : AndroidDevice {
  // A memory-info object the constructor makes and the activity manager fills.
  JavaObject MemoryInfoObject(int64_t total, int64_t avail) {
    // The service name is itself read from a static field, and its text is the key under which
    // getSystemService hands out the manager.
    bridge->SetStaticText(AndroidDeviceInfo::ContextClass, "ACTIVITY_SERVICE", "activity");
    const JavaObject manager = bridge->fake->NewObject("android.app.ActivityManager");
    bridge->On(activity, "getSystemService", manager, "activity");
    const JavaObject info = bridge->fake->NewObject(AndroidMemoryInfo::MemoryInfoClass);
    // "<init>" is the Java runtime's name for a constructor, so making a MemoryInfo gives this
    // prepared object. Its numbers are set in advance; getMemoryInfo on the fake fills in nothing.
    bridge->fake->SetAnswer(AndroidMemoryInfo::MemoryInfoClass, "<init>", info);
    bridge->SetLongField(info, "totalMem", total);
    bridge->SetLongField(info, "availMem", avail);
    return info;
  }
};

TEST_F(AndroidMemory, MemoryIsReadAnewAndUsedEqualsActive) {
  // Sizes above 4 GiB also show that the values are not cut to 32 bits: 6 GiB in total less 2 GiB
  // free gives 4 GiB used.
  const JavaObject info = MemoryInfoObject(int64_t{6} << 30, int64_t{2} << 30);
  AndroidMemoryInfo memory;
  EXPECT_EQ(memory.TotalMemory(), uint64_t{6} << 30);
  EXPECT_EQ(memory.FreeMemory(), uint64_t{2} << 30);
  EXPECT_EQ(memory.UsedMemory(), uint64_t{4} << 30);
  EXPECT_EQ(memory.ActiveMemory(), memory.UsedMemory());
  // The manager must be given the very object the numbers are then read from.
  EXPECT_EQ(bridge->fake->Arguments("getMemoryInfo").back(), (JavaArgs{info}));
  ExpectAllReleased();
}

TEST_F(AndroidMemory, AJavaErrorGivesZeroForTheFactAndOtherFailuresReachTheCaller) {
  // With 1000 and 400 in place, a zero below comes from the error and not from missing numbers.
  MemoryInfoObject(1000, 400);
  AndroidMemoryInfo memory;
  bridge->Fail("getMemoryInfo", Failure::JavaException);
  EXPECT_EQ(memory.TotalMemory(), 0u);
  EXPECT_EQ(memory.FreeMemory(), 0u);
  EXPECT_EQ(memory.UsedMemory(), 0u);
  // The same member now fails in the bridge, which is not turned into zero. That the call fails at
  // all shows that the earlier zero was not kept.
  bridge->Fail("getMemoryInfo", Failure::BridgeError);
  EXPECT_THROW(memory.TotalMemory(), Engyn::JavaBridgeError);
  ExpectAllReleased();
}

// The new bridge has no activity service and no memory object, so the total has to come from
// SystemFacts.
TEST_F(AndroidMemory, BelowLevel16TheTotalIsTheEnginesSystemMemory) {
  bridge = std::make_shared<Bridge>();
  SetUpAndroid(15);
  SystemFacts facts;
  facts.SystemMemorySize = 3072;
  SystemFacts::Set(facts);
  // Megabytes become bytes: 3072 * 1048576 = 3,221,225,472. That is more than a signed 32-bit
  // number holds, hence the 64-bit operand.
  EXPECT_EQ(AndroidMemoryInfo().TotalMemory(), uint64_t{3072} * 1048576);
  // The facts are process-wide, so they are cleared to let the next reader take the system's own
  // again.
  SystemFacts::Set(std::nullopt);
}

TEST_F(AndroidMemory, StorageIsTheDataPartitionsByBytesOrByBlocks) {
  // Level 30 is there for the byte methods and level 17 for the block methods; the same three
  // sizes are expected from both.
  for (int32_t sdk : {30, 17}) {
    SCOPED_TRACE(sdk);
    bridge = std::make_shared<Bridge>();
    SetUpAndroid(sdk);
    const JavaObject dir = bridge->fake->NewObject("java.io.File");
    bridge->fake->SetAnswer(AndroidStorageInfo::EnvironmentClass, "getDataDirectory", dir);
    bridge->fake->SetAnswer("java.io.File", "getAbsolutePath", std::string("/data"));
    bridge->fake->SetAnswer(AndroidStorageInfo::StatFsClass, "<init>",
                            bridge->fake->NewObject(AndroidStorageInfo::StatFsClass));
    bridge->fake->SetAnswer(AndroidStorageInfo::StatFsClass, "getTotalBytes", int64_t{64} << 30);
    bridge->fake->SetAnswer(AndroidStorageInfo::StatFsClass, "getFreeBytes", int64_t{16} << 30);
    // Chosen to match the byte answers: 16,777,216 blocks of 4096 bytes are 64 GiB, and 4,194,304
    // are 16 GiB. The factors are 32-bit but the products are not, so they have to be widened
    // before multiplying.
    bridge->fake->SetAnswer(AndroidStorageInfo::StatFsClass, "getBlockCount", int32_t{16'777'216});
    bridge->fake->SetAnswer(AndroidStorageInfo::StatFsClass, "getFreeBlocks", int32_t{4'194'304});
    bridge->fake->SetAnswer(AndroidStorageInfo::StatFsClass, "getBlockSize", int32_t{4096});
    AndroidStorageInfo storage;
    EXPECT_EQ(storage.TotalStorage(), uint64_t{64} << 30);
    EXPECT_EQ(storage.FreeStorage(), uint64_t{16} << 30);
    EXPECT_EQ(storage.UsedStorage(), uint64_t{48} << 30);
    // Three facts were read by now, with one lookup of the directory.
    EXPECT_EQ(bridge->Calls("getDataDirectory"), 1);  // kept for the class
    // StatFs is made for the path text of the directory, not for the File object.
    EXPECT_EQ(bridge->fake->Arguments("<init>").back(), (JavaArgs{std::string("/data")}));
    // Both are set to fail so that the one used at this level does, whichever it is. The zero also
    // shows that the earlier 16 GiB was not kept.
    bridge->Fail("getFreeBytes", Failure::JavaException);
    bridge->Fail("getFreeBlocks", Failure::JavaException);
    EXPECT_EQ(storage.FreeStorage(), 0u);
    ExpectAllReleased();
    AndroidStorageInfo::ResetForTests();
  }
}

}  // namespace
