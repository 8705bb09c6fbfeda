// The loader's choices of configuration and player state over files in memory, and the saves.
#include <gtest/gtest.h>

#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/login/EmptyLoginService.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/model/ConfigRequirements.hpp"
#include "game/model/GameFiles.hpp"
#include "game/model/GameLoader.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/tests/GameLoaderTestSupport.hpp"
#include "game/model/tests/LevelContentFakes.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "platform/engyn/app/AtomicFile.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace ModelTest;
using Lanternfold::AppEvents::FakeAppEvents;
using Lanternfold::Login::EmptyLoginService;
using Lanternfold::ServerSync::FakeCommandQueue;
using Lanternfold::ServerSync::FakeEventTracker;

constexpr const char* kDir = "/data";
const std::string kUser = "/data/local_user.json";
const std::string kConfig = "/data/local_config.json";
const std::string kVersion = "/data/local_config_version.json";
// The limit for the device's copy: a local version of 5 or more is taken, 4 is not.
constexpr int64_t kShippedVersion = 5;

// Puts a loader together from files in memory, fake events and recording parsers. A test that
// wants other parts replaces the members first and then calls Build, since a loader keeps the
// parts it was built with.
class GameLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override { Build(); }

  // Makes a new model and a new configuration parser but reuses files, events, tracker and
  // playerParser as they are. Settings on gameParser, such as RefusedVersion, therefore have to
  // follow this call.
  void Build(std::shared_ptr<EmptyLoginService> endpoint = nullptr) {
    // Lets go of the old loader before the model and the parser it was built with are replaced.
    loader.reset();
    model = std::make_shared<GameModel>();
    gameParser = std::make_shared<RecordingGameParser>(model);
    // playerParser is passed twice, once to read players and once to write them.
    loader = std::make_shared<GameLoader>("game", "config_version", gameParser, playerParser, playerParser,
                                          model, std::move(endpoint), events, tracker);
    loader->SetFiles(files);
    loader->SetPersistentDataPath(kDir);
    // Resources are asked for by name without an extension; nullopt means that there is no such
    // resource.
    loader->SetResourceReader([](const std::string& name) -> std::optional<std::string> {
      if (name == "game") return GameDocument(kShippedVersion, "shipped");
      if (name == "config_version") return "{\"config_version\": " + std::to_string(kShippedVersion) + "}";
      return std::nullopt;
    });
  }
  // No value leaves the file absent, while an empty text creates an empty file. The loader tells
  // the two apart, so the cases need both.
  void LocalConfig(std::optional<int64_t> version, std::optional<std::string> text) {
    if (version) files->Files[kVersion] = "{\"config_version\": " + std::to_string(*version) + "}";
    if (text) files->Files[kConfig] = *text;
  }
  size_t ErrorsStartingWith(const std::string& prefix) const {
    size_t n = 0;
    // rfind with position 0 tests for a prefix without searching the rest of the line; the
    // comparison adds 0 or 1.
    for (const auto& e : log.log->Errors) n += e.rfind(prefix, 0) == 0;
    return n;
  }

  // Declared first and so destroyed last: messages logged while the loader and its parts go away
  // are still captured.
  ScopedLogCapture log;
  std::shared_ptr<FakeFiles> files = std::make_shared<FakeFiles>();
  std::shared_ptr<FakeAppEvents> events = std::make_shared<FakeAppEvents>();
  std::shared_ptr<FakeEventTracker> tracker = std::make_shared<FakeEventTracker>();
  std::shared_ptr<RecordingPlayerParser> playerParser = std::make_shared<RecordingPlayerParser>();
  std::shared_ptr<GameModel> model;
  std::shared_ptr<RecordingGameParser> gameParser;
  std::shared_ptr<GameLoader> loader;
};

// Which configuration is parsed, whether the load succeeds, and what is left on the device.
TEST_F(GameLoaderTest, ConfigurationDecisionTable) {
  struct Case {
    const char* name;
    // When this is set, Load gets a document and may write to the device; without it, Load gets
    // null and has to choose between the local and the shipped copy.
    std::optional<int64_t> serverVersion;  // none: an offline start
    std::optional<int64_t> localVersion;   // none: no version file
    std::optional<std::string> localText;  // none: no local document
    int64_t refused;                       // the version the configuration parser refuses
    const char* failWrite;                 // a file whose write fails
    std::string parsed;                    // the version parsed
    bool loads;
    std::optional<std::string> versionFileAfter;  // none: no version file afterwards
    size_t localErrors;                           // errors about the local copy
  };
  const std::string local9 = GameDocument(9, "cfg");
  // The local document says version 9 while its version file says 4, 5 or 6. The number in the
  // file decides, and a parsed 9 then proves that the local document was taken rather than the
  // shipped 5.
  const Case cases[] = {
      {"server data: saved after the parse, version last", 7, 9, local9, -100, "", "7", true,
       "{\"config_version\":7}", 0},
      {"server data that fails to parse keeps the local copy", 7, 9, local9, 7, "", "7", false,
       "{\"config_version\": 9}", 0},
      {"a failing write does not fail the load", 7, std::nullopt, std::nullopt, -100, "local_config.json",
       "7", true, std::nullopt, 1},
      {"a failing version write leaves the document", 7, std::nullopt, std::nullopt, -100,
       "local_config_version.json", "7", true, std::nullopt, 1},
      {"no version file: shipped", std::nullopt, std::nullopt, local9, -100, "", "5", true, std::nullopt, 0},
      {"local version lower: shipped", std::nullopt, 4, local9, -100, "", "5", true,
       "{\"config_version\": 4}", 0},
      {"local version equal: local", std::nullopt, 5, local9, -100, "", "9", true, "{\"config_version\": 5}",
       0},
      {"local version higher: local", std::nullopt, 6, local9, -100, "", "9", true, "{\"config_version\": 6}",
       0},
      {"local document missing: shipped", std::nullopt, 6, std::nullopt, -100, "", "5", true,
       "{\"config_version\": 6}", 1},
      {"local document empty: shipped", std::nullopt, 6, "", -100, "", "5", true, "{\"config_version\": 6}",
       1},
      {"local document no JSON: shipped", std::nullopt, 6, "{\"config\": [", -100, "", "5", true,
       "{\"config_version\": 6}", 1},
      {"local document failing to parse fails the load", std::nullopt, 6, local9, 9, "", "9", false,
       "{\"config_version\": 6}", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    files = std::make_shared<FakeFiles>();
    log.log->Errors.clear();
    // Comes after the new files, which the loader is given here, and before RefusedVersion,
    // because Build replaces gameParser.
    Build();
    LocalConfig(c.localVersion, c.localText);
    gameParser->RefusedVersion = c.refused;
    // An empty name means that no write fails, so a look at the first character is enough.
    if (*c.failWrite) files->FailWrites.insert(c.failWrite);
    AttrPtr<Attr> server = c.serverVersion ? Json(GameDocument(*c.serverVersion, "server")) : nullptr;
    // Taken before the load, so that a change made to the document while loading would show as a
    // difference from the saved file.
    const std::string serverText =
        server ? Lanternfold::Attributes::JsonAttrSerializer().SerializeString(server) : std::string();

    // A failed load gives null rather than an exception.
    const bool loaded = loader->Load(server) != nullptr;

    EXPECT_EQ(loaded, c.loads);
    ASSERT_FALSE(gameParser->Parsed.empty());
    EXPECT_EQ(gameParser->Parsed.back(), c.parsed);
    if (c.versionFileAfter) {
      ASSERT_TRUE(files->Files.count(kVersion));
      EXPECT_EQ(files->Files[kVersion], *c.versionFileAfter);
    } else {
      EXPECT_FALSE(files->Files.count(kVersion));
    }
    // The document goes first and its version last. In the other order, a failure between the two
    // writes would leave the new number beside an old document, which the next offline start would
    // trust.
    if (c.serverVersion && c.loads && !*c.failWrite) {
      EXPECT_EQ(files->Files[kConfig], serverText);  // the document as it came, patches not applied
      EXPECT_EQ(files->Log,
                (std::vector<std::string>{"write local_config.json", "write local_config_version.json"}));
    }
    // A download that cannot be parsed must not replace a working copy, so not even an attempt to
    // write is expected.
    if (c.serverVersion && !c.loads) {
      EXPECT_EQ(files->Files[kConfig], local9);
      EXPECT_TRUE(files->Log.empty());
    }
    // An offline start may write neither configuration file; log entries for other files would be
    // accepted.
    if (!c.serverVersion) {
      for (const auto& entry : files->Log) EXPECT_EQ(entry.find("local_config"), std::string::npos) << entry;
    }
    EXPECT_EQ(ErrorsStartingWith("The local configuration"), c.localErrors);
    // The parse error is tied to the failed load: problems with the local copy or with writing it
    // are reported under their own prefix and do not count here.
    EXPECT_EQ(ErrorsStartingWith("Exception parsing game data: "), c.loads ? 0u : 1u);
  }
}

// Globals may come as a list of rows or as a plain object. In the list the first matching row
// wins, 8 before 9, and an empty key is passed over. Whatever lacks the value, including a list at
// the root and a null document, gives 0.
TEST_F(GameLoaderTest, ConfigVersionOfBothGlobalsForms) {
  struct Case {
    const char* json;
    int64_t version;
  };
  const Case cases[] = {
      {R"({"config": {"globals": {"globals": [{"key": "", "value": 3}, {"key": "config_version", "value": 8},
          {"key": "config_version", "value": 9}]}}})",
       8},
      {R"({"config": {"globals": {"globals": {"config_version": 12, "hints_active": true}}}})", 12},
      {R"({"config": {"globals": {"globals": [{"key": "hints_active", "value": true}]}}})", 0},
      {R"({"config": {"globals": {}}})", 0},
      {R"({"user": {}})", 0},
      {R"([1, 2])", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(GameLoader::GetConfigVersion(Json(c.json)), c.version);
  }
  EXPECT_EQ(GameLoader::GetConfigVersion(nullptr), 0);
}

// Whose player state is parsed, and what the sync-difference check tracks.
TEST_F(GameLoaderTest, PlayerDecisionTable) {
  struct Case {
    const char* name;
    std::optional<std::string> localUser;   // the local save's text; none: no file
    std::optional<std::string> serverUser;  // the server's "user" members; none: offline
    std::optional<std::string> parsed;      // none: the load fails
    // The local last_save_ts minus the server's: 100 - 130 gives -30, and 100 - 60 gives 40.
    std::optional<int64_t> syncDiff;        // none: nothing tracked
    size_t localErrors;
  };
  // The server needs strictly more completed levels to win: 5 against 4 takes the server's player,
  // 5 against 5 or 6 keeps the local one. "forced" overrides this, so 2 replaces 40, and nothing
  // is tracked although the stamps differ. An unreadable save ends an offline start but gives way
  // when the server sent a player.
  const Case cases[] = {
      {"offline, no local save: the shipped user", std::nullopt, std::nullopt, "shipped", std::nullopt, 0},
      {"offline, local save", R"({"name": "local", "total_levels_completed": 3})", std::nullopt, "local",
       std::nullopt, 0},
      {"offline, empty local save: the shipped user", "", std::nullopt, "shipped", std::nullopt, 0},
      {"no local save: the server's", std::nullopt, R"("total_levels_completed": 1)", "server", std::nullopt,
       0},
      {"forced replaces more levels",
       R"({"name": "local", "total_levels_completed": 40, "last_save_ts": 100})",
       R"("total_levels_completed": 2, "forced": true, "last_save_ts": 50)", "server", std::nullopt, 0},
      {"server greater", R"({"name": "local", "total_levels_completed": 4, "last_save_ts": 100})",
       R"("total_levels_completed": 5, "last_save_ts": 130)", "server", -30, 0},
      {"equal keeps the local one", R"({"name": "local", "total_levels_completed": 5, "last_save_ts": 100})",
       R"("total_levels_completed": 5, "last_save_ts": 60)", "local", 40, 0},
      {"server less", R"({"name": "local", "total_levels_completed": 6, "last_save_ts": 100})",
       R"("total_levels_completed": 5, "last_save_ts": 100)", "local", std::nullopt, 0},
      {"unreadable local save offline fails", "{\"name\": ", std::nullopt, std::nullopt, std::nullopt, 1},
      {"a local save of another shape offline fails", "[1, 2]", std::nullopt, std::nullopt, std::nullopt, 1},
      // Only no file or no bytes is "no save": a zeroed or blanked save is kept, not replaced.
      {"a save of NUL bytes offline fails", std::string(4096, '\0'), std::nullopt, std::nullopt, std::nullopt,
       1},
      {"a save of white space offline fails", " \n\t\r ", std::nullopt, std::nullopt, std::nullopt, 1},
      {"a save of null offline fails", "null", std::nullopt, std::nullopt, std::nullopt, 1},
      {"unreadable local save, server data: the server's",
       "{\"name\": ", R"("total_levels_completed": 0, "last_save_ts": 1)", "server", std::nullopt, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaced before Build, since the loader is handed these objects there; a fresh tracker and
    // parser also keep one row's records out of the next.
    files = std::make_shared<FakeFiles>();
    tracker = std::make_shared<FakeEventTracker>();
    playerParser = std::make_shared<RecordingPlayerParser>();
    log.log->Errors.clear();
    Build();
    if (c.localUser) files->Files[kUser] = *c.localUser;
    AttrPtr<Attr> server = c.serverUser ? Json(GameDocument(7, "server", *c.serverUser)) : nullptr;

    const bool loaded = loader->Load(server) != nullptr;

    EXPECT_EQ(loaded, c.parsed.has_value());
    // Compares the whole list: exactly one player document is parsed, so the losing one is not
    // parsed and dropped afterwards.
    EXPECT_EQ(playerParser->Parsed,
              c.parsed ? std::vector<std::string>{*c.parsed} : std::vector<std::string>{});
    if (c.syncDiff) {
      ASSERT_EQ(tracker->Events.size(), 1u);
      EXPECT_EQ(tracker->Events[0].Name, "sync.diff");
      EXPECT_FALSE(tracker->Events[0].HasDelegate);
      EXPECT_EQ(tracker->Events[0].Data->Get("sync_diff")->AsDic()->GetValue("timestamp_diff")->ToLong(),
                *c.syncDiff);
      // The difference is the sole entry of the event's data.
      EXPECT_EQ(tracker->Events[0].Data->Count(), 1);
    } else {
      EXPECT_TRUE(tracker->Events.empty());
    }
    EXPECT_EQ(ErrorsStartingWith("LoadLocalData gave an error: "), c.localErrors);
    // An unreadable save fails the load under its own prefix and is not reported a second time as
    // bad game data.
    EXPECT_EQ(ErrorsStartingWith("Exception parsing game data: "), 0u);
    EXPECT_EQ(files->Files.count(kUser), c.localUser ? 1u : 0u);  // the save is never touched by a load
  }
}

TEST_F(GameLoaderTest, ACorruptLocalSaveIsLeftAsItWas) {
  // Cut in the middle of a string, as after an interrupted write. The load fails, but the bytes
  // stay and no write is logged.
  files->Files[kUser] = "{\"name\": \"lo";
  EXPECT_EQ(loader->Load(nullptr), nullptr);
  EXPECT_EQ(files->Files[kUser], "{\"name\": \"lo");
  EXPECT_TRUE(files->Log.empty());
}

TEST_F(GameLoaderTest, DeletingTheLocalGameLoadsTheShippedPlayer) {
  files->Files[kUser] = R"({"name": "local"})";
  ASSERT_NE(loader->Load(nullptr), nullptr);
  // Deleting parses the shipped player at once: "shipped" is in the list before the next Load
  // runs.
  loader->DeleteLocalGame();
  EXPECT_FALSE(files->Files.count(kUser));
  EXPECT_EQ(playerParser->Parsed, (std::vector<std::string>{"local", "shipped"}));
  ASSERT_NE(loader->Load(nullptr), nullptr);
  EXPECT_EQ(playerParser->Parsed.back(), "shipped");
}

TEST_F(GameLoaderTest, CustomParsersRunInOrderAndAThrowingOneSkipsTheRest) {
  std::vector<std::string> calls;
  // The second parser throws after logging its call, so the third one's absence from the list
  // shows that the run stopped there.
  loader->CustomParsers() = {std::make_shared<RecordingCustomParser>(calls, "leaderboards"),
                             std::make_shared<RecordingCustomParser>(calls, "inbox", true),
                             std::make_shared<RecordingCustomParser>(calls, "tournaments")};
  int initialized = 0;
  model->Initialized() += [&](GameModel&) { ++initialized; };
  // The model is still returned and initialised: a failing custom parser is logged as a parse
  // error but does not fail the load.
  EXPECT_EQ(loader->Load(Json(GameDocument(7, "server"))), model);
  EXPECT_EQ(calls, (std::vector<std::string>{"leaderboards data", "inbox data"}));
  EXPECT_EQ(initialized, 1);
  EXPECT_EQ(ErrorsStartingWith("Exception parsing game data: "), 1u);
  EXPECT_NE(log.log->Errors[0].find("custom parser failed"), std::string::npos);

  calls.clear();
  // Without the throwing parser the rest run in order. Offline they are called with null, so a
  // custom parser has to accept a null document.
  loader->CustomParsers().erase(loader->CustomParsers().begin() + 1);
  EXPECT_EQ(loader->Load(nullptr), model);
  EXPECT_EQ(calls, (std::vector<std::string>{"leaderboards null", "tournaments null"}));
}

TEST_F(GameLoaderTest, AFailedLoadDoesNotInitialiseTheModel) {
  int initialized = 0;
  model->Initialized() += [&](GameModel&) { ++initialized; };
  files->Files[kUser] = "not json";
  EXPECT_EQ(loader->Load(nullptr), nullptr);
  EXPECT_EQ(initialized, 0);
  // A missing shipped game: refused before the configuration parser, naming the file.
  loader->SetResourceReader([](const std::string&) { return std::nullopt; });
  // Removes the first reason for failing, so that the error below can come from the absent shipped
  // game alone.
  files->Files.erase(kUser);
  log.log->Errors.clear();
  EXPECT_EQ(loader->Load(nullptr), nullptr);
  EXPECT_EQ(
      ErrorsStartingWith(
          "Exception parsing game data: SerializationError: The shipped game data \"game.json\" is missing"),
      1u);
  EXPECT_EQ(initialized, 0);
}

// Load by itself does not open the way for saving; the GameWasLoaded event does. Each route to a
// save is tried before that event: the full save, the local save, the periodic update and going to
// the background.
TEST_F(GameLoaderTest, NothingIsSavedOrSentBeforeTheGameWasLoaded) {
  auto scheduler = std::make_shared<RecordingScheduler>();
  auto queue = std::make_shared<FakeCommandQueue>();
  loader->Setup(scheduler, queue);
  ASSERT_NE(loader->Load(nullptr), nullptr);
  loader->SaveGame();
  loader->SaveLocalGame();
  loader->Update();
  events->TriggerWillGoBackground();
  EXPECT_TRUE(files->Log.empty());
  // Both counters start at zero and count up, so a sum of zero means that neither call was made.
  EXPECT_EQ(queue->SendCalls + queue->FlushCalls, 0);
  EXPECT_TRUE(scheduler->Calls.empty());
}

TEST_F(GameLoaderTest, AfterTheGameWasLoadedSavesRunOnOneRegistration) {
  struct Case {
    std::optional<int32_t> queueInterval;  // none: no command queue
    // Without a command queue the periodic save runs every 20 seconds; with one it takes the
    // queue's interval, here 7.
    float interval;
  };
  for (const Case& c : {Case{std::nullopt, 20.f}, Case{7, 7.f}}) {
    SCOPED_TRACE(c.interval);
    files = std::make_shared<FakeFiles>();
    events = std::make_shared<FakeAppEvents>();
    Build();
    auto scheduler = std::make_shared<RecordingScheduler>();
    std::shared_ptr<FakeCommandQueue> queue;
    if (c.queueInterval) {
      queue = std::make_shared<FakeCommandQueue>();
      queue->Interval = *c.queueInterval;
    }
    loader->Setup(scheduler, queue);
    // One counter for both listeners. The three rounds give the loader's side 0, 2, 4 and the
    // other 1, 3, 5, so the values kept at the end are 4 and 5.
    int order = 0, loaderAt = -1, otherAt = -1;
    events->GameWasLoaded().Add(1000, [&] { otherAt = order++; });
    // The loader was added first at the highest priority, so it runs before everyone.
    events->GameWasLoaded().Add(2147483647, [&] { loaderAt = order++; });
    // Each restart loads and announces the game again; the registrations must be renewed and not
    // pile up.
    for (int restart = 0; restart < 3; ++restart) {
      ASSERT_NE(loader->Load(nullptr), nullptr);
      events->TriggerGameWasLoaded();
    }
    EXPECT_TRUE(loader->GameWasLoaded());
    EXPECT_LT(loaderAt, otherAt);
    // The periodic save and the change check, each once however often the game was loaded.
    ASSERT_EQ(scheduler->Registered.size(), 2u);
    std::vector<float> intervals;
    for (const auto& [elm, reg] : scheduler->Registered) {
      EXPECT_EQ(reg.Mode, Lanternfold::Utils::UpdateableTimeMode::GameTimeUnscaled);
      intervals.push_back(reg.Interval);
    }
    // The map is ordered by address, so the intervals come in no fixed order until they are
    // sorted. The expected list puts the change check first, which holds as long as its interval
    // is below 7.
    std::sort(intervals.begin(), intervals.end());
    EXPECT_EQ(intervals, (std::vector<float>{GameLoader::kChangeCheckInterval, c.interval}));
    std::vector<std::string> calls;
    // Three announcements with two elements each give six pairs. The remove before each add keeps
    // a repeated start from registering an element twice.
    for (int i = 0; i < 6; ++i) calls.insert(calls.end(), {"remove", "add"});
    EXPECT_EQ(scheduler->Calls, calls);

    // Nothing changed since the load: the interval writes nothing; going to the background does.
    scheduler->Tick();
    EXPECT_TRUE(files->Log.empty());
    // Going to the background writes although nothing has changed, unlike the tick above.
    events->TriggerWillGoBackground();
    EXPECT_EQ(files->Log, (std::vector<std::string>{"write local_user.json"}));
    EXPECT_EQ(files->Files[kUser], "{\"name\":\"saved\"}");
    // Tick runs the periodic save as well as the change check, so a single new line shows that the
    // second of them found the change already written.
    model->Player()->SetName("changed");
    scheduler->Tick();
    EXPECT_EQ(files->Log.size(), 2u) << "a change is written once at the next tick";
  }
}

// The change check writes exactly when the player's revision moved: once for each change (or burst
// of changes) made through the real player model, its sections, its wallet or its level in progress,
// and never for reads, the save's own stamps or a setter that changes nothing. A failed write is tried
// again at the next check.
TEST_F(GameLoaderTest, TheChangeCheckWritesExactlyWhenThePlayerChanged) {
  // The test calls SaveIfChanged itself and does not need the scheduler afterwards; with no queue
  // there is nothing to send.
  loader->Setup(std::make_shared<RecordingScheduler>(), nullptr);
  ASSERT_NE(loader->Load(nullptr), nullptr);
  events->TriggerGameWasLoaded();
  PlayerModel& player = *model->Player();
  // Held by the test as well, so later rows can change the level directly while the player holds
  // it, and the player's revision has to notice.
  const auto saved = std::make_shared<SavedLevelModel>(3, 0, 2, 2, 77, 0, 0);
  struct Case {
    const char* name;
    std::function<void()> act;
    bool writes;
  };
  // The rows run in order on one player and build on each other: "the same count again" needs the
  // 2 set just before it, and "the same offer again" needs the offer already unlocked. Moving a
  // row can turn its expected answer around.
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"reads", [&] { static_cast<void>(player.HighestLevelNotCompleted() + player.Revision()); }, false},
      {"the name", [&] { player.SetName("ann"); }, true},
      {"a burst: gold gained and spent",
       [&] {
         // Two changes before one check are written together, so the burst costs one write.
         player.Resources().Add("gold", 5);
         player.Resources().Add("gold", -2);
       },
       true},
      {"gold set to what it is", [&] { player.Resources().Set("gold", player.Resources().Get("gold")); },
       false},
      {"nothing added to the gold", [&] { player.Resources().Add("gold", 0); }, false},
      {"a won level", [&] { player.SetHighestLevelNotCompleted(player.HighestLevelNotCompleted() + 1); },
       true},
      {"the level in progress", [&] { player.SetSavedLevel(saved); }, true},
      {"a found word", [&] { saved->AddFoundWord("moss"); }, true},
      {"a counted result", [&] { saved->SetValidationAmount(SavedLevelModel::TrackedResults().front(), 2); },
       true},
      {"the same count again",
       [&] { saved->SetValidationAmount(SavedLevelModel::TrackedResults().front(), 2); }, false},
      {"the time stamps of the saves",
       [&] {
         // If the stamps counted as changes, each save would make the player look changed by
         // stamping it, and every later check would write again.
         player.Profile.SetLastSaveTimestamp(12);
         player.Profile.SetTimeResourcesLastSaveTimestamp(13);
       },
       false},
      {"the avatar", [&] { player.Profile.SetAvatarId("owl"); }, true},
      {"an offer unlocked", [&] { player.Store.AddLocallyUnlockedOffer("pack"); }, true},
      {"the same offer again", [&] { player.Store.AddLocallyUnlockedOffer("pack"); }, false},
      {"an offer not unlocked removed", [&] { player.Store.RemoveLocallyUnlockedOffer("other"); }, false},
      {"the bonus words", [&] { player.BonusWords.SetBonusWordsProgression(4); }, true},
      {"a sticker", [&] { player.Stickers.SetLastStickerUnlocked(2); }, true},
      {"the next random level", [&] { player.SetNextRandomLevelIndex(9); }, true},
      {"the level in progress dropped", [&] { player.DeleteSavedLevel(); }, true},
      {"the campaign language", [&] { player.SetCampaignLanguage("de"); }, true},
  };
  // Sets the starting point: loading alone leaves no change for the first check to find.
  loader->SaveIfChanged();
  ASSERT_TRUE(files->Log.empty()) << "the player as loaded is not written again";
  size_t writes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    loader->SaveIfChanged();
    writes += c.writes ? 1 : 0;
    EXPECT_EQ(files->Log.size(), writes);
    // The write itself must mark the change as saved, else this second check would write it again.
    loader->SaveIfChanged();
    EXPECT_EQ(files->Log.size(), writes) << "written once";
  }
  // Read here, so that the two attempts below can be counted on their own.
  const int serialized = playerParser->Serialized;

  files->FailWrites.insert("local_user.json");
  playerParser->SavedName = "after a failure";
  player.SetName("bo");
  // This attempt fails, and the change has to stay open. The next check writes it without any new
  // change to the player, and the third finds nothing, which makes two log entries and two
  // serialisations.
  loader->SaveIfChanged();
  files->FailWrites.clear();
  loader->SaveIfChanged();
  EXPECT_EQ(files->Files[kUser], "{\"name\":\"after a failure\"}");
  loader->SaveIfChanged();
  EXPECT_EQ(files->Log.size(), writes + 2) << "failed, written again; then nothing";
  EXPECT_EQ(playerParser->Serialized, serialized + 2) << "the checks between serialise nothing";
}

// The revision is the newest change of the player and the records it holds, so replacing the level
// in progress by one that changed before still moves it, and so does dropping a changed one.
TEST(PlayerRevisionTest, ReplacedRecordsMoveIt) {
  PlayerModel player;
  const auto older = std::make_shared<SavedLevelModel>(1, 0, 1, 1, 5, 0, 0);
  // Changed before the newer level, so its own last change is the older of the two. The order of
  // these two AddFoundWord calls is what the test depends on.
  older->AddFoundWord("old");
  const auto newer = std::make_shared<SavedLevelModel>(2, 0, 1, 1, 5, 0, 0);
  newer->AddFoundWord("new");
  player.SetSavedLevel(newer);
  std::vector<uint64_t> seen{player.Revision()};
  // Taking the newest change among the held records would not be enough here, since the record
  // coming in is older than the one going out; the replacement itself has to count.
  player.SetSavedLevel(older);
  seen.push_back(player.Revision());
  older->AddFoundWord("again");
  seen.push_back(player.Revision());
  player.SetSavedLevel(nullptr);
  seen.push_back(player.Revision());
  // Neighbouring values have to differ; the test does not ask for them to grow.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]) << i;
  const uint64_t now = player.Revision();
  // The player let go of this level above, so a change to it must no longer cause a save.
  older->AddFoundWord("not held");
  EXPECT_EQ(player.Revision(), now) << "a record the player no longer holds";
}

TEST_F(GameLoaderTest, SaveGameSavesSendsAndFlushes) {
  auto fake = std::make_shared<Engyn::FakeClock>();
  // Installed before the save so that the stamp comes from the fake clock. The clock is not moved,
  // which is why the stamp can be compared with a fixed number.
  Engyn::Testing::ScopedClock clock{fake};
  auto queue = std::make_shared<FakeCommandQueue>();
  loader->Setup(std::make_shared<RecordingScheduler>(), queue);
  ASSERT_NE(loader->Load(nullptr), nullptr);
  events->TriggerGameWasLoaded();
  loader->SaveGame();
  EXPECT_EQ(files->Log, (std::vector<std::string>{"write local_user.json"}));
  EXPECT_EQ(queue->SendCalls, 1);
  EXPECT_EQ(queue->FlushCalls, 1);
  // The plain calls are used, not the forms that take a callback.
  EXPECT_EQ(queue->SendCallsWithFinish + queue->FlushCallsWithCallback, 0);
  EXPECT_EQ(model->Player()->Profile.LastSaveTimestamp(), 1'767'225'600)
      << "stamped with the time of the save";
}

TEST_F(GameLoaderTest, AFailingWriteKeepsTheOldSaveAndIsLogged) {
  ASSERT_NE(loader->Load(nullptr), nullptr);
  events->TriggerGameWasLoaded();
  // Put in place after the load, so that Load does not read it. SaveLocalGame then tries to write
  // although the player has not changed, and the failure has to leave the old text whole.
  files->Files[kUser] = "{\"name\":\"old\"}";
  files->FailWrites.insert("local_user.json");
  loader->SaveLocalGame();
  EXPECT_EQ(files->Files[kUser], "{\"name\":\"old\"}");
  EXPECT_EQ(ErrorsStartingWith("The local save could not be written: "), 1u);
}

// A game counts as local when there is no endpoint or its base URL is absent or empty. The event
// is raised in either case; the returned document depends on there being a back end.
TEST_F(GameLoaderTest, AutoSyncRaisesTheEventAndGivesNothingForALocalGame) {
  struct Case {
    const char* name;
    bool endpoint;
    std::optional<std::string> baseUrl;
    bool synced;
  };
  const Case cases[] = {
      {"no endpoint", false, std::nullopt, false},
      {"no base URL", true, std::nullopt, false},
      {"empty base URL", true, "", false},
      {"a back end", true, "https://api.test/", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<EmptyLoginService> endpoint;
    if (c.endpoint) {
      endpoint = std::make_shared<EmptyLoginService>();
      // Clears the URL first, so that "no base URL" does not rest on what a new service starts
      // with.
      endpoint->SetBaseUrl(std::nullopt);
      if (c.baseUrl && !c.baseUrl->empty()) endpoint->SetBaseUrl(*c.baseUrl);
    }
    Build(endpoint);
    if (c.endpoint && c.baseUrl && c.baseUrl->empty()) {
      // SetBaseUrl turns "" into "/": an empty base URL can only be stored raw.
      struct EmptyUrl : EmptyLoginService {
        // The interface returns a reference, so the empty text has to live in a member; a
        // temporary would be gone by the time the caller reads it.
        const std::optional<std::string>& BaseUrl() const override { return _empty; }
        std::optional<std::string> _empty = std::string();
      };
      // Replaces the loader built a few lines above, so the listener below is attached to the
      // final one.
      Build(std::make_shared<EmptyUrl>());
    }
    int raised = 0;
    loader->OnGameSync() += [&] { ++raised; };
    EXPECT_EQ(loader->IsLocalGame(), !c.synced);
    AttrPtr<Attr> sync = loader->OnAutoSync();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(sync != nullptr, c.synced);
    if (sync) {
      // What is sent for syncing is the serialised player, recognised by the parser's SavedName.
      EXPECT_EQ(sync->AsDic()->GetValue("name")->ToString(), "saved");
    }
  }
}

// FakeFiles that report a size of their own and count the reads.
class SizedFiles : public FakeFiles {
 public:
  uintmax_t Size(const std::string&) override { return ReportedSize; }
  std::string ReadText(const std::string& path) override {
    // Counts the read before passing it on, so that a refusal by size can be told from a read that
    // was made and thrown away.
    ++Reads;
    return FakeFiles::ReadText(path);
  }
  uintmax_t ReportedSize = 0;
  int Reads = 0;
};

// The bound itself is still accepted and one byte more is refused. The stored text is tiny, so the
// reported size alone decides.
TEST_F(GameLoaderTest, ASaveOverTheBoundIsUnreadableAndNotRead) {
  struct Case {
    uintmax_t size;
    bool loads;
  };
  // The braces give the 100 a wide type before the shift: 100 times 1048576 bytes.
  for (const Case& c : {Case{GameLoader::kMaxLocalUserBytes, true},
                        Case{GameLoader::kMaxLocalUserBytes + 1, false}, Case{uintmax_t{100} << 20, false}}) {
    SCOPED_TRACE(c.size);
    auto sized = std::make_shared<SizedFiles>();
    sized->ReportedSize = c.size;
    sized->Files[kUser] = R"({"name": "local"})";
    files = sized;
    log.log->Errors.clear();
    Build();
    EXPECT_EQ(loader->Load(nullptr) != nullptr, c.loads);
    EXPECT_EQ(sized->Reads, c.loads ? 1 : 0) << "refused before it is read";
    EXPECT_EQ(ErrorsStartingWith("LoadLocalData gave an error: "), c.loads ? 0u : 1u);
  }
}

TEST_F(GameLoaderTest, ASaveOnDiskOverTheBoundIsRefusedAndKept) {
  Engyn::Testing::TempFolder folder{"big_save"};
  const auto path = folder / "local_user.json";
  { std::ofstream(path) << R"({"name": "local"})"; }
  // Grows the file by one byte more than allowed while keeping its valid start, so its length is
  // the reason for the refusal.
  std::filesystem::resize_file(path, GameLoader::kMaxLocalUserBytes + 1);  // sparse: no real bytes
  loader->SetFiles(std::make_shared<GameFiles>());
  loader->SetPersistentDataPath(folder.Path().string());
  EXPECT_EQ(loader->Load(nullptr), nullptr);
  ASSERT_EQ(ErrorsStartingWith("LoadLocalData gave an error: "), 1u);
  // The bound is 64 × 1024 × 1024 = 67108864, and the file is one byte longer. The message has to
  // give both numbers.
  EXPECT_NE(log.log->Errors[0].find("67108865 bytes, over the bound of 67108864"), std::string::npos)
      << log.log->Errors[0];
  EXPECT_EQ(std::filesystem::file_size(path), GameLoader::kMaxLocalUserBytes + 1);
}

TEST_F(GameLoaderTest, ADamagedLocalVersionFallsBackToTheShippedPairUntilTheNextDownload) {
  // Text cut short, a list, no bytes, blanks, a bare string, and a version that is null or an
  // object. None of them may count as a version, not even the "5" in quotes.
  const char* damaged[] = {"{\"config_ver",           "[]", "", "   ", "\"5\"", "{\"config_version\": null}",
                           "{\"config_version\": {}}"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    files = std::make_shared<FakeFiles>();
    log.log->Errors.clear();
    Build();
    files->Files[kVersion] = text;
    // A sound document beside the damaged version must not be used: without a readable version
    // nothing shows that it is at least as new as the shipped one.
    files->Files[kConfig] = GameDocument(9, "cfg");

    ASSERT_NE(loader->Load(nullptr), nullptr);
    EXPECT_EQ(gameParser->Parsed.back(), "5");
    EXPECT_EQ(ErrorsStartingWith("The local configuration version could not be read; the shipped "
                                 "configuration is used"),
              1u);
    // The damage is said in one line, with no second error for the document beside it.
    EXPECT_EQ(log.log->Errors.size(), 1u);
    EXPECT_EQ(files->Files[kVersion], text) << "kept until a good download replaces it";

    // An accepted download writes both files again, so the next offline start finds 7, which is
    // not below 5, and takes the device's copy.
    ASSERT_NE(loader->Load(Json(GameDocument(7, "server"))), nullptr);
    EXPECT_EQ(files->Files[kVersion], "{\"config_version\":7}");
    ASSERT_NE(loader->Load(nullptr), nullptr);
    EXPECT_EQ(gameParser->Parsed.back(), "7");
  }
}

// Writes that fail as the atomic file does: the message names a new temporary file each time.
class FailingDisk : public FakeFiles {
 public:
  void WriteText(const std::string& path, std::string_view text) override {
    // With Errno at 0 the disk works as usual, so a test can switch between failing and working in
    // the middle.
    if (Errno == 0) return FakeFiles::WriteText(path, text);
    Log.push_back("write " + FileName(path));
    // The growing number makes each message different. Code that compares whole messages would
    // take every attempt for a new kind of failure; the error number passed beside the text stays
    // the same.
    throw Engyn::FileWriteError("Cannot write '/data/.atomic-local_user.json." + std::to_string(++Attempts) +
                                    ".tmp': " + std::strerror(Errno),
                                Errno);
  }
  int Errno = 0;
  int Attempts = 0;
};

TEST_F(GameLoaderTest, AFailingSaveIsSaidWhenItStartsOnceWithItsCountAndWhenItWorksAgain) {
  auto disk = std::make_shared<FailingDisk>();
  files = disk;
  Build();
  ASSERT_NE(loader->Load(nullptr), nullptr);
  events->TriggerGameWasLoaded();
  log.log->Errors.clear();

  disk->Errno = ENOSPC;
  // Two thousand failures leave two lines: the first failure with its reason, and the notice at
  // the third. Later failures of the same kind are silent.
  for (int i = 0; i < 2000; ++i) loader->SaveLocalGame();  // a full disk at a short frame time
  ASSERT_EQ(log.log->Errors.size(), 2u);
  EXPECT_EQ(
      log.log->Errors[0].rfind("The local save could not be written: FileWriteError: Cannot write '", 0), 0u)
      << log.log->Errors[0];
  EXPECT_NE(log.log->Errors[0].find("No space left on device"), std::string::npos);
  EXPECT_EQ(
      log.log->Errors[1],
      "The local save has failed 3 times in a row; it is tried again at every save, and said when it works");

  disk->Errno = 0;
  loader->SaveLocalGame();
  // The recovery is said once, so the second good save adds no line.
  loader->SaveLocalGame();
  ASSERT_EQ(log.log->Errors.size(), 3u);
  EXPECT_EQ(log.log->Errors[2], "The local save is written again, after 2000 failed attempts");

  disk->Errno = ENOSPC;
  loader->SaveLocalGame();
  EXPECT_EQ(log.log->Errors.size(), 4u) << "a new run of failures is said at once";
  // Another error number is reported at once. The failure before it and these two make three in a
  // row, yet no line about three failures is expected after the change of kind.
  disk->Errno = EACCES;
  loader->SaveLocalGame();
  loader->SaveLocalGame();
  ASSERT_EQ(log.log->Errors.size(), 5u) << "another kind of failure is said once";
  EXPECT_NE(log.log->Errors[4].find("Permission denied"), std::string::npos);
}

// The same on a real full file system: a small tmpfs as the data folder, filled up.
TEST_F(GameLoaderTest, AFullFileSystemGivesAtMostThreeLines) {
  Engyn::Testing::TempFolder folder{"full_disk"};
  const std::string mountPoint = folder.Path().string();
  // Mounting needs rights that the test may not have, so it skips rather than fails. The 64 KiB
  // limit lets a few blocks fill the file system.
  if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0)
    GTEST_SKIP() << "a tmpfs cannot be mounted here (" << std::strerror(errno)
                 << "); the fake disk covers it";
  // Unmounts on every way out, including a failed ASSERT, which returns early. The object is
  // declared after the folder and so destroyed before it: the mount is gone by the time the folder
  // is. MNT_DETACH works even while a file there is open.
  struct Unmount {
    std::string at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{mountPoint};
  Build();
  loader->SetFiles(std::make_shared<GameFiles>());
  loader->SetPersistentDataPath(mountPoint);
  ASSERT_NE(loader->Load(nullptr), nullptr);
  events->TriggerGameWasLoaded();
  // Writes a good save while there is room; the checks below compare against it.
  loader->SaveLocalGame();
  ASSERT_TRUE(std::filesystem::exists(mountPoint + "/local_user.json"));
  {
    std::ofstream filler(mountPoint + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    // The limit of 64 blocks is 256 KiB, four times the file system, so the loop ends when the
    // stream fails.
    for (int i = 0; i < 64 && filler; ++i) filler << block;
  }
  log.log->Errors.clear();
  playerParser->SavedName = std::string(32 * 1024, 'n');  // more than the space left
  for (int i = 0; i < 500; ++i) loader->SaveLocalGame();
  EXPECT_EQ(log.log->Errors.size(), 2u);
  EXPECT_NE(log.log->Errors.at(0).find("No space left on device"), std::string::npos)
      << log.log->Errors.at(0);
  // The size is that of the short first save: the failed attempts neither cut it nor replaced it.
  EXPECT_EQ(std::filesystem::file_size(mountPoint + "/local_user.json"),
            std::string("{\"name\":\"saved\"}").size())
      << "the last good save stays";

  // Frees enough room for the 32 KiB save beside the old one; the next save succeeds and reports
  // the 500 failures.
  std::filesystem::remove(mountPoint + "/filler");
  loader->SaveLocalGame();
  ASSERT_EQ(log.log->Errors.size(), 3u);
  EXPECT_EQ(log.log->Errors[2], "The local save is written again, after 500 failed attempts");
}

// Each source of the configuration is taken only with the tables the game needs, else the next
// one in order (the download, the device's copy when not older than the shipped one, the shipped
// one), with one line saying why; only an accepted download is written to the device.
TEST_F(GameLoaderTest, AConfigurationWithoutTheGamesTablesGivesWayToTheNextSource) {
  // Its version 9 is above the shipped 5, so the version alone would let it through; the absent
  // tables are what refuses it.
  const std::string noTables =
      "{\"config\": {\"globals\": {\"globals\": [{\"key\": \"config_version\", "
      "\"value\": 9}]}}, \"user\": {\"name\": \"x\"}}";
  struct Case {
    const char* name;
    std::optional<std::string> server;
    std::optional<std::string> local;  // with version 6, newer than the shipped 5
    std::string parsed;
    const char* error;  // the one line
  };
  const std::string local9 = GameDocument(9, "cfg");
  // The first row has a device copy to fall back on and the second has none, so that one goes on
  // to the shipped data. In the other three the device copy itself is refused.
  const Case cases[] = {
      {"a download of {} gives way to the device's copy", "{}", local9, "9",
       "The downloaded configuration is refused (\"config\" is no object); the device's or the shipped one "
       "is used"},
      {"a download without tables gives way to the shipped copy", noTables, std::nullopt, "5",
       "The downloaded configuration is refused (\"config\"/\"languages\"/\"languages\" is no list); the "
       "device's or the shipped one is used"},
      {"a device copy of {}", std::nullopt, "{}", "5",
       "The local configuration is refused (\"config\" is no object); the shipped one is used"},
      {"a device copy of another shape", std::nullopt, "{\"zz\": [0]}", "5",
       "The local configuration is refused (\"config\" is no object); the shipped one is used"},
      {"a device copy without tables", std::nullopt, noTables, "5",
       "The local configuration is refused (\"config\"/\"languages\"/\"languages\" is no list); the shipped "
       "one is used"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    files = std::make_shared<FakeFiles>();
    log.log->Errors.clear();
    Build();
    // The version file is written just when there is a local document; its 6 makes the copy new
    // enough to be considered at all.
    LocalConfig(c.local ? std::optional<int64_t>(6) : std::nullopt, c.local);
    // A copy of the whole map, so that a written, changed or removed file shows in the comparison.
    const auto before = files->Files;

    EXPECT_NE(loader->Load(c.server ? Json(*c.server) : nullptr), nullptr);

    ASSERT_FALSE(gameParser->Parsed.empty());
    EXPECT_EQ(gameParser->Parsed.back(), c.parsed);
    EXPECT_EQ(log.log->Errors, std::vector<std::string>{c.error});
    EXPECT_EQ(files->Files, before) << "nothing refused is written";
  }
}

// What the game cannot start without, by field.
TEST_F(GameLoaderTest, TheRequiredTablesNameWhatIsMissing) {
  struct Case {
    const char* config;  // the members of "config"
    const char* missing;
  };
  const std::string language = R"("languages": {"languages": [{"id": "en", "enabled_campaign": true}]})";
  // The rows run from the first check to the last, and the first failure is the one named. Rows
  // are counted from 1, so the 7 after a good row is "row 2". A level count has to be a whole
  // number above zero: "20" in quotes, 2.5, 0 and -4 are refused. An empty answer means that
  // everything needed is there.
  const Case cases[] = {
      {R"("map_v3": {"map": [{"total_levels": 1}]})", "\"config\"/\"languages\"/\"languages\" is no list"},
      {R"("languages": {"languages": [{"id": "en"}]}, "map_v3": {"map": [{"total_levels": 1}]})",
       "\"config\"/\"languages\"/\"languages\" has no campaign language"},
      {R"("languages": {"languages": [{"id": "", "enabled_campaign": true}]})",
       "\"config\"/\"languages\"/\"languages\" has no campaign language"},
      {"LANG", "\"config\"/\"map_v3\"/\"map\" is no list"},
      {R"(LANG, "map_v3": {"map": {"total_levels": 1}})", "\"config\"/\"map_v3\"/\"map\" is no list"},
      {R"(LANG, "map_v3": {"map": []})", "\"config\"/\"map_v3\"/\"map\" is empty"},
      {R"(LANG, "map_v3": {"map": [{"total_levels": 1}, 7]})", "\"config\"/\"map_v3\" row 2 is no object"},
      {R"(LANG, "map_v3": {"map": [{"total_levels": "20"}]})",
       "\"config\"/\"map_v3\" row 1: \"total_levels\" is no whole number"},
      {R"(LANG, "map_v3": {"map": [{"total_levels": 2.5}]})",
       "\"config\"/\"map_v3\" row 1: \"total_levels\" is no whole number"},
      {R"(LANG, "map_v3": {"map": [{"path": "path_1"}]})",
       "\"config\"/\"map_v3\" row 1: \"total_levels\" is no whole number"},
      {R"(LANG, "map_v3": {"map": [{"total_levels": 3}, {"total_levels": -4}]})",
       "\"config\"/\"map_v3\" row 2: \"total_levels\" -4 is not a positive level count"},
      {R"(LANG, "map_v3": {"map": [{"total_levels": 0}]})",
       "\"config\"/\"map_v3\" row 1: \"total_levels\" 0 is not a positive level count"},
      {R"(LANG, "map_v3": {"map": [{"total_levels": 3}]})", ""},
  };
  for (const auto& c : cases) {
    std::string config = c.config;
    // LANG marks where a sound languages table goes. The search is case-sensitive, so the
    // lower-case "languages" keys do not match, and rows without the mark stay as they are.
    if (const size_t at = config.find("LANG"); at != std::string::npos) config.replace(at, 4, language);
    SCOPED_TRACE(config);
    EXPECT_EQ(ConfigRequirements::Missing(Json("{\"config\": {" + config + "}}")), c.missing);
  }
  // A document that is no object, or no document at all, gets an answer instead of an exception.
  EXPECT_EQ(ConfigRequirements::Missing(Json("[1]")), "it is no JSON object");
  EXPECT_EQ(ConfigRequirements::Missing(nullptr), "it is no JSON object");
}

// The shipped game data is the last source: when it cannot serve, the start fails naming it.
TEST_F(GameLoaderTest, ShippedGameDataThatCannotServeFailsTheLoadNamingIt) {
  struct Case {
    const char* name;
    std::optional<std::string> text;  // none: missing
    const char* error;
  };
  // The texts are compared as prefixes, because the reader's own message follows after "could not
  // be read: ". The last row cuts the required tables just before the map, which leaves a sound
  // languages table.
  const Case cases[] = {
      {"missing", std::nullopt,
       "Exception parsing game data: SerializationError: The shipped game data \"game.json\" is missing"},
      {"cut", "{\"config\": {\"lang",
       "Exception parsing game data: SerializationError: The shipped resource \"game.json\" could not be "
       "read: "},
      {"no map", "{\"config\": {" + kRequiredTables.substr(0, kRequiredTables.find(", \"map_v3\"")) + "}}",
       "Exception parsing game data: SerializationError: The shipped game data \"game.json\" cannot start "
       "the "
       "game: \"config\"/\"map_v3\"/\"map\" is no list"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.log->Errors.clear();
    Build();
    // c is captured by reference, which holds because the reader is called during the Load of the
    // same round.
    loader->SetResourceReader([&c](const std::string& name) -> std::optional<std::string> {
      if (name == "game") return c.text;
      // Any other name, such as the version, still gets a good answer, so the game document is the
      // one thing at fault.
      return "{\"config_version\": 5}";
    });
    EXPECT_EQ(loader->Load(nullptr), nullptr);
    ASSERT_EQ(log.log->Errors.size(), 1u);
    EXPECT_EQ(log.log->Errors[0].rfind(c.error, 0), 0u) << log.log->Errors[0];
  }
}

// Device copies over their bounds are refused without being read: the shipped pair serves.
TEST_F(GameLoaderTest, OversizedDeviceCopiesAreRefusedUnread) {
  // Each file is made too large in turn while the other stays sound. The local version 9 would
  // otherwise win over the shipped 5, so a parsed 5 shows that the copy was refused.
  for (const char* big : {"local_config.json", "local_config_version.json"}) {
    SCOPED_TRACE(big);
    Engyn::Testing::TempFolder folder{"big_config"};
    { std::ofstream(folder / "local_config_version.json") << "{\"config_version\": 9}"; }
    { std::ofstream(folder / "local_config.json") << GameDocument(9, "cfg"); }
    // The valid text at the start is kept and the rest reads as zero bytes. The size is 200 ×
    // 1048576 = 209715200, the number expected in the message.
    std::filesystem::resize_file(folder / big, uintmax_t{200} << 20);  // sparse junk
    log.log->Errors.clear();
    Build();
    loader->SetFiles(std::make_shared<GameFiles>());
    loader->SetPersistentDataPath(folder.Path().string());

    ASSERT_NE(loader->Load(nullptr), nullptr);

    EXPECT_EQ(gameParser->Parsed.back(), "5");
    ASSERT_EQ(log.log->Errors.size(), 1u);
    EXPECT_NE(log.log->Errors[0].find("209715200 bytes, over the bound of "), std::string::npos)
        << log.log->Errors[0];
  }
}

TEST_F(GameLoaderTest, QuittingWritesThePlayerAndReportsAFailedWrite) {
  auto app = Engyn::App::Headless("/nowhere");
  Engyn::Testing::ScopedApp scopedApp{app};
  // The loader from SetUp was built before this app became the current one, so it has to be built
  // again.
  Build();  // the loader listens to the current app
  ASSERT_NE(loader->Load(nullptr), nullptr);
  // The game is loaded but not announced as such, so quitting has nothing to save yet.
  app->NotifyQuitting();
  EXPECT_TRUE(files->Log.empty()) << "nothing is saved before the game was loaded";

  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails);
    auto quitting = Engyn::App::Headless("/nowhere");
    // Takes the place of the outer app for this round, and Build below has to come after it. With
    // a new app each time, the failures read at the end belong to this round alone.
    Engyn::Testing::ScopedApp scoped{quitting};
    files = std::make_shared<FakeFiles>();
    Build();
    ASSERT_NE(loader->Load(nullptr), nullptr);
    events->TriggerGameWasLoaded();
    if (fails) files->FailWrites.insert("local_user.json");
    // A name of its own shows that the file was written at quitting.
    playerParser->SavedName = "at quit";
    quitting->NotifyQuitting();
    // The attempt is logged whether or not it succeeds, so both rounds expect the same entry and
    // differ in the app's list of failures.
    EXPECT_EQ(files->Log, (std::vector<std::string>{"write local_user.json"}));
    const std::vector<std::string> failed = quitting->QuitSaveFailures();
    if (fails) {
      // Stops here when the list is empty, since the next line reads its first entry.
      ASSERT_FALSE(failed.empty());
      EXPECT_EQ(failed[0], "the player's save could not be written to '/data/local_user.json'");
    } else {
      EXPECT_EQ(files->Files[kUser], "{\"name\":\"at quit\"}");
      EXPECT_TRUE(failed.empty());
    }
  }
}

}  // namespace
