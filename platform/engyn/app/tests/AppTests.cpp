/*
 * Checks how the app settles its folders and how it reports what happens to it. The path tests
 * hand argument lists, an environment lookup and temporary folders to ApplicationPaths and compare
 * the paths that come out. The app tests build a headless App, push notices, a quit request or
 * links into it, and read back the events, state and log entries that follow. The quit test also
 * swaps the process-wide current Prefs, so it puts the former store back before its folder goes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using Engyn::App;
using Engyn::ApplicationPaths;
using Engyn::Testing::TempFolder;
namespace fs = std::filesystem;

TEST(ApplicationPaths, DataDirOnTheCommandLineOverridesThePersistentPath) {
  // The relative case resolves against the working directory, so its expected value is taken at
  // run time.
  const std::string cwd = fs::current_path().string();
  struct Case {
    std::vector<const char*> args;
    std::string expected;
  };
  // Options that are not about the folder are passed over, the last of two --data-dir wins, and
  // the path is normalised: "/srv/other/" loses its end slash and "/x/../y" becomes "/y".
  const Case cases[] = {
      {{"--frames", "5"}, "/default/mossglyphs"},
      {{"--data-dir", "/srv/data"}, "/srv/data"},
      {{"--data-dir=/srv/other/"}, "/srv/other"},
      {{"--data-dir", "rel/dir", "--frames", "3"}, cwd + "/rel/dir"},
      {{"--data-dir", "/first", "--data-dir=/second"}, "/second"},
      {{"--data-dir", "/x/../y"}, "/y"},
  };
  for (const auto& c : cases) {
    auto paths = ApplicationPaths::ForFolders("/default/mossglyphs", "/content");
    paths.ApplyCommandLine(c.args);
    EXPECT_EQ(paths.persistentDataPath, c.expected) << c.args[0];
    // The cache path has to move along with the override, while the content path keeps what
    // ForFolders gave it.
    EXPECT_EQ(paths.temporaryCachePath, paths.persistentDataPath);
    EXPECT_EQ(paths.dataPath, "/content");
  }
  // No value, nothing after the equals sign and an empty next argument all throw; none falls back
  // to the default folder.
  for (std::vector<const char*> bad :
       {std::vector<const char*>{"--data-dir"}, {"--data-dir="}, {"--data-dir", ""}}) {
    auto paths = ApplicationPaths::ForFolders("/default", "/content");
    EXPECT_THROW(paths.ApplyCommandLine(bad), Engyn::ArgumentError) << bad.size();
  }
}

TEST(ApplicationPaths, PersistentPathFollowsTheXdgDataHome) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string expected;
  };
  // The XDG rules accept absolute paths alone, so a relative or empty XDG_DATA_HOME counts as
  // unset and HOME decides.
  const Case cases[] = {
      {{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/mossglyphs"},
      {{{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", "/home/u"}}, "/home/u/.local/share/mossglyphs"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.local/share/mossglyphs"},
      {{{"HOME", "/home/u"}}, "/home/u/.local/share/mossglyphs"},
  };
  for (const auto& c : cases) {
    // Like getenv, this gives nullptr for a missing variable, which keeps unset apart from empty.
    auto getEnv = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(ApplicationPaths::DefaultPersistentDataPath(getEnv), c.expected);
  }
}

TEST(ApplicationPaths, ContentIsFoundBesideTheExecutableFirstThenInTheSourceTree) {
  TempFolder exe, source;
  // With content in the source folder alone the search falls through to it; once both folders have
  // it, the executable's wins.
  fs::create_directory(source.Path() / "content");
  EXPECT_EQ(ApplicationPaths::FindContentPath(exe.Path(), source.Path()),
            (source.Path() / "content").string());
  fs::create_directory(exe.Path() / "content");
  EXPECT_EQ(ApplicationPaths::FindContentPath(exe.Path(), source.Path()), (exe.Path() / "content").string());
  // A build run finds the repository's content.
  EXPECT_TRUE(fs::is_directory(fs::path(ApplicationPaths::FindContentPath()) / "Resources"));

  auto app = App::Headless("/tmp/p", "/c");
  EXPECT_EQ(app->Paths().streamingAssetsPath, "/c/StreamingAssets");
  EXPECT_EQ(app->Paths().temporaryCachePath, "/tmp/p");
}

TEST(App, NoticesRaiseTheirEventsAndQuitOnlyAsks) {
  TempFolder folder;
  auto app = App::Headless(folder.Path());
  // One list for all three events, so their order across events is checked too.
  std::vector<std::string> seen;
  auto focus = app->FocusChanged().Subscribe([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
  auto pause = app->PauseChanged().Subscribe([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  auto quit = app->Quitting().Subscribe([&] { seen.push_back("quitting"); });
  int hookCode = -1;
  app->SetQuitHook([&](int code) { hookCode = code; });

  app->NotifyFocus(false);
  app->NotifyPause(true);
  EXPECT_FALSE(app->IsFocused());
  EXPECT_TRUE(app->IsPaused());
  app->NotifyPause(false);
  app->NotifyFocus(true);
  app->Quit(3);  // the test process goes on
  EXPECT_TRUE(app->QuitRequested());
  EXPECT_EQ(app->ExitCode(), 3);
  EXPECT_EQ(hookCode, 3);
  // No "quitting" yet: Quit() stores the code and calls the hook, and the event waits for
  // NotifyQuitting().
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

  // At quit the preferences reach the disk.
  auto previous = Engyn::Prefs::SetCurrent(Engyn::Prefs::Open(folder.Path()));
  // Save() is not called here, so the value can reach the disk through NotifyQuitting() alone.
  Engyn::Prefs::Current().SetString("k", "v");
  app->NotifyQuitting();
  Engyn::Prefs::SetCurrent(previous);
  EXPECT_EQ(seen.back(), "quitting");
  EXPECT_EQ(Engyn::Prefs::Open(folder.Path())->GetString("k"), "v");

  // A kill and the host's loop end both notify: the app quits once.
  app->NotifyQuitting();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "quitting"), 1);
}

TEST(App, FactsDefaultToThePlayingDesktopApp) {
  auto app = App::Headless("/p");
  EXPECT_EQ(app->Platform(), Engyn::RuntimePlatform::LinuxPlayer);
  EXPECT_FALSE(app->IsMobilePlatform());
  EXPECT_FALSE(app->IsEditor());
  EXPECT_TRUE(app->IsPlaying());
  EXPECT_FALSE(app->Version().empty());
  // The mobile answer follows the platform that is set: false for LinuxPlayer above, true for
  // Android.
  app->SetPlatform(Engyn::RuntimePlatform::Android);
  app->SetIsPlaying(false);
  EXPECT_TRUE(app->IsMobilePlatform());
  EXPECT_FALSE(app->IsPlaying());

  Engyn::Testing::ScopedApp current(app);
  EXPECT_EQ(&App::Current(), app.get());
}

TEST(App, LinksAreRecordedAndOnlyWebAndMailLinksWouldBeOpened) {
  auto app = App::Headless("/p");
  auto log = std::make_shared<Engyn::CollectingLogSink>();
  Engyn::Testing::ScopedLogSink logScope(log);
  app->OpenURL("https://example.org/privacy");  // headless: recorded, nothing started
  EXPECT_EQ(log->Entries().size(), 0u);

  app->SetOpenUrlAllowed(true);
  for (const char* refused :
       {"market://details?id=x", "file:///etc/passwd", "javascript:alert(1)", "-x", "https://a\nb"})
    app->OpenURL(refused);
  EXPECT_EQ(log->Count(Engyn::LogType::Warning), 5u);
  // Refused links are recorded as well: the first one plus these five make 6, which puts the
  // market link at index 1.
  EXPECT_EQ(app->OpenedUrls().size(), 6u);
  EXPECT_EQ(app->OpenedUrls()[1], "market://details?id=x");
}

}  // namespace
