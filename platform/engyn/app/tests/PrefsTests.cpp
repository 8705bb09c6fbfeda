/*
 * Checks the preferences store from its values in memory to the bytes and mode of its file. Most
 * tests set values, save, and open a second store on the same folder, because the first would
 * answer from memory whether or not anything was written. The hook before the rename serves two
 * ends: counting writes and making one fail at its most delicate point. The fixture adds a
 * headless host, whose frame loop turns Save() into a mark that is written at the frame's end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/DataFolderLock.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/testing/Files.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using Engyn::Prefs;
using Engyn::Testing::TempFolder;
namespace fs = std::filesystem;
using Engyn::Testing::ModeOf;
using Engyn::Testing::ReadFile;
using Engyn::Testing::WriteFile;

TEST(Prefs, ValuesSurviveSaveAndReopenInAUserOnlyFile) {
  TempFolder folder;
  const fs::path file = folder.Path() / "prefs.json";
  WriteFile(file, "{}", 0644);  // an older, too open file gets replaced by a 0600 one
  {
    auto prefs = Prefs::Open(folder.Path());
    // The value is itself JSON text with a backslash escape. It has to come back character for
    // character, with the escape not decoded.
    prefs->SetString("login", "{\"uid\":\"a\\u00e9\"}");
    // An empty key is a key like the others.
    prefs->SetString("", "empty key");
    prefs->SetString("CurrentLanguage", "日本語");
    prefs->SetInt("min", std::numeric_limits<int32_t>::min());
    prefs->SetInt("max", std::numeric_limits<int32_t>::max());
    // 0.1f has no exact decimal form, so the file needs enough digits to give back the same float;
    // the check below is for equality.
    prefs->SetFloat("tenth", 0.1f);
    // JSON has no number for NaN or infinity, so these two need a form of their own in the file.
    prefs->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs->SetFloat("-inf", -std::numeric_limits<float>::infinity());
    prefs->SetInt("dropped", 1);
    prefs->DeleteKey("dropped");
    prefs->Save();
  }
  EXPECT_EQ(ModeOf(file), 0600u);

  auto again = Prefs::Open(folder.Path());
  EXPECT_EQ(again->GetString("login"), "{\"uid\":\"a\\u00e9\"}");
  EXPECT_EQ(again->GetString(""), "empty key");
  EXPECT_EQ(again->GetString("CurrentLanguage"), "日本語");
  EXPECT_EQ(again->GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(again->GetInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(again->GetFloat("tenth"), 0.1f);
  EXPECT_TRUE(std::isnan(again->GetFloat("nan")));
  EXPECT_EQ(again->GetFloat("-inf"), -std::numeric_limits<float>::infinity());
  EXPECT_FALSE(again->HasKey("dropped"));
}

TEST(Prefs, KindsAreKeptApartAndDeletesForget) {
  Prefs prefs;  // in memory
  prefs.SetString("k", "text");
  // A text is not converted to a number: the caller's default comes back.
  EXPECT_EQ(prefs.GetInt("k", 7), 7);
  EXPECT_EQ(prefs.GetFloat("k", 2.5f), 2.5f);
  prefs.SetInt("k", 3);  // another kind replaces the value
  EXPECT_EQ(prefs.GetString("k", "none"), "none");
  EXPECT_EQ(prefs.GetInt("k"), 3);
  EXPECT_EQ(prefs.GetString("absent", "fallback"), "fallback");
  prefs.SetFloat("f", 1.f);
  prefs.DeleteKey("k");
  EXPECT_FALSE(prefs.HasKey("k"));
  EXPECT_TRUE(prefs.HasKey("f"));
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("f"));
  EXPECT_NO_THROW(prefs.Save());
  EXPECT_TRUE(prefs.FilePath().empty());
}

TEST(Prefs, AnUnsavedTextIsReadButNeverWritten) {
  TempFolder folder;
  auto prefs = Prefs::Open(folder.Path());
  prefs->SetString("kept", "on disk");
  prefs->SetUnsavedString("launch", "privilegedToken=Zq8Secret");
  EXPECT_EQ(prefs->GetString("launch"), "privilegedToken=Zq8Secret");
  EXPECT_TRUE(prefs->HasKey("launch"));
  prefs->Save();
  const std::string file = ReadFile(folder.Path() / Prefs::FileName);
  // The text is searched for in the raw file, since a reopened store would show only the keys it
  // accepted. The next check proves that the save did write.
  EXPECT_EQ(file.find("Zq8Secret"), std::string::npos);
  EXPECT_NE(file.find("on disk"), std::string::npos);
  EXPECT_FALSE(Prefs::Open(folder.Path())->HasKey("launch"));

  prefs->SetString("launch", "ordinary");  // an ordinary write is saved again
  prefs->Save();
  EXPECT_EQ(Prefs::Open(folder.Path())->GetString("launch"), "ordinary");
  // The unsaved mark must go with the key. If it outlived DeleteKey() and SetInt(), the 3 would be
  // missing from the file.
  prefs->SetUnsavedString("launch", "x");
  prefs->DeleteKey("launch");
  prefs->SetInt("launch", 3);
  prefs->Save();
  EXPECT_EQ(Prefs::Open(folder.Path())->GetInt("launch"), 3);
}

TEST(Prefs, ACrashBetweenWriteAndRenameLeavesTheOldFile) {
  TempFolder folder;
  auto prefs = Prefs::Open(folder.Path());
  prefs->SetString("login", "old identity");
  prefs->Save();
  const std::string before = ReadFile(prefs->FilePath());

  prefs->SetString("login", "new identity");
  bool sawTemporary = false;
  // Throwing here ends the save after the temporary is written and before prefs.json is touched.
  prefs->SetBeforeRename([&](const fs::path& temporary) {
    sawTemporary = true;
    EXPECT_EQ(temporary.parent_path(), folder.Path());  // same folder, so the rename is atomic
    EXPECT_EQ(ModeOf(temporary), 0600u);                // the secret is never readable by others
    EXPECT_NE(ReadFile(temporary).find("new identity"), std::string::npos);
    throw std::runtime_error("power cut");
  });
  // The hook's own exception type comes through Save(); it is not turned into an IOError.
  EXPECT_THROW(prefs->Save(), std::runtime_error);
  ASSERT_TRUE(sawTemporary);

  EXPECT_EQ(ReadFile(prefs->FilePath()), before);
  EXPECT_EQ(Prefs::Open(folder.Path())->GetString("login"), "old identity");

  // An empty hook takes the failing one away, and the value still in memory can be saved.
  prefs->SetBeforeRename({});
  prefs->Save();
  EXPECT_EQ(Prefs::Open(folder.Path())->GetString("login"), "new identity");
  // Neither the failed attempt nor the good one may leave its temporary in the folder.
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    EXPECT_EQ(entry.path().filename(), "prefs.json") << "left behind: " << entry.path();
}

TEST(Prefs, TemporaryFilesOfAnEarlierCrashAreIgnoredAndRemovedUnderTheLock) {
  TempFolder folder;
  WriteFile(folder.Path() / "prefs.json", R"({"strings":{"login":"kept"}})", 0600);
  const fs::path stale = folder.Path() / ".atomic-prefs.json.Ab12Cd.tmp";
  WriteFile(stale, R"({"strings":{"login":"half writ)", 0600);

  // The lock is taken before the store is opened: without the hold the leftover would stay.
  auto lock = Engyn::DataFolderLock::TryAcquire(folder.Path());
  auto prefs = Prefs::Open(folder.Path());
  EXPECT_EQ(prefs->GetString("login"), "kept");
  EXPECT_FALSE(fs::exists(stale));
}

TEST(Prefs, AnUnusableFileIsLoggedSetAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::string content;
  };
  // The binary case gives its length, 3, because the text starts with a zero byte and would
  // otherwise end up empty.
  const Case cases[] = {
      {"empty", ""},
      {"not JSON", "{\"strings\": {\"login\": \"secret-token\""},
      {"not an object", "[1, 2]"},
      {"section of the wrong type", R"({"strings": 5})"},
      {"binary", std::string("\0\x01\xff", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    WriteFile(folder.Path() / "prefs.json", c.content, 0600);
    auto log = std::make_shared<Engyn::CollectingLogSink>();
    Engyn::Testing::ScopedLogSink logScope(log);
    std::shared_ptr<Prefs> prefs;
    ASSERT_NO_THROW(prefs = Prefs::Open(folder.Path()));
    EXPECT_FALSE(prefs->HasKey("login"));
    ASSERT_EQ(log->Count(Engyn::LogType::Error), 1u);
    // The file may hold a login, so the log entry must not quote its content.
    EXPECT_EQ(log->Entries()[0].message.find("secret-token"), std::string::npos);
    EXPECT_EQ(ReadFile(folder.Path() / "prefs.json.corrupt.1"), c.content);

    // After setting the file aside the store still works and writes a new prefs.json.
    prefs->SetInt("fresh", 1);
    prefs->Save();
    EXPECT_EQ(Prefs::Open(folder.Path())->GetInt("fresh"), 1);
  }
}

TEST(Prefs, EntriesOfTheWrongKindAreDroppedAndTheRestKept) {
  TempFolder folder;
  // 5000000000 is above the int32 limit of 2147483647, 1.5 is not whole and 1e300 is beyond the
  // largest float, about 3.4e38. The whole number 2 is fine as a float, and "Infinity" is an
  // accepted word where "many" is not.
  WriteFile(folder.Path() / "prefs.json", R"({
    "strings": {"s": "ok", "n": 5},
    "ints": {"i": -3, "big": 5000000000, "text": "7", "frac": 1.5},
    "floats": {"f": 2, "huge": 1e300, "inf": "Infinity", "word": "many"}
  })");
  auto log = std::make_shared<Engyn::CollectingLogSink>();
  Engyn::Testing::ScopedLogSink logScope(log);
  auto prefs = Prefs::Open(folder.Path());
  EXPECT_EQ(prefs->GetString("s"), "ok");
  EXPECT_EQ(prefs->GetInt("i"), -3);
  EXPECT_EQ(prefs->GetFloat("f"), 2.f);
  EXPECT_EQ(prefs->GetFloat("inf"), std::numeric_limits<float>::infinity());
  for (const char* dropped : {"n", "big", "text", "frac", "huge", "word"})
    EXPECT_FALSE(prefs->HasKey(dropped)) << dropped;
  // Six entries are dropped with a single warning for the whole file.
  EXPECT_EQ(log->Count(Engyn::LogType::Warning), 1u);
}

// Each write costs two flushes to the disk: a save that would write what the file already holds
// writes nothing, but a change, a file gone, one open to others or a failed write is written.
TEST(Prefs, ASaveThatChangesNothingWritesNothing) {
  TempFolder folder;
  const fs::path file = folder.Path() / "prefs.json";
  int writes = 0;
  // Stores opened through this share one counter, raised once for each write that gets as far as
  // the rename.
  auto open = [&] {
    auto prefs = Prefs::Open(folder.Path());
    prefs->SetBeforeRename([&](const fs::path&) { ++writes; });
    return prefs;
  };
  auto prefs = open();
  prefs->SetInt("level", 3);
  prefs->Save();
  prefs->Save();
  EXPECT_EQ(writes, 1) << "the second save changed nothing";
  prefs->SetInt("level", 3);
  prefs->Save();
  EXPECT_EQ(writes, 1) << "set to the value it had";
  prefs->SetInt("level", 4);
  prefs->Save();
  EXPECT_EQ(writes, 2);
  prefs->SetUnsavedString("token", "secret");
  prefs->Save();
  EXPECT_EQ(writes, 2) << "an unsaved text is not in the file";

  // The store's values have not changed, so Save() has to look at the disk as well as at what it
  // remembers.
  fs::remove(file);
  prefs->Save();
  EXPECT_EQ(writes, 3) << "the file was gone";
  EXPECT_EQ(open()->GetInt("level"), 4);

  auto reopened = open();
  reopened->Save();
  EXPECT_EQ(writes, 3) << "read from the file, unchanged";

  // Adds read rights for group and others, 0600 to 0644. The content is still right, so the mode
  // alone causes the write.
  fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  auto widened = open();
  widened->Save();
  EXPECT_EQ(writes, 4) << "a file open to others is written again for the user alone";
  EXPECT_EQ(ModeOf(file), 0600u);

  // The write of 5 fails, then the value returns to 4, which the old file still holds. The save is
  // written all the same and the count goes from 4 to 5, as the throwing hook counted nothing.
  widened->SetInt("level", 5);
  widened->SetBeforeRename([](const fs::path&) { throw Engyn::IOError("crash before the rename"); });
  EXPECT_THROW(widened->Save(), Engyn::IOError);
  widened->SetBeforeRename([&](const fs::path&) { ++writes; });
  widened->SetInt("level", 4);
  widened->Save();
  EXPECT_EQ(writes, 5) << "after a failed write the file's content is not assumed";
  EXPECT_EQ(open()->GetInt("level"), 4);
}

TEST(Prefs, SaveIntoAMissingFolderMakesItForTheUserAlone) {
  TempFolder folder;
  // Opening on a folder that does not exist is allowed; the first save makes both levels.
  auto prefs = Prefs::Open(folder.Path() / "a" / "b");
  prefs->SetString("k", "v");
  prefs->Save();
  EXPECT_EQ(ModeOf(folder.Path() / "a" / "b"), 0700u);
  EXPECT_EQ(Prefs::Open(folder.Path() / "a" / "b")->GetString("k"), "v");
}

TEST(Prefs, AFailedSaveThrowsAnIOErrorAndKeepsTheValuesInMemory) {
  TempFolder folder;
  // A plain file in the folder's place makes the write fail.
  WriteFile(folder.Path() / "file", "not a folder");
  auto prefs = Prefs::Open(folder.Path() / "file");
  prefs->SetString("k", "v");
  EXPECT_THROW(prefs->Save(), Engyn::IOError);
  EXPECT_EQ(prefs->GetString("k"), "v");
}

// A host's frame loop: the current store is one on a folder, its writes counted.
class PrefsInAFrameLoop : public ::testing::Test {
 public:
  void SetUp() override {
    auto prefs = Prefs::Open(folder.Path());
    prefs->SetBeforeRename([this](const fs::path&) { ++writes; });
    // The pointer is taken before the store is moved away and does not own it; being the current
    // store keeps it alive.
    store = prefs.get();
    previous = Prefs::SetCurrent(std::move(prefs));
    // The host comes last: from here on saves are coalesced.
    host = std::make_unique<Engyn::HeadlessHost>();
  }
  void TearDown() override {
    // The host goes first, while the test's store is still current, because its end flushes that
    // store.
    host.reset();
    Prefs::SetCurrent(previous);
  }
  // What a store opened afresh on the folder reads.
  int32_t OnDisk(const char* key) { return Prefs::Open(folder.Path())->GetInt(key, -1); }

  // Declared first and so destroyed last, after whatever still writes into it.
  TempFolder folder;
  int writes = 0;
  Prefs* store = nullptr;
  std::shared_ptr<Prefs> previous;
  std::unique_ptr<Engyn::HeadlessHost> host;
};

TEST_F(PrefsInAFrameLoop, TheSavesOfAFrameAreOneWriteAtItsEndAndReadsSeeThemAtOnce) {
  ASSERT_TRUE(Prefs::SavesCoalesced());
  store->SetInt("a", 1);
  store->Save();
  store->SetInt("b", 2);
  store->Save();
  EXPECT_EQ(store->GetInt("a"), 1) << "the store reads what was set, written or not";
  EXPECT_TRUE(store->SavePending());
  EXPECT_EQ(writes, 0);
  host->Step();
  EXPECT_EQ(writes, 1) << "two saves, one write";
  EXPECT_FALSE(store->SavePending());
  EXPECT_EQ(OnDisk("a"), 1);
  EXPECT_EQ(OnDisk("b"), 2);
  EXPECT_EQ(ModeOf(folder.Path() / Prefs::FileName), 0600u);

  host->StepFrames(3);
  EXPECT_EQ(writes, 1) << "a frame without a save writes nothing";
  store->SetInt("a", 3);
  // Writes at once even though the host is still coalescing.
  store->SaveNow();
  EXPECT_EQ(writes, 2) << "a caller that needs it on the disk now has it";
  EXPECT_EQ(OnDisk("a"), 3);
}

TEST_F(PrefsInAFrameLoop, PauseQuitAndTheLoopsEndWriteWhatWasSavedBeforeThem) {
  struct Case {
    const char* name;
    std::function<void(PrefsInAFrameLoop&)> then;
  };
  // Each way out must write the pending save by itself, without a frame being stepped.
  const std::vector<Case> cases = {
      {"pause", [](PrefsInAFrameLoop&) { Engyn::App::Current().NotifyPause(true); }},
      {"quit", [](PrefsInAFrameLoop&) { EXPECT_TRUE(Engyn::App::Current().NotifyQuitting()); }},
      {"the host goes", [](PrefsInAFrameLoop& t) { t.host.reset(); }},
      {"the store is replaced", [](PrefsInAFrameLoop& t) { Prefs::SetCurrent(std::make_shared<Prefs>()); }},
  };
  // Each case saves a new number, 11 to 14, so a value left by the case before cannot pass for
  // this one's.
  int32_t value = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto prefs = Prefs::Open(folder.Path());
    store = prefs.get();
    Prefs::SetCurrent(std::move(prefs));
    // The case that drops the host leaves none for the next. Without one Save() would write at
    // once and the check for "not yet written" would fail.
    if (!host) host = std::make_unique<Engyn::HeadlessHost>();
    store->SetInt("v", ++value);
    store->Save();
    ASSERT_NE(OnDisk("v"), value) << "not yet written";
    c.then(*this);
    EXPECT_EQ(OnDisk("v"), value);
    // Takes back the first case's pause, so that the next does not start paused.
    Engyn::App::Current().NotifyPause(false);
  }
}

TEST_F(PrefsInAFrameLoop, AStoreThatGoesWritesItsPendingSave) {
  // This store is not the current one and no frame is stepped, so its destructor has to do the
  // write.
  auto own = Prefs::Open(folder.Path() / "own");
  own->SetString("k", "v");
  own->Save();
  EXPECT_TRUE(own->SavePending());
  own.reset();
  EXPECT_EQ(Prefs::Open(folder.Path() / "own")->GetString("k"), "v");
}

TEST_F(PrefsInAFrameLoop, AFailedWriteIsLoggedOnceAndTriedAgainAtTheNextSave) {
  auto log = std::make_shared<Engyn::CollectingLogSink>();
  Engyn::Testing::ScopedLogSink sink(log);
  bool fail = true;
  // Failed attempts are counted too, so writes shows how often the disk was tried.
  store->SetBeforeRename([&](const fs::path&) {
    ++writes;
    if (fail) throw Engyn::IOError("disk full");
  });
  store->SetInt("v", 1);
  // Does not throw: the write, and with it the failure, comes at the frame's end.
  store->Save();
  host->StepFrames(5);
  EXPECT_EQ(writes, 1) << "a refused write is not asked again every frame";
  EXPECT_TRUE(store->SavePending());
  EXPECT_EQ(log->Count(Engyn::LogType::Error), 1u);
  // Still not on the disk. This call makes no new attempt either, or the final count would be 3
  // instead of 2.
  EXPECT_FALSE(store->FlushSaves());
  fail = false;
  store->SetInt("w", 2);
  // A new Save() lifts the hold on retries. The file is written whole, so v from the failed round
  // arrives together with w.
  store->Save();
  host->Step();
  EXPECT_EQ(writes, 2);
  EXPECT_FALSE(store->SavePending());
  EXPECT_EQ(OnDisk("v"), 1);
  EXPECT_EQ(OnDisk("w"), 2);
}

TEST(Prefs, WithoutAFrameLoopASaveWritesAtOnce) {
  // Guards the premise: a holder left over from elsewhere would turn the save below into a mark.
  ASSERT_FALSE(Prefs::SavesCoalesced());
  TempFolder folder;
  auto prefs = Prefs::Open(folder.Path());
  prefs->SetInt("v", 1);
  prefs->Save();
  EXPECT_FALSE(prefs->SavePending());
  EXPECT_EQ(Prefs::Open(folder.Path())->GetInt("v"), 1);
}

}  // namespace
