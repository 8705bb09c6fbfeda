/*
 * Checks the crash reporter from the outside: tests feed it log entries, app events and listed
 * crashes, then look at the files, requests, tracked events and preferences it leaves behind. The
 * fixture supplies a run folder, a fixed clock and a quiet log sink, and most tests build an
 * AppRun on top, whose fakes they drive by hand. Order matters in them: whatever stands for an
 * earlier run is written before Enable, which picks it up, and sending then moves on only through
 * Update, an app event or a direct send call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/crash/BaseCrashReporter.hpp"
#include "framework/crash/CrashLogs.hpp"
#include "framework/crash/Report.hpp"
#include "framework/crash/tests/CrashTestKit.hpp"
#include "framework/server-sync/LanternfoldEventTracker.hpp"
#include "framework/storage/FileAttrStorage.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/core/Assert.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Crash;
using namespace CrashTestKit;
using Attributes::AttrPtr;

// 2024-03-05 14:07:09 UTC.
constexpr int64_t kStamp = 1'709'647'629;

// A reporter whose earlier-run crashes are given by the test.
class ListedReporter : public BaseCrashReporter {
 public:
  std::vector<std::shared_ptr<Report>> Crashes;
  // Hands out shared pointers, so a test that keeps its own reference can still ask a report what
  // was done to it once the reporter has finished.
  std::vector<std::shared_ptr<Report>> GetPendingCrashes() override { return Crashes; }
};

// A crash with fixed answers. The uuid replaces the random one made by the base constructor,
// because the retry count's preference key is built from it: "17-1.4.2.crash" is counted under
// "17-1.4.2.crash_crash_retries".
class NamedReport : public Report {
 public:
  NamedReport(std::string uuid, int64_t time, std::string version)
      : _time(time), _version(std::move(version)) {
    SetUuid(std::move(uuid));
  }
  int64_t Timestamp() const override { return _time; }
  std::string CrashVersion() const override { return _version; }
  std::string StackTrace() const override { return "c3RhY2s="; }
  std::string Log() const override { return "device log"; }
  // Counts instead of deleting, so a test can tell one removal from two or none.
  void Remove() override { ++Removals; }
  int Removals = 0;

 private:
  int64_t _time;
  std::string _version;
};

// Members are built from top to bottom and destroyed in reverse after the test body, so the
// folder, the sink and the clock are there before an AppRun starts and outlive it.
struct CrashReporterTest : testing::Test {
  RunFolder run;
  // The engine's stderr sink stays quiet: the tests log on purpose.
  Engyn::Testing::ScopedLogSink quiet{std::make_shared<QuietSink>()};
  // The clock counts ten million ticks a second, so kStamp becomes 17,096,476,290,000,000 ticks on
  // top of those at the Unix epoch. Timestamps taken during a test therefore equal kStamp.
  Engyn::Testing::ScopedClock clock{
      std::make_shared<Engyn::FakeClock>(Engyn::Clock::UnixEpochTicks + kStamp * 10'000'000)};
};

// Walks nested dictionaries key by key and gives the value at the end as text. The whole path must
// exist, since nothing is checked on the way. Numbers and booleans come back as text too: 1 as
// "1", true as "True".
std::string Text(const AttrPtr<Attributes::Attr>& node, std::initializer_list<std::string_view> path) {
  AttrPtr<Attributes::Attr> at = node;
  for (std::string_view key : path) at = at->AsDic()->Get(key);
  return at->AsValue()->ToString();
}

TEST_F(CrashReporterTest, OneExceptionIsRecordedOncePerSceneLoadAndEachLogTypeAsThePartSays) {
  AppRun<> r;
  r.reporter->Enable();
  Engyn::Debug::LogError("boom");
  Engyn::Debug::LogError("boom");
  Engyn::Debug::LogWarning("only a warning");
  Engyn::Debug::Log("plain");
  EXPECT_EQ(run.Files(run.ExceptionsDir()), 1u);
  EXPECT_EQ(r.tracker->Count(BaseCrashReporter::ExceptionEvent), 1u);
  r.reporter->ClearUniqueExceptions();  // what a scene load does
  Engyn::Debug::LogError("boom");
  EXPECT_EQ(run.Files(run.ExceptionsDir()), 2u);

  // An error is handled (type 1), an exception not (0), a reported one handled.
  Engyn::Debug::LogException(std::runtime_error("thrown"));
  r.reporter->ReportHandledException(std::runtime_error("caught"));
  // By index: the first boom, the boom after the clearing, the thrown exception and the reported
  // one. The repeated boom, the warning and the plain entry gave no event.
  ASSERT_EQ(r.tracker->Events.size(), 4u);
  const auto type = [&](size_t i) {
    return Text(r.tracker->Events[i].Data, {"error", "engyn_exception", "type"});
  };
  EXPECT_EQ(type(0), "1");
  EXPECT_EQ(type(2), "0");
  EXPECT_EQ(type(3), "1");
  EXPECT_EQ(Text(r.tracker->Events[0].Data, {"error", "engyn_exception", "message"}), "boom");

  // Switched off, each kind is ignored.
  r.reporter->SetErrorLogActive(false);
  r.reporter->SetExceptionLogActive(false);
  // Texts not used before, so a missing event can only come from the switches and not from the
  // duplicate check.
  Engyn::Debug::LogError("new error");
  Engyn::Debug::LogException(std::runtime_error("new exception"));
  EXPECT_EQ(r.tracker->Events.size(), 4u);
  // Not running, nothing is heard.
  r.reporter->SetErrorLogActive(true);
  // The error switch is on again by now, so the silence that follows is due to Disable alone.
  r.reporter->Disable();
  Engyn::Debug::LogError("after disable");
  EXPECT_EQ(r.tracker->Events.size(), 4u);
}

TEST_F(CrashReporterTest, TheStoredLogHasTheHeadAndTheExceptionAndNoSecret) {
  AppRun<> r;
  r.reporter->Enable();
  // One secret is a query parameter and the other a quoted JSON field. The two are written
  // differently, and the masking has to find both.
  Engyn::Debug::LogError("GET https://x/api?session_id=abc123&a=1 failed {\"security_token\": \"tok-9\"}");
  ASSERT_EQ(run.Files(run.ExceptionsDir()), 1u);
  const std::string key = r.reporter->ExceptionStore()->StoredKeys().front();
  // Reads the raw file and not the parsed log, so a secret would be found under whatever key it
  // had been stored.
  const std::string file = Read(run.ExceptionsDir() / key);
  EXPECT_EQ(file.find("abc123"), std::string::npos) << file;
  EXPECT_EQ(file.find("tok-9"), std::string::npos) << file;
  // The mask covers the nine read, write and execute bits, so equality means exactly 0600: nothing
  // for the group or others.
  EXPECT_EQ(std::filesystem::status(run.ExceptionsDir() / key).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
      << "the user's alone";
  auto log = r.reporter->ExceptionStore()->Load(key);
  EXPECT_EQ(Text(log, {"platform"}), "android");
  EXPECT_EQ(Text(log, {"ts"}), std::to_string(kStamp));
  EXPECT_EQ(Text(log, {"user_id"}), "42");
  EXPECT_EQ(Text(log, {"device", "os"}), "14");
  EXPECT_EQ(Text(log, {"device", "model"}), "Fake Phone");
  EXPECT_EQ(Text(log, {"client", "version"}), "310");
  EXPECT_EQ(Text(log, {"client", "bundle_version"}), "1.4.2-310");
  // The file is named by the uuid inside the log, which is how a sent log is matched with the file
  // to delete.
  EXPECT_EQ(Text(log, {"exception", "uuid"}), key);
  EXPECT_EQ(Text(log, {"exception", "handled"}), "True");
  EXPECT_NE(Text(log, {"exception", "log"}).find("session_id=***"), std::string::npos);
  // Compared as a list, so the order of the top-level keys is checked along with their presence.
  EXPECT_EQ(log->AsDic()->Keys(),
            (std::vector<std::string>{"platform", "ts", "user_id", "device", "client", "exception"}));

  // The user id stays once the service forgets it.
  r.users->Id = 0;
  EXPECT_EQ(r.reporter->UserId(), 42u);
}

TEST_F(CrashReporterTest, LongTextsAreCutAndTheUniqueSetDropsItsOldest) {
  AppRun<> r;
  r.reporter->Enable();
  Engyn::Debug::LogError(std::string(40 * 1024, 'x'));
  const std::string key = r.reporter->ExceptionStore()->StoredKeys().front();
  const std::string log = Text(r.reporter->ExceptionStore()->Load(key), {"exception", "log"});
  // The marker counts towards the bound: the text kept and the marker together come to
  // MaxFieldBytes, not more.
  EXPECT_EQ(log.size(), CrashLogs::MaxFieldBytes);
  EXPECT_TRUE(log.ends_with(CrashLogs::CutMarker));
  // A cut at a character boundary: no half of a two-byte letter.
  EXPECT_EQ(CrashLogs::CutStart("aébbbbbb", 2 + CrashLogs::CutMarker.size()),
            "a" + std::string(CrashLogs::CutMarker));

  r.reporter->MaxStoredExceptions = 0;  // only the set matters here
  // The loop logs one text more than the set holds, and the long text above is already in it. That
  // is two too many, so the long text and "error 0" drop out.
  for (size_t i = 0; i <= BaseCrashReporter::MaxUniqueExceptions; ++i)
    Engyn::Debug::LogError("error " + std::to_string(i));
  const size_t tracked = r.tracker->Events.size();
  Engyn::Debug::LogError("error 0");  // the oldest was dropped: seen as new
  EXPECT_EQ(r.tracker->Events.size(), tracked + 1);
  Engyn::Debug::LogError("error 1000");  // still held
  EXPECT_EQ(r.tracker->Events.size(), tracked + 1);
}

TEST_F(CrashReporterTest, AFullStoreStillTracks) {
  AppRun<> r;
  r.reporter->Enable();
  // The store takes 200 files. The 201st error gets no file, but its event is tracked all the
  // same, so the two counts below differ by one.
  for (int i = 0; i < 201; ++i) Engyn::Debug::LogError("error " + std::to_string(i));
  EXPECT_EQ(run.Files(run.ExceptionsDir()), 200u);
  EXPECT_EQ(r.reporter->StoredExceptionCount(), 200u);
  EXPECT_EQ(r.tracker->Count(BaseCrashReporter::ExceptionEvent), 201u);
}

TEST_F(CrashReporterTest, ATickSendsOneBatchOfFiftyAndSuccessDeletesWhatWasSent) {
  // An earlier run left a file that does not parse; it sorts first, so it is in the batch.
  Write(run.ExceptionsDir() / "0-unreadable", "{not json");
  AppRun<> r;
  r.http->ClearScripts();
  // The answer is held back until the client's own Update, which lets the test look at the
  // reporter while the request is still running.
  r.http->On(FakeEndpoint::Base, 200, "{}", {}, Network::FakeHttpClient::Timing::NextFrame);
  r.reporter->Enable();
  for (int i = 0; i < 119; ++i) Engyn::Debug::LogError("error " + std::to_string(i));
  // 119 new errors and the unreadable file from before: the count goes by files, whether or not
  // they parse.
  ASSERT_EQ(r.reporter->StoredExceptionCount(), 120u);

  r.reporter->Update();
  ASSERT_EQ(r.Sent("exceptions").size(), 1u);
  const auto& request = *r.Sent("exceptions")[0];
  auto body = ParseBody(request);
  ASSERT_TRUE(body->IsList());
  // The batch takes 50 files, the unreadable one among them, so 49 logs are left for the body.
  EXPECT_EQ(body->AsList()->Count(), 49) << "the unreadable one is left out of the body";
  EXPECT_TRUE(request.CompressBody());
  EXPECT_EQ(request.GetHeader("Content-Type"), "application/json");
  EXPECT_TRUE(r.reporter->IsSendingExceptions());
  // Only one exception request may run at a time: a direct send is refused with false, just as the
  // tick below does nothing.
  EXPECT_FALSE(r.reporter->SendExceptions({"x"}));
  r.reporter->Update();  // a tick while it runs sends nothing
  EXPECT_EQ(r.Sent("exceptions").size(), 1u);

  r.http->Update();  // the answer
  EXPECT_FALSE(r.reporter->IsSendingExceptions());
  // All 50 files of the batch go, the unreadable one included: 120 - 50 = 70.
  EXPECT_EQ(run.Files(run.ExceptionsDir()), 70u);
  EXPECT_EQ(r.reporter->StoredExceptionCount(), 70u);
  EXPECT_FALSE(std::filesystem::exists(run.ExceptionsDir() / "0-unreadable"));

  // A failure keeps the batch, but not a file that does not read: it is never sent.
  Write(run.ExceptionsDir() / "00-unreadable", "[");
  // The file was written past the store, so the store has to drop what it knows of the folder
  // before the new file can join a batch.
  r.reporter->ExceptionStore()->Invalidate();
  r.http->ClearScripts();
  // With no timing given the answer comes within the send itself, so the checks can follow the
  // tick directly.
  r.http->On(FakeEndpoint::Base, 500, "{}");
  r.reporter->Update();
  // There were 71 files with the new one. The 500 answer keeps the logs that were sent, and only
  // the unreadable file goes: 70 again.
  EXPECT_EQ(run.Files(run.ExceptionsDir()), 70u);
  EXPECT_FALSE(std::filesystem::exists(run.ExceptionsDir() / "00-unreadable"));
  EXPECT_FALSE(r.reporter->IsSendingExceptions());
}

TEST_F(CrashReporterTest, StoredLogsReadBackAreBoundedAndCheckedBeforeTheyAreSent) {
  // Over the file bound; a log with an over-long text; a JSON value that is not a log.
  Write(run.ExceptionsDir() / "a-huge", "\"" + std::string(CrashLogs::MaxExceptionFileBytes, 'x') + "\"");
  // This file is within the file bound, but its 30 KB text is over the field bound, so it is cut
  // on reading and not thrown away.
  Write(
      run.ExceptionsDir() / "b-long",
      R"({"platform":"android","ts":1,"user_id":"1","device":{},"client":{},"exception":{"uuid":"b","log":")" +
          std::string(30 * 1024, 'y') + R"(","stacktrace":"","loadedlevel":"","handled":true}})");
  Write(run.ExceptionsDir() / "c-list", "[1,2]");
  AppRun<> r;
  r.reporter->Enable();
  // All three are counted, as Enable does not sort out the bad ones. That happens when the tick
  // reads them for sending.
  ASSERT_EQ(r.reporter->StoredExceptionCount(), 3u);
  r.reporter->Update();
  ASSERT_EQ(r.Sent("exceptions").size(), 1u);
  auto body = ParseBody(*r.Sent("exceptions")[0])->AsList();
  ASSERT_EQ(body->Count(), 1);
  const std::string log = Text(body->Get(0), {"exception", "log"});
  EXPECT_EQ(log.size(), CrashLogs::MaxFieldBytes);
  EXPECT_EQ(run.Files(run.ExceptionsDir()), 0u) << "sent, and the ones that did not read deleted";
}

TEST_F(CrashReporterTest, AWaitingBreadcrumbExceptionGoesOutWithTheNextSend) {
  AppRun<> r;
  r.reporter->Enable();
  r.breadcrumbs->SetLogException(std::make_exception_ptr(std::runtime_error("from a breadcrumb")));
  r.reporter->Update();
  // The slot is emptied when the exception is taken; otherwise each later tick would find it
  // again.
  EXPECT_EQ(r.breadcrumbs->LogException(), nullptr);
  ASSERT_EQ(r.tracker->Events.size(), 1u);
  EXPECT_NE(
      Text(r.tracker->Events[0].Data, {"error", "engyn_exception", "message"}).find("from a breadcrumb"),
      std::string::npos);
}

TEST_F(CrashReporterTest, BeforeLoginSendingFollowsTheSettingAndTheRetryCount) {
  struct Case {
    bool enabled;
    int earlierStarts;  // the count this start adds one to
    bool beforeLogin;
  };
  // Enable adds one to the count, and the crash goes out early when that makes three and the
  // setting is on. Two earlier starts give 3 and send; one gives 2 and waits. Five give 6, yet
  // nothing goes early with the setting off.
  for (const Case& c :
       std::vector<Case>{{false, 5, false}, {true, 1, false}, {true, 2, true}, {true, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << ", earlier " << c.earlierStarts);
    // Preferences outlive an AppRun, so the retry counts and facts of one case would otherwise
    // reach the next.
    Engyn::Prefs::Current().DeleteAll();
    AppRun<ListedReporter> r;
    r.reporter->EnableSendingCrashesBeforeLogin = c.enabled;
    r.reporter->Crashes = {std::make_shared<NamedReport>("17-1.4.2.crash", 17, "1.4.2")};
    Engyn::Prefs::Current().SetInt("17-1.4.2.crash_crash_retries", c.earlierStarts);
    r.reporter->Enable();
    EXPECT_EQ(r.reporter->Retries("17-1.4.2.crash"), c.earlierStarts + 1);
    int called = 0;
    r.reporter->SendCrashesBeforeLogin([&] { ++called; });
    // The callback comes once in each case, also when nothing was due, because the login waits for
    // it.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(r.tracker->Count(BaseCrashReporter::CrashEvent), c.beforeLogin ? 1u : 0u);
    r.events->TriggerGameWasLoaded();
    EXPECT_EQ(r.tracker->Count(BaseCrashReporter::CrashEvent), 1u) << "after login at the latest";
  }
}

TEST_F(CrashReporterTest, ACrashIsTrackedStoredSentAndForgottenOncePerProcess) {
  AppRun<ListedReporter> r;
  auto report = std::make_shared<NamedReport>("17-1.4.2.crash", 17, "1.4.2");
  r.reporter->Crashes = {report};
  r.breadcrumbs->Old = "old crumbs session_id=zzz";
  r.reporter->Enable();
  int called = 0;
  r.reporter->SendCrashesBeforeLogin([&] { ++called; });
  EXPECT_EQ(called, 1) << "nothing due before login: at once";
  EXPECT_TRUE(r.http->Requests().empty());

  r.events->TriggerGameWasLoaded();
  ASSERT_EQ(r.Sent("crash").size(), 1u);
  const auto& request = *r.Sent("crash")[0];
  EXPECT_EQ(request.QueryParams()->GetValue("platform")->ToString(), "android");
  EXPECT_TRUE(request.CompressBody());
  EXPECT_EQ(request.GetHeader("Content-Type"), "application/json");
  auto log = ParseBody(request);
  EXPECT_EQ(Text(log, {"crash", "uuid"}), "17-1.4.2.crash");
  EXPECT_EQ(Text(log, {"crash", "stacktrace"}), "c3RhY2s=");
  EXPECT_EQ(Text(log, {"crash", "logcat"}), "device log");
  // The earlier run's breadcrumbs pass through the same masking as the exception texts.
  EXPECT_EQ(Text(log, {"crash", "breadcrumb"}), "old crumbs session_id=***");
  EXPECT_EQ(Text(log, {"crash", "real_crash_time"}), "17");
  EXPECT_EQ(Text(log, {"crash", "crash_build_id"}), "1.4.2");
  const auto& tracked = r.tracker->Events.back();
  EXPECT_EQ(tracked.Name, BaseCrashReporter::CrashEvent);
  EXPECT_EQ(Text(tracked.Data, {"error", "mobile", "crash_timestamp"}), "17");
  EXPECT_EQ(Text(tracked.Data, {"error", "mobile", "type"}), "0");
  // The report gives up its own files once and its retry count goes with them, so the next start
  // has nothing left to count.
  EXPECT_EQ(report->Removals, 1);
  EXPECT_EQ(run.Files(run.CrashLogsDir()), 0u) << "200: the stored log is deleted";
  EXPECT_FALSE(Engyn::Prefs::Current().HasKey("17-1.4.2.crash_crash_retries"));

  // A restart of the game in the same process does not track it again.
  r.events->TriggerGameWasLoaded();
  // The test's list still holds the report, so the unchanged counts come from the reporter and not
  // from an emptied list.
  EXPECT_EQ(r.tracker->Count(BaseCrashReporter::CrashEvent), 1u);
  EXPECT_EQ(r.Sent("crash").size(), 1u);
}

// With the back end's tracker, the crash goes once the tracker's own batch has been answered.
TEST_F(CrashReporterTest, ACrashIsSentOnceTheTrackerHasPostedItsEvent) {
  AppRun<ListedReporter> r;
  // A real tracker in place of the fake one: events gather in its list until Send posts them,
  // which makes the wait between event and crash visible.
  auto tracker =
      std::make_shared<ServerSync::LanternfoldEventTracker>(nullptr, r.http, r.device, r.endpoint, r.users);
  r.reporter->EventTracker = tracker;
  r.reporter->Crashes = {std::make_shared<NamedReport>("17-1.4.2.crash", 17, "1.4.2")};
  r.reporter->Enable();
  r.events->TriggerGameWasLoaded();
  EXPECT_TRUE(r.Sent("crash").empty()) << "the event waits in the tracker's list";
  ASSERT_EQ(tracker->PendingCount(), 1u);
  EXPECT_EQ(tracker->Pending()[0]->Name, BaseCrashReporter::CrashEvent);
  // The answer to the tracker's batch sets off the crash request within this call, so both
  // requests are there without another tick.
  tracker->Send();
  EXPECT_EQ(r.Sent("unauthorized/track").size(), 1u);
  EXPECT_EQ(r.Sent("crash").size(), 1u);
  tracker->Dispose();
}

// A frame loop writes the preferences at its frames' end; the reporter's facts are on the disk at
// once, for a start that crashes before its frame ends (a crash while sending counts its retry).
TEST_F(CrashReporterTest, WhileSavesWaitForTheFramesEndTheReportersFactsAreOnTheDiskAtOnce) {
  Engyn::Testing::ScopedPrefs onDisk{Engyn::Prefs::Open(run.folder.Path() / "prefs")};
  // While this object lives, changed preferences wait for a save, as they do inside a frame. What
  // is found on the disk below was therefore saved on purpose.
  Engyn::Prefs::SaveCoalescing frameLoop;
  AppRun<ListedReporter> r;
  r.reporter->Crashes = {std::make_shared<NamedReport>("17-1.4.2.crash", 17, "1.4.2")};
  Engyn::Prefs::Current().SetInt("17-1.4.2.crash_crash_retries", 1);
  r.reporter->Enable();
  // Opens the same folder a second time, so the values come from the disk and not from the memory
  // behind Current().
  auto read = Engyn::Prefs::Open(run.folder.Path() / "prefs");
  EXPECT_EQ(read->GetInt("17-1.4.2.crash_crash_retries"), 2);
  EXPECT_EQ(read->GetInt(BaseCrashReporter::EnabledKey), 1);
  // The reporter's save wrote out everything waiting, the count set by the test included.
  EXPECT_FALSE(Engyn::Prefs::Current().SavePending());
  // The last run's memory warning, cleared after the login, is not reported again by a start that
  // crashes before its frame ends.
  Engyn::Prefs::Current().SetString(BaseCrashReporter::LastMemoryWarningKey, "1700");
  // Puts "1700" on the disk first, so the "0" read afterwards can only come from the reporter's
  // own save.
  Engyn::Prefs::Current().SaveNow();
  r.reporter->SendCrashesAfterLogin(nullptr);
  read = Engyn::Prefs::Open(run.folder.Path() / "prefs");
  EXPECT_EQ(read->GetString(BaseCrashReporter::LastMemoryWarningKey), "0");
}

TEST_F(CrashReporterTest, FailuresKeepTheReportsAndRetryCountsNeverGoBelowZero) {
  {
    AppRun<ListedReporter> r;
    r.reporter->Crashes = {std::make_shared<NamedReport>("9.crash", 9, "")};
    // Scripts a failed answer for the crash event. The crash is then not sent, and the retry added
    // by Enable is taken back: 1 - 1 = 0.
    r.tracker->Results = {Base::Error(500, "tracking down")};
    r.reporter->Enable();
    EXPECT_EQ(r.reporter->Retries("9.crash"), 1);
    r.reporter->SendCrashesAfterLogin(nullptr);
    EXPECT_EQ(r.reporter->Retries("9.crash"), 0);
    EXPECT_TRUE(r.Sent("crash").empty());
  }
  // Tracked, stored, but the send fails: the stored log stays with one retry less, and a start
  // later it is sent from the store.
  {
    // The preferences carry over from the block above, so the count starts at 0 and Enable makes
    // it 1 again.
    AppRun<ListedReporter> r;
    r.reporter->Crashes = {std::make_shared<NamedReport>("9.crash", 9, "")};
    r.http->ClearScripts();
    r.http->On(FakeEndpoint::Base, 503, "{}");
    r.reporter->Enable();
    r.reporter->SendCrashesAfterLogin(nullptr);
    // The log is stored before the request is made, so a failed send leaves it for a later try.
    EXPECT_EQ(run.Files(run.CrashLogsDir()), 1u);
    EXPECT_EQ(r.reporter->Retries("9.crash"), 0) << "one added at the start, one taken by the failure";
    r.reporter->SendCrashesAfterLogin(nullptr);  // the stored log fails again: still 0
    // The second failure would take the count from 0 to -1; it stops at 0 instead.
    EXPECT_EQ(r.reporter->Retries("9.crash"), 0);
  }
  {
    // No crash is handed in this time. What the reporter sends is the log the block above left in
    // the store.
    AppRun<> r;
    r.reporter->Enable();
    EXPECT_EQ(r.reporter->Retries("9.crash"), 1) << "every stored crash log counts a start";
    r.reporter->SendCrashesAfterLogin(nullptr);
    EXPECT_EQ(run.Files(run.CrashLogsDir()), 0u);
    ASSERT_EQ(r.Sent("crash").size(), 1u);
    // The report had an empty version, so its log was stored without a build id and comes back
    // from the store without one.
    EXPECT_FALSE(
        ParseBody(*r.Sent("crash")[0])->AsDic()->Get("crash")->AsDic()->ContainsKey("crash_build_id"));
  }
}

TEST_F(CrashReporterTest, AStoredCrashLogThatDoesNotReadIsDeletedUnsent) {
  // Breaks off inside the object, so it cannot be parsed.
  Write(run.CrashLogsDir() / "bad", "{\"crash\": 12");
  AppRun<> r;
  r.reporter->Enable();
  int called = 0;
  r.reporter->SendCrashesAfterLogin([&] { ++called; });
  // The callback must come even when no request was made, or a caller waiting for it would never
  // go on.
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(r.Sent("crash").empty());
  EXPECT_EQ(run.Files(run.CrashLogsDir()), 0u);
}

TEST_F(CrashReporterTest, AKillForLowMemoryIsInferredOnlyFromAllFourSigns) {
  struct Case {
    bool oldBreadcrumbs, wasActive, updated, nativeFiles, expected;
  };
  std::vector<Case> cases;
  // The 16 numbers give every mix of the four signs, one bit each. Only 3, binary 0011, expects a
  // kill: old breadcrumbs and an active last run, but no update and no native crash files.
  for (int bits = 0; bits < 16; ++bits)
    cases.push_back({(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, bits == 3});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.oldBreadcrumbs << c.wasActive << c.updated << c.nativeFiles);
    Engyn::Prefs& prefs = Engyn::Prefs::Current();
    prefs.DeleteAll();
    prefs.SetInt(BaseCrashReporter::EnabledKey, c.wasActive ? 1 : 0);
    prefs.SetInt(BaseCrashReporter::AppGoneBackgroundKey, 0);
    // The running version is 310, so a stored 300 reads as an update and a stored 310 as the same
    // app.
    prefs.SetString(BaseCrashReporter::LastAppVersionKey, c.updated ? "300" : "310");
    prefs.SetString(BaseCrashReporter::LastMemoryWarningKey, "0");
    AppRun<ListedReporter> r;
    if (c.oldBreadcrumbs) r.breadcrumbs->Old = "crumbs";
    if (c.nativeFiles) r.reporter->Crashes = {std::make_shared<NamedReport>("5-1.crash", 5, "1")};
    r.reporter->Enable();
    // A listed native crash also fills the pending list, so being non-empty proves nothing and the
    // first report's own flag decides. The empty check comes first, as an empty list has no
    // element 0.
    const bool memoryKill =
        !r.reporter->PendingReports().empty() && r.reporter->PendingReports()[0]->OutOfMemory();
    EXPECT_EQ(memoryKill, c.expected);
    if (c.updated) {
      EXPECT_EQ(r.breadcrumbs->Lines,
                (std::vector<std::string>{"App Version: 310", "App Was Updated. Last Version: 300"}));
    }
  }
  // An app that went to the background was not killed in the foreground.
  Engyn::Prefs::Current().SetInt(BaseCrashReporter::EnabledKey, 1);
  Engyn::Prefs::Current().SetInt(BaseCrashReporter::AppGoneBackgroundKey, 1);
  Engyn::Prefs::Current().SetString(BaseCrashReporter::LastAppVersionKey, "310");
  // The other signs are those of case 3 above, so the background mark alone is what rules out a
  // kill.
  AppRun<ListedReporter> r;
  r.breadcrumbs->Old = "crumbs";
  r.reporter->Enable();
  EXPECT_TRUE(r.reporter->PendingReports().empty());
}

TEST_F(CrashReporterTest, TheMemoryKillMessageTellsTheLastWarningOrItsAbsence) {
  // One minute before kStamp, which is why the text below reads 14:06:09 and not 14:07:09.
  const OutOfMemoryReport warned(kStamp - 60, "310");
  EXPECT_EQ(
      warned.StackTrace(),
      "APP KILLED IN FOREGROUND BECAUSE OF LOW MEMORY. RECEIVED MEMORY WARNING AT 03/05/2024 14:06:09 ts: " +
          std::to_string(kStamp - 60));
  EXPECT_EQ(warned.Timestamp(), kStamp - 60);
  EXPECT_TRUE(warned.OutOfMemory());
  const OutOfMemoryReport silent(0, "310");
  EXPECT_EQ(silent.StackTrace(),
            "APP KILLED IN FOREGROUND BECAUSE OF LOW MEMORY. NO MEMORY WARNING TIMESTAMP");
  // Without a warning the time is read from the clock, which the fixture holds at kStamp.
  EXPECT_EQ(silent.Timestamp(), kStamp) << "now";
  EXPECT_EQ(silent.CrashVersion(), "310");
  EXPECT_EQ(silent.Log(), "");
  // Made by the base constructor: 32 digits and four hyphens.
  EXPECT_EQ(silent.Uuid().size(), 36u);
}

TEST_F(CrashReporterTest, TheCrashLogLeavesOutAZeroTimeAndAnEmptyVersion) {
  const CrashLogs::Head head;
  struct Case {
    int64_t time;
    std::string version;
    bool hasTime, hasVersion;
  };
  // A time of 0 and an empty version each stand for "unknown". The cases set them one at a time to
  // show that either key is left out without the other.
  for (const Case& c :
       std::vector<Case>{{0, "", false, false}, {17, "", true, false}, {0, "2", false, true}}) {
    NamedReport report("u", c.time, c.version);
    auto crash = CrashLogs::CrashLog(head, report, std::nullopt)->Get("crash")->AsDic();
    EXPECT_EQ(crash->ContainsKey("real_crash_time"), c.hasTime);
    EXPECT_EQ(crash->ContainsKey("crash_build_id"), c.hasVersion);
    // Missing breadcrumbs are written as an empty text, unlike the time and the version, so this
    // key is there in each case.
    EXPECT_EQ(crash->GetValue("breadcrumb")->ToString(), "");
  }
}

TEST_F(CrashReporterTest, TheAppEventsKeepTheLastRunsFacts) {
  AppRun<> r;
  r.reporter->Enable();
  EXPECT_TRUE(r.reporter->WasEnabled());
  // Enable registers one repeating tick with an interval of 20; a second registration would show
  // as a second entry.
  EXPECT_EQ(r.scheduler->Intervals, std::vector<float>{20.f});
  r.events->TriggerMemoryWarning();
  Engyn::Prefs& prefs = Engyn::Prefs::Current();
  EXPECT_EQ(prefs.GetString(BaseCrashReporter::LastMemoryWarningKey), std::to_string(kStamp));
  EXPECT_EQ(r.breadcrumbs->Lines.back(), "Memory Warning");
  // A kill for low memory leaves no chance to write later, so the breadcrumbs are dumped as soon
  // as the warning comes.
  EXPECT_EQ(r.breadcrumbs->Dumps, 1);
  r.events->TriggerWillGoBackground();
  EXPECT_EQ(prefs.GetInt(BaseCrashReporter::AppGoneBackgroundKey), 1);
  // Leaving sets the mark and coming back clears it. A kill in between finds it set, and the next
  // start does not take it for a kill in the foreground.
  r.events->TriggerWasOnBackground();
  EXPECT_EQ(prefs.GetInt(BaseCrashReporter::AppGoneBackgroundKey), 0);
  r.events->TriggerGameWasLoaded();
  EXPECT_EQ(prefs.GetString(BaseCrashReporter::LastMemoryWarningKey), std::to_string(kStamp))
      << "a warning of this run stays";
  r.events->TriggerApplicationQuit();
  // A clean quit removes the breadcrumb files. The next start then finds no old breadcrumbs, one
  // of the signs a memory kill is inferred from.
  EXPECT_EQ(r.breadcrumbs->Removals, 1);
  r.reporter->Dispose();
  EXPECT_FALSE(r.reporter->WasEnabled());
  // Dispose has to undo every registration made by Enable, or the scheduler and the app events
  // would still call a reporter that has ended.
  EXPECT_EQ(r.scheduler->Registered, nullptr);
  EXPECT_EQ(r.events->EventListeners(), 0u);
  EXPECT_EQ(r.events->GameWasLoaded().Count(), 0u);
  EXPECT_THROW(r.reporter->ForceCrash(), Engyn::NullReferenceError);
}

TEST_F(CrashReporterTest, AFailingEndpointIsLoggedAndTheRequestStillGoes) {
  AppRun<> r;
  r.endpoint->Throws = true;
  r.reporter->Enable();
  Engyn::Debug::LogError("boom");
  // The endpoint throws during this tick. The reporter hears the logged failure while it is
  // sending, and must record it without giving up the request.
  r.reporter->Update();
  EXPECT_EQ(r.Sent("exceptions").size(), 1u);
  EXPECT_EQ(r.tracker->Count(BaseCrashReporter::ExceptionEvent), 2u)
      << "the endpoint's failure is itself an exception";
}

TEST_F(CrashReporterTest, EntriesLoggedOnAnotherThreadWaitForTheNextTick) {
  AppRun<> r;
  r.reporter->Enable();
  // Marks this thread as the main one, so that an entry from the worker can be told apart from the
  // reporter's own thread.
  Engyn::detail::SetMainThread(true);
  // Joined at once, so the entry has surely been logged before the check. No event at that point
  // means it is waiting, not that the worker has yet to run.
  std::thread([] { Engyn::Debug::LogError("from a worker"); }).join();
  EXPECT_EQ(r.tracker->Events.size(), 0u);
  r.reporter->Update();
  // Taken back before the last check, so the mark does not stay set after this test.
  Engyn::detail::SetMainThread(false);
  EXPECT_EQ(r.tracker->Events.size(), 1u);
}

}  // namespace
