/*
 * Exercises the folder lock, atomic file writes and the preferences together on real temporary
 * folders. A write goes to a temporary with a recognisable name and is then renamed over the
 * target; holding the lock is what allows leftovers of interrupted writes to be removed. The tests
 * plant files, take or drop the lock, open or save a store, and read names, contents and modes
 * back from the disk. The one that changes the current store puts the former one back at its end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/AtomicFile.hpp"
#include "platform/engyn/app/DataFolderLock.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/testing/Files.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using Engyn::AtomicFile;
using Engyn::DataFolderLock;
using Engyn::Prefs;
using Engyn::Testing::TempFolder;
namespace fs = std::filesystem;
using Engyn::Testing::ModeOf;
using Engyn::Testing::ReadFile;
using Engyn::Testing::WriteFile;

// A second start on the same folder while the first one saves must not cost the first its save.
TEST(DataFolder, AStartDuringASaveLeavesThatSaveWhole) {
  TempFolder folder;
  for (bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "under the lock" : "without a lock");
    auto lock = locked ? DataFolderLock::TryAcquire(folder.Path()) : nullptr;
    auto first = Prefs::Open(folder.Path());
    // Both passes share the folder, so the second finds "newer" on the disk. Another text makes
    // sure that pass really writes and so reaches the hook.
    const std::string value = locked ? "newest" : "newer";
    first->SetString("login", value);
    // The hook runs when the temporary is complete but not yet renamed, the moment at which
    // removing it would lose the save. Without the outer lock the nested TryAcquire succeeds, but
    // its hold ends with that check, so the nested Open() runs unlocked. With it, Open() runs in
    // the process that holds the folder and must still spare the temporary in use.
    first->SetBeforeRename([&](const fs::path&) {
      // The second start: refused the folder, and whatever it opens leaves the save alone.
      EXPECT_FALSE(DataFolderLock::TryAcquire(folder.Path()) && locked);
      static_cast<void>(Prefs::Open(folder.Path()));
    });
    EXPECT_NO_THROW(first->Save());
    EXPECT_EQ(Prefs::Open(folder.Path())->GetString("login"), value);
  }
}

TEST(DataFolder, OneHoldAtATimeAndItCoversTheFoldersInside) {
  TempFolder folder;
  const fs::path data = folder.Path() / "data";
  fs::create_directories(data / "SavedData");
  {
    auto lock = DataFolderLock::TryAcquire(data);
    ASSERT_TRUE(lock);
    // A second hold is refused even inside the process that has the first.
    EXPECT_EQ(DataFolderLock::TryAcquire(data), nullptr);
    EXPECT_EQ(ModeOf(data / DataFolderLock::FileName), 0600u);
    EXPECT_TRUE(DataFolderLock::Covers(data));
    // The subfolder "7" does not exist: cover is decided by the path, not by what is on the disk.
    EXPECT_TRUE(DataFolderLock::Covers(data / "SavedData" / "7"));
    // Resolves to the data folder itself once the dots are worked out.
    EXPECT_TRUE(DataFolderLock::Covers(folder.Path() / "data/./SavedData/../"));
    EXPECT_FALSE(DataFolderLock::Covers(folder.Path()));
    // "data2" begins with the same letters as "data", so whole path parts have to be compared, not
    // text prefixes.
    EXPECT_FALSE(DataFolderLock::Covers(folder.Path() / "data2"));
    EXPECT_NO_THROW(lock->CheckWritable());
    // The two entries are SavedData and the lock file.
    EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 2);  // no probe left
  }
  EXPECT_FALSE(DataFolderLock::Covers(data));
  EXPECT_TRUE(DataFolderLock::TryAcquire(data));  // released with its holder
}

TEST(DataFolder, AFolderNoOneCanWriteIsRefusedWithItsName) {
  // Read-only for root too.
  try {
    auto lock = DataFolderLock::TryAcquire("/proc/self");
    // Either call may be the one that throws. A null lock or a check that passes runs on into the
    // failure below.
    if (lock) lock->CheckWritable();
    ADD_FAILURE() << "no error";
  } catch (const Engyn::IOError& e) {
    // The system's reason follows the colon, so the fixed beginning is all that is compared.
    EXPECT_NE(std::string(e.what()).find("The data folder '/proc/self' is not writable: "), std::string::npos)
        << e.what();
  }
}

// Only this process's hold makes a temporary stale; recognised by name, the folder's own kept.
TEST(DataFolder, StaleTemporariesGoOnlyUnderTheLock) {
  TempFolder folder;
  WriteFile(folder.Path() / "prefs.json", R"({"strings":{"login":"kept"}})");
  // The first two are ".atomic-", the target's name, a dot, six letters or digits and ".tmp"; the
  // target's name may hold dots itself. The third puts the six characters after ".tmp".
  const std::vector<std::string> stale = {".atomic-prefs.json.Ab12Cd.tmp", ".atomic-a.b.zzzzzz.tmp",
                                          ".prefs.json.tmpAb12Cd"};
  // Near misses: "json" is four characters where six are needed, the leading dot is absent, or a
  // hyphen sits among the six.
  const std::vector<std::string> kept = {".atomic-prefs.json.tmp", "atomic-x.Ab12Cd.tmp", ".x.tmp",
                                         ".atomic-x.Ab1-Cd.tmp", "notes.tmp"};
  for (const auto& name : stale) EXPECT_TRUE(AtomicFile::IsTemporaryName(name)) << name;
  for (const auto& name : kept) EXPECT_FALSE(AtomicFile::IsTemporaryName(name)) << name;
  for (const auto& name : stale) WriteFile(folder.Path() / name, "half");
  for (const auto& name : kept) WriteFile(folder.Path() / name, "mine");

  EXPECT_EQ(Prefs::Open(folder.Path())->GetString("login"), "kept");
  // Without the hold another process may still be writing these, so opening the store leaves them.
  for (const auto& name : stale) EXPECT_TRUE(fs::exists(folder.Path() / name)) << name;

  auto lock = DataFolderLock::TryAcquire(folder.Path());
  EXPECT_EQ(Prefs::Open(folder.Path())->GetString("login"), "kept");
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(folder.Path() / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(folder.Path() / name)) << name;
}

// A temporary a killed run left in a subfolder goes with the next write into that folder.
TEST(DataFolder, TheFirstWriteIntoAFolderSweepsIt) {
  TempFolder folder;
  const fs::path sub = folder.Path() / "SavedData";
  fs::create_directories(sub);
  WriteFile(sub / ".atomic-model.json.Qw12Er.tmp", "half");
  // The lock is on the parent and covers SavedData, which is what lets the write below clear it.
  auto lock = DataFolderLock::TryAcquire(folder.Path());
  AtomicFile::Write(sub / "model.json", "{}");
  // The one entry is model.json: the old leftover and the write's own temporary are both gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(sub), fs::directory_iterator()), 1);
}

// The unflushed form replaces the same way: new folders, the user alone, no temporary left.
TEST(DataFolder, AnUnflushedWriteReplacesTheFileAsAFlushedOneDoes) {
  TempFolder folder;
  const fs::path file = folder.Path() / "cache" / "picture.png";
  // The cache folder does not exist yet, so the first call has to make it; the second replaces an
  // existing file.
  AtomicFile::WriteUnflushed(file, "first");
  AtomicFile::WriteUnflushed(file, "second");
  EXPECT_EQ(ReadFile(file), "second");
  EXPECT_EQ(ModeOf(file), 0600u);
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST(DataFolder, TheDesktopDataFolderIsMadeForTheUserAlone) {
  // The folders the app makes; one that exists keeps its mode.
  TempFolder folder;
  const fs::path data = folder.Path() / "share" / "mossglyphs";
  const std::string option = "--data-dir=" + data.string();
  // The pointer borrows from option, which must live until Desktop() has read it.
  const char* args[] = {option.c_str()};
  Engyn::App::Desktop(args);
  EXPECT_EQ(ModeOf(data), 0700u);
  EXPECT_EQ(ModeOf(data.parent_path()), 0700u);
}

// The preferences' failed save at quit is the quit's failure, said once with its reason: not
// logged as an exception besides, which the quit would count as a second failure.
TEST(DataFolder, AFailedSaveAtQuitIsReportedOnce) {
  TempFolder folder;
  // A plain file stands where the store's folder should be, so nothing can be created beneath it
  // and each write fails, whoever runs the test.
  WriteFile(folder.Path() / "file", "not a folder");
  auto app = Engyn::App::Headless(folder.Path());
  auto previous = Prefs::SetCurrent(Prefs::Open(folder.Path() / "file"));
  Prefs::Current().SetString("k", "v");
  {
    auto log = std::make_shared<Engyn::CollectingLogSink>();
    Engyn::Testing::ScopedLogSink logScope(log);
    EXPECT_FALSE(app->NotifyQuitting());
    EXPECT_EQ(log->Count(Engyn::LogType::Exception), 0u);
    EXPECT_EQ(log->Count(Engyn::LogType::Error), 0u);
    const std::vector<std::string> failures = app->QuitSaveFailures();
    ASSERT_EQ(failures.size(), 1u);
    const std::string file = (folder.Path() / "file" / "prefs.json").string();
    // rfind with position 0 can match at the very start or not at all, so this is a prefix check.
    EXPECT_EQ(failures[0].rfind("the preferences could not be written to '" + file + "' (", 0), 0u)
        << failures[0];
  }
  // With a store that can be written the same app reports success: an earlier failure does not
  // stick.
  Prefs::SetCurrent(Prefs::Open(folder.Path()));
  EXPECT_TRUE(app->NotifyQuitting());
  Prefs::SetCurrent(previous);
}

TEST(DataFolder, EveryCorruptPreferencesFileIsKeptAsideUpToTheLastFive) {
  TempFolder folder;
  auto log = std::make_shared<Engyn::CollectingLogSink>();
  Engyn::Testing::ScopedLogSink logScope(log);
  // Seven corrupt files with five kept: 7 - 5 = 2, so numbers 1 and 2 go and 3 to 7 stay. Numbers
  // keep counting up, so each one still matches the text it was written with.
  for (int i = 1; i <= 7; ++i) {
    WriteFile(folder.Path() / "prefs.json", "broken " + std::to_string(i));
    static_cast<void>(Prefs::Open(folder.Path()));
  }
  // The bad file is moved away, and opening writes no new one in its place.
  EXPECT_FALSE(fs::exists(folder.Path() / "prefs.json"));
  for (int i = 1; i <= 7; ++i) {
    const fs::path aside = folder.Path() / ("prefs.json.corrupt." + std::to_string(i));
    if (i <= 2)
      EXPECT_FALSE(fs::exists(aside)) << aside;
    else
      EXPECT_EQ(ReadFile(aside), "broken " + std::to_string(i));
  }
}

}  // namespace
