/*
 * Runs language loads through LevelManager and checks where the levels, daily puzzles and duels
 * come from: the back end's answer, the cache or the shipped copy. The fixture wires a manager to
 * fakes, and Make replaces the manager and its two receivers when a test needs a new client or a
 * fresh start. Load starts a load and counts its finish callbacks. The scripted client answers at
 * once unless told to wait a frame, so many checks follow Load directly, while the word sets need
 * Frame to be called. Late answers are played by a client that holds its requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/login/EmptyLoginService.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/utils/UpdateCoroutineRunner.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/tests/LevelContentFakes.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Connectivity::SessionMode;
using Lanternfold::Network::FakeHttpClient;

namespace ModelTest {
namespace {

const std::string kContent = std::string(MG_TEST_DATA_DIR) + "/level-content";
// The files live in a map keyed by full path, so this folder does not have to exist on disk.
const std::string kCache = "/cache";
const std::string kUrl = "https://api.test/query/partial_config";

std::string Level(int id) {
  return R"({"level_id": )" + std::to_string(id) +
         R"(, "data": {"letters": ["o", "t"], "board": [["o", "t"]]}})";
}
// The number of levels tells the source in the table below: the shipped English copy has 2, a
// readable cache 3 and an answer with level content 4.
std::string LevelList(int count) {
  std::string list = "[";
  for (int i = 1; i <= count; ++i) list += (i > 1 ? "," : "") + Level(i);
  return list + "]";
}
// Holds the same levels as LevelList under the keys k1, k2 and so on, so that both shapes can be
// compared by their counts.
std::string LevelObject(int count) {
  std::string object = "{";
  for (int i = 1; i <= count; ++i) object += (i > 1 ? ",\"k" : "\"k") + std::to_string(i) + "\": " + Level(i);
  return object + "}";
}

// A level manager over a fake session, a scripted back end, files in memory, the fixture's
// shipped copies and bundles, with the daily and duel receivers registered as the game model does.
class LevelContentTest : public ::testing::Test {
 protected:
  // The members declared further down are already built when this body runs. The resource root is
  // set through a static call and is not owned by the fixture, so a test that moves it has to put
  // it back.
  LevelContentTest() {
    Engyn::Resources::SetRoot(kContent + "/Resources");
    bundles->SetBundlesFolder(kContent + "/Bundles");
    bundles->SetCoroutineRunner(runner);
    Make(http);
  }
  // The manager comes first because the daily and duel receivers are given its raw pointer when
  // they are built. The current files are handed on as they are, so a cache written earlier stays
  // visible unless the test replaces files before this call. A client other than http is not
  // stepped by Frame.
  void Make(std::shared_ptr<Lanternfold::Network::IHttpClient> client) {
    manager = std::make_shared<LevelManager>(session, login, std::move(client));
    manager->SetFiles(files);
    manager->SetCacheFolder(kCache);
    manager->SetAssetBundleManager(bundles);
    daily = std::make_shared<DailyPuzzleCollection>(*MakeAttr<AttrDic>(), manager.get());
    duel = std::make_shared<MultiplayerModel>(*MakeAttr<AttrDic>(), manager.get());
  }
  void Load(const std::string& language = "en_v1", const std::string& id = "en") {
    // Finishes are counted and not just flagged, so a second callback would show as 2. The bonus
    // words are looked at inside the callback, since afterwards it could no longer be told whether
    // they were there at that moment.
    manager->LoadLanguage(language, id, [this] {
      ++finished;
      bonusAtFinish = manager->BonusWordsValues() != nullptr;
    });
  }
  // One frame of the routines and the back end.
  void Frame() {
    // Routines step before the back end, so a routine already running sees an answer delivered in
    // this frame at the next one.
    runner->Update();
    http->Update();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  int Levels() const { return manager->Levels()->GetNumOfLevels(); }
  // No puzzle list at all gives -1, which keeps it apart from an empty list; a 0 expected in the
  // table means that an empty tab was really handed over.
  int Daily() const { return daily->Puzzles() ? static_cast<int>(daily->Puzzles()->size()) : -1; }
  int Duels() const { return duel->Levels()->GetNumOfLevels(); }
  // The order must match the sent field of the table rows: content id, levels, daily puzzles,
  // multiplayer. A request that was never made throws from at().
  std::vector<std::string> SentHashes(size_t index = 0) const {
    const auto& request = *http->Requests().at(index);
    return {request.GetParamText("id"), request.GetParamText("nodes[levels]"),
            request.GetParamText("nodes[daily_puzzles]"), request.GetParamText("nodes[multiplayer]")};
  }
  // Matches any part of a logged line, so expectations can name a stable piece of a message; it
  // does not tell how often the line was logged.
  bool Logged(const std::string& part) const {
    const auto& errors = capture.log->Errors;
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
  }

  // Members are built in this order and released in reverse, so the host and the log capture are
  // there before the members below and go after them.
  Engyn::HeadlessHost host;
  ScopedLogCapture capture;
  std::shared_ptr<Lanternfold::Connectivity::FakeSessionWatcher> session =
      std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>(SessionMode::Offline);
  std::shared_ptr<Lanternfold::Login::EmptyLoginService> login =
      std::make_shared<Lanternfold::Login::EmptyLoginService>("https://api.test/");
  std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
  std::shared_ptr<FakeFiles> files = std::make_shared<FakeFiles>();
  std::shared_ptr<Lanternfold::Utils::UpdateCoroutineRunner> runner =
      std::make_shared<Lanternfold::Utils::UpdateCoroutineRunner>();
  std::shared_ptr<Lanternfold::AssetBundlesClient::AssetBundleManager> bundles =
      std::make_shared<Lanternfold::AssetBundlesClient::AssetBundleManager>();
  // Declared before its two receivers, which hold on to its raw pointer from Make, so that the
  // fixture releases them first.
  std::shared_ptr<LevelManager> manager;
  std::shared_ptr<DailyPuzzleCollection> daily;
  std::shared_ptr<MultiplayerModel> duel;
  int finished = 0;
  bool bonusAtFinish = false;
};

TEST_F(LevelContentTest, WhereEachTabComesFromAndWhatIsCached) {
  // One load with its starting state and everything expected of it. The last fields have defaults,
  // so a row may stop early; leaving out the errors means that the log must be empty.
  struct Row {
    const char* name;
    bool online;
    std::string language = "en_v1";
    std::map<std::string, std::string> cache;  // by file name
    std::set<std::string> failWrites;
    int status = 200;
    std::string body;
    // expected
    std::vector<std::string> sent;  // id and the three hashes; empty: nothing sent
    int levels, daily, duels;
    // Compared as a whole and in order, so an empty list means that nothing was written or
    // deleted. Reads are not logged.
    std::vector<std::string> fileLog = {};
    std::vector<std::string> errors = {};
    std::map<std::string, std::string> cacheAfter = {};  // "" for a file that must not exist
    std::set<std::string> failReads = {};
  };
  // What is sent when the cache holds no hash. Each tab picks its own: with only h2 cached for the
  // levels, the request carries h2, en-daily-1 and en-duel-1.
  const std::vector<std::string> shippedHashes = {"en_v1", "en-levels-1", "en-daily-1", "en-duel-1"};
  // Data is written before its hash, so a failed data write leaves no hash that claims content the
  // cache lacks; a damaged pair is deleted hash first for the same effect. In the failing write
  // row the player still gets the 4 levels received, and the multiplayer tab is cached as usual. A
  // hash that comes without content, such as d2 for the daily puzzles, is not stored.
  const Row rows[] = {
      {"offline sends nothing and reads every tab from the device",
       false,
       "en_v1",
       {},
       {},
       200,
       "",
       {},
       2,
       2,
       1},
      {"a fresh install online sends the shipped hashes; empty content keeps the shipped copy uncached",
       true,
       "en_v1",
       {},
       {},
       200,
       R"({"hashes": {"levels": "h2"}, "content": {"levels": {}, "multiplayer": []}})",
       shippedHashes,
       2,
       2,
       1,
       {},
       {},
       {{"en_v1_levels_hash.txt", ""}, {"en_v1_levels_data.json", ""}}},
      {"content for the levels only: that tab is handled and cached, data first",
       true,
       "en_v1",
       {},
       {},
       200,
       R"({"hashes": {"levels": "h2", "daily_puzzles": "d2"}, "content": {"levels": )" + LevelList(4) + "}}",
       shippedHashes,
       4,
       2,
       1,
       {"write en_v1_levels_data.json", "write en_v1_levels_hash.txt"},
       {},
       {{"en_v1_levels_hash.txt", "h2"}, {"en_v1_daily_puzzles_hash.txt", ""}}},
      {"object-shaped content reads as list-shaped does",
       true,
       "en_v1",
       {},
       {},
       200,
       R"({"hashes": {"levels": "h3", "multiplayer": "m3"}, "content": {"levels": )" + LevelObject(4) +
           R"(, "multiplayer": )" + LevelObject(3) + "}}",
       shippedHashes,
       4,
       2,
       3,
       {"write en_v1_levels_data.json", "write en_v1_levels_hash.txt", "write en_v1_multiplayer_data.json",
        "write en_v1_multiplayer_hash.txt"}},
      {"the next request sends the cached hash; an error status reads the cache",
       true,
       "en_v1",
       {{"en_v1_levels_hash.txt", "h2"}, {"en_v1_levels_data.json", LevelList(3)}},
       {},
       500,
       "{}",
       {"en_v1", "h2", "en-daily-1", "en-duel-1"},
       3,
       2,
       1},
      {"a body that is no JSON object counts as an error",
       true,
       "en_v1",
       {},
       {},
       200,
       "[1, 2]",
       shippedHashes,
       2,
       2,
       1,
       {},
       {"not a JSON object"}},
      {"a body that is no JSON at all too",
       true,
       "en_v1",
       {},
       {},
       200,
       "{\"content\": ",
       shippedHashes,
       2,
       2,
       1,
       {},
       {"not a JSON object"}},
      {"a damaged cache file is deleted with its hash and the shipped copy used",
       false,
       "en_v1",
       {{"en_v1_levels_hash.txt", "h9"}, {"en_v1_levels_data.json", "{\"a\": [1,"}},
       {},
       200,
       "",
       {},
       2,
       2,
       1,
       {"delete en_v1_levels_hash.txt", "delete en_v1_levels_data.json"},
       {"damaged"},
       {{"en_v1_levels_hash.txt", ""}, {"en_v1_levels_data.json", ""}}},
      {"a failing write is logged, writes no hash and the load goes on",
       true,
       "en_v1",
       {},
       {"en_v1_levels_data.json"},
       200,
       R"({"hashes": {"levels": "h2", "multiplayer": "m2"}, "content": {"levels": )" + LevelList(4) +
           R"(, "multiplayer": )" + LevelList(2) + "}}",
       shippedHashes,
       4,
       2,
       2,
       {"write en_v1_levels_data.json", "write en_v1_multiplayer_data.json",
        "write en_v1_multiplayer_hash.txt"},
       {"could not be cached"},
       {{"en_v1_levels_hash.txt", ""}, {"en_v1_multiplayer_hash.txt", "m2"}}},
      {"an unsafe content id gets no cache and the load still finishes",
       true,
       "../en_v1",
       {{"../en_v1_levels_data.json", LevelList(3)}},
       {},
       200,
       R"({"hashes": {"levels": "h2"}, "content": {"levels": )" + LevelList(4) + "}}",
       {"../en_v1", "", "", ""},
       4,
       0,
       0,
       {},
       {"cannot name files", LevelManager::NoLevelsDataText}},
      {"a cache file that cannot be read gives way to the shipped copy and stays",
       false,
       "en_v1",
       {{"en_v1_levels_data.json", LevelList(3)}},
       {},
       200,
       "",
       {},
       2,
       2,
       1,
       {},
       {"could not be read"},
       {{"en_v1_levels_data.json", LevelList(3)}},
       {"en_v1_levels_data.json"}},
      {"neither cache nor shipped copy hands empty tabs",
       false,
       "nolang",
       {},
       {},
       200,
       "",
       {},
       0,
       0,
       0,
       {},
       {LevelManager::NoLevelsDataText}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // New fakes for each row keep scripted answers, sent requests and cached files from leaking
    // into the next one. Make has to follow, since it hands both to the new manager.
    http = std::make_shared<FakeHttpClient>();
    files = std::make_shared<FakeFiles>();
    capture.log->Errors.clear();
    // The map is filled directly and not through WriteText, so the log starts empty and holds only
    // what the load does.
    for (const auto& [name, text] : row.cache) files->Files[kCache + "/" + name] = text;
    files->FailWrites = row.failWrites;
    files->FailReads = row.failReads;
    session->SetSession(row.online ? SessionMode::Online : SessionMode::Offline);
    // Offline rows get a scripted answer too; for them the check below is that no request was
    // made.
    http->On(kUrl, row.status, row.body);
    Make(http);
    finished = 0;

    Load(row.language);

    // No frame has run yet: without a delayed answer, the whole load from request to callback
    // happens inside Load.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(manager->IsWaitingForBackend());
    if (row.sent.empty()) {
      EXPECT_TRUE(http->Requests().empty());
    } else {
      // Guards the index access that follows. A failed ASSERT leaves the whole test, so the
      // remaining rows would not run.
      ASSERT_EQ(http->Requests().size(), 1u);
      EXPECT_EQ(http->Requests()[0]->Method(), Lanternfold::Network::HttpRequest::MethodType::GET);
      EXPECT_EQ(SentHashes(), row.sent);
    }
    EXPECT_EQ(Levels(), row.levels);
    EXPECT_EQ(Daily(), row.daily);
    EXPECT_EQ(Duels(), row.duels);
    EXPECT_EQ(files->Log, row.fileLog);
    for (const auto& part : row.errors) EXPECT_TRUE(Logged(part)) << part;
    if (row.errors.empty()) {
      // The message is evaluated only when the check fails, so front() is not called on an empty
      // list.
      EXPECT_TRUE(capture.log->Errors.empty()) << capture.log->Errors.front();
    }
    for (const auto& [name, text] : row.cacheAfter) {
      auto it = files->Files.find(kCache + "/" + name);
      if (text.empty()) {
        EXPECT_TRUE(it == files->Files.end()) << name;
      } else {
        ASSERT_TRUE(it != files->Files.end()) << name;
        EXPECT_EQ(it->second, text) << name;
      }
    }
  }
}

TEST_F(LevelContentTest, TheCachedContentReadsBackAsItWasReceived) {
  session->SetSession(SessionMode::Online);
  // One puzzle against the two shipped ones, and a date to look up, let the second load show which
  // source it used.
  http->On(kUrl, 200, R"({"hashes": {"daily_puzzles": "d2"}, "content": {"daily_puzzles": [
      {"year": 2025, "month": 3, "day": 1, "data": {"letters": ["a"], "board": [["a"]]}}]}})");
  Load();
  ASSERT_EQ(Daily(), 1);
  EXPECT_TRUE(daily->GetPuzzleForDay(Lanternfold::Utils::DateTime(2025, 3, 1)));
  // Going offline stops the second load from asking the back end, so the tab can only come from
  // the device.
  session->SetSession(SessionMode::Offline);
  Load();
  EXPECT_EQ(Daily(), 1) << "the cache, not the shipped two";
  EXPECT_TRUE(daily->GetPuzzleForDay(Lanternfold::Utils::DateTime(2025, 3, 1)));
  EXPECT_EQ(files->Files.at(kCache + "/en_v1_daily_puzzles_hash.txt"), "d2");
}

TEST_F(LevelContentTest, CancelLoadFinishesOnceFromTheDeviceAndDropsTheCancelledAnswer) {
  session->SetSession(SessionMode::Online);
  // The answer is held back for a frame, which leaves the load waiting so that it can be
  // cancelled.
  http->On(kUrl, 200, R"({"content": {"levels": )" + LevelList(4) + "}}", {},
           FakeHttpClient::Timing::NextFrame);
  Load();
  EXPECT_TRUE(manager->IsWaitingForBackend());
  EXPECT_EQ(finished, 0);
  manager->CancelLoad();  // this client answers the cancel with 409 at once
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Levels(), 2) << "the shipped copy";
  // Gives the delayed answer time to arrive; its 4 levels must neither replace the 2 shipped ones
  // nor reach the cache.
  Frames(3);
  manager->CancelLoad();  // nothing waits any more
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Levels(), 2);
  EXPECT_TRUE(files->Log.empty());

  // A transport that answers after the cancel, with the 409 and even with content.
  auto holding = std::make_shared<HoldingHttpClient>();
  Make(holding);
  finished = 0;
  Load();
  manager->CancelLoad();
  ASSERT_EQ(holding->Sent.size(), 1u);
  EXPECT_EQ(holding->Sent[0]->Cancels, 1);
  // Both answers go to the same cancelled request. Over the cancel and the two answers the
  // callback runs once, and the 4 levels are dropped without being cached.
  holding->Answer(0, 409);
  holding->Answer(0, 200, R"({"content": {"levels": )" + LevelList(4) + "}}");
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Levels(), 2);
  EXPECT_TRUE(files->Log.empty());
}

TEST_F(LevelContentTest, ASupersededLoadIsCancelledAndItsAnswerNeverHandled) {
  session->SetSession(SessionMode::Online);
  auto holding = std::make_shared<HoldingHttpClient>();
  Make(holding);
  int firstFinished = 0;
  manager->LoadLanguage("en_v1", "en", [&] { ++firstFinished; });
  Load("es_v1", "es");
  ASSERT_EQ(holding->Sent.size(), 2u);
  // Starting the second load cancels the first by itself; the test does not call CancelLoad.
  EXPECT_EQ(holding->Sent[0]->Cancels, 1);
  EXPECT_EQ(holding->Sent[1]->Request->GetParamText("id"), "es_v1");
  // The first answer arrives late: it must not be taken for the second load.
  holding->Answer(0, 200, R"({"hashes": {"levels": "en9"}, "content": {"levels": )" + LevelList(5) + "}}");
  // The late English answer has 5 levels and a hash. It must not finish the Spanish load, end its
  // wait or write a file.
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(manager->IsWaitingForBackend());
  EXPECT_TRUE(files->Log.empty());
  // The error status sends the second load to the device, where it finishes. The Spanish copy
  // differs from the English one in all three tabs (3, 1, 2 against 2, 2, 1), so a mix of
  // languages would show.
  holding->Answer(1, 503);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(firstFinished, 0) << "the replaced callback stays replaced";
  EXPECT_EQ(Levels(), 3) << "the shipped Spanish levels";
  EXPECT_EQ(Daily(), 1);
  EXPECT_EQ(Duels(), 2);
}

TEST_F(LevelContentTest, WordSetsChangeFramesAfterTheFinishInTheirOrder) {
  Load();
  EXPECT_EQ(finished, 1);
  // The load finishes without waiting for the word sets, so code that runs at the finish must cope
  // with missing bonus words and an alphabet of size 0.
  EXPECT_FALSE(bonusAtFinish);
  EXPECT_FALSE(manager->BonusWordsValues());
  EXPECT_EQ(manager->AlphabetConstraints().Size, 0);
  // Each holds the first frame in which its set was seen and stays empty if the set does not come
  // within ten frames.
  std::optional<int> bonusFrame, alphabetFrame, offensiveFrame;
  for (int frame = 1; frame <= 10; ++frame) {
    Frame();
    if (!bonusFrame && manager->BonusWordsValues()) bonusFrame = frame;
    if (!alphabetFrame && manager->AlphabetConstraints().Size > 0) alphabetFrame = frame;
    if (!offensiveFrame && manager->OffensiveWordsValues()) offensiveFrame = frame;
  }
  ASSERT_TRUE(bonusFrame && alphabetFrame && offensiveFrame);
  EXPECT_GE(*bonusFrame, 2) << "an asset completes a frame after its request";
  // Bonus words and alphabet may appear in the same frame, but the offensive words must come in a
  // later one.
  EXPECT_LE(*bonusFrame, *alphabetFrame);
  EXPECT_LT(*alphabetFrame, *offensiveFrame);
  EXPECT_EQ(*manager->BonusWordsValues(), (LevelManager::WordValues{30, 2382}));
  EXPECT_EQ(*manager->OffensiveWordsValues(), (LevelManager::WordValues{29}));
  EXPECT_EQ(manager->AlphabetConstraints().CharacterOffset,
            AlphabetConstraints::Lang().at("en").CharacterOffset);
}

// A missing asset gives no set, a malformed one keeps the set held; without the language's
// offensive words there are no bonus words either (one line says so), so that no offensive word
// is taken for a bonus word: the board then takes its own words only.
TEST_F(LevelContentTest, WordSetFailuresAfterALoadedLanguage) {
  // A row loads English first and then its own id on the same manager, so the expected values show
  // what is replaced, kept or dropped. For xx the bonus words become 7, but the missing alphabet
  // stops the routine, which leaves the English alphabet and offensive words. For ../en both sets
  // are gone and the English alphabet stays.
  struct Row {
    const char* id;
    std::optional<LevelManager::WordValues> bonus, offensive;  // none: no set
    const char* alphabet;                                      // the alphabet then held
    const char* error;
    bool noOffensive;  // "could not be loaded ...; bonus words are not accepted" said once
  };
  const LevelManager::WordValues enOffensive{29};
  const Row rows[] = {
      {"ru", std::nullopt, std::nullopt, "ru", nullptr, true},  // a missing asset gives none
      {"de", std::nullopt, std::nullopt, "de", "could not be read",
       true},  // the bonus set kept, then dropped
      {"xx", LevelManager::WordValues{7}, enOffensive, "en", "No alphabet", false},  // the routine stops
      {"../en", std::nullopt, std::nullopt, "en", "cannot name assets", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    // A new manager holds no sets, so those seen after the first ten frames come from the good
    // load in this row.
    Make(http);
    Load();
    Frames(10);
    ASSERT_TRUE(manager->OffensiveWordsValues());
    capture.log->Errors.clear();
    // The content id stays en_v1, so the level tabs load as before and just the word assets
    // differ.
    Load("en_v1", row.id);
    Frames(10);
    // The lambda returns nothing, as ASSERT requires; a failed one leaves the lambda and not the
    // test, so the checks after it still run.
    auto expectSet = [](const std::shared_ptr<const LevelManager::WordValues>& set,
                        const std::optional<LevelManager::WordValues>& expected) {
      if (!expected) {
        EXPECT_FALSE(set);
      } else {
        ASSERT_TRUE(set);
        EXPECT_EQ(*set, *expected);
      }
    };
    expectSet(manager->BonusWordsValues(), row.bonus);
    expectSet(manager->OffensiveWordsValues(), row.offensive);
    const auto& alphabet = AlphabetConstraints::Lang().at(row.alphabet);
    EXPECT_EQ(manager->AlphabetConstraints().CharacterOffset, alphabet.CharacterOffset);
    EXPECT_EQ(manager->AlphabetConstraints().Size, alphabet.Size);
    if (row.error) {
      EXPECT_TRUE(Logged(row.error)) << row.error;
    }
    // The complete line is compared and counted, since Logged could not show that it was said
    // exactly once.
    int said = 0;
    for (const auto& line : capture.log->Errors)
      said += line == std::string("The offensive words of \"") + row.id +
                          "\" could not be loaded (offensive_" + row.id +
                          "); bonus words are not accepted in this language";
    EXPECT_EQ(said, row.noOffensive ? 1 : 0);
  }
}

TEST_F(LevelContentTest, AnExpiredHandlerIsSkippedAndTheLoadFinishes) {
  // Drops the fixture's pointer to the receiver. The manager does not keep it alive, so the load
  // finds it gone, logs that and goes on with the other tabs. Duels() must not be called after
  // this.
  duel.reset();
  Load();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Levels(), 2);
  EXPECT_TRUE(Logged("No level data handler for \"multiplayer\""));
}

// An answer that does not read is logged without any of its text: it may carry tokens.
TEST_F(LevelContentTest, ADamagedAnswerIsLoggedWithoutItsText) {
  session->SetSession(SessionMode::Online);
  // The text breaks off after the levels key, so it fails to parse with the token already read; a
  // message that quoted the input could give it away.
  http->On(kUrl, 200, R"({"token": "SECRET-TOKEN-0123456789", "content": {"levels": )");
  Load();
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Logged("The level content answer could not be read: "));
  for (const auto& line : capture.log->Errors) {
    // Both the value and the name of its key must be absent from the log.
    EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    EXPECT_EQ(line.find("token"), std::string::npos) << line;
  }
  EXPECT_EQ(Levels(), 2) << "the shipped copy";
}

// A shipped tab that does not read, or names no level, makes the load one that cannot be played,
// named by its file and reason; the load still finishes once.
TEST_F(LevelContentTest, ADamagedShippedTabIsTheLoadsError) {
  struct Case {
    const char* name;
    const char* file;
    std::string text;
    const char* reason;  // "": the load can be played
  };
  // The cases separate text that does not parse, a valid value of the wrong kind (null) and a
  // proper list or object without a level. The daily case shows that one bad tab is enough, even
  // with good levels.
  const Case cases[] = {
      {"good", "en_v1_levels_bundle_data.json", LevelList(2), ""},
      {"empty", "en_v1_levels_bundle_data.json", "", "it is empty"},
      {"cut", "en_v1_levels_bundle_data.json", "{\"a\": {\"level_id\": 1, \"da",
       "it is no JSON object or list"},
      {"null", "en_v1_levels_bundle_data.json", "null", "it is no JSON object or list"},
      {"a list of numbers", "en_v1_levels_bundle_data.json", "[1,2,3]", "it holds no level"},
      {"an empty object", "en_v1_levels_bundle_data.json", "{}", "it holds no level"},
      {"a damaged daily tab", "en_v1_daily_puzzles_bundle_data.json", "[", "it is no JSON object or list"},
      {"missing", "en_v1_levels_bundle_data.json", "", "it is missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case works on its own copy of the shipped files and spoils one of them, so the shared
    // test data stays as it is.
    Engyn::Testing::TempFolder resources{"shipped_tabs"};
    for (const auto& entry : std::filesystem::directory_iterator(kContent + "/Resources"))
      std::filesystem::copy_file(entry.path(), resources / entry.path().filename());
    // The reason text also picks the action: a missing file is removed, any other is overwritten.
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before the load reads it.
    if (std::string_view(c.reason) == "it is missing")
      std::filesystem::remove(resources / c.file);
    else
      std::ofstream(resources / c.file, std::ios::trunc) << c.text;
    Engyn::Resources::SetRoot(resources.Path().string());
    capture.log->Errors.clear();
    finished = 0;
    Make(http);

    Load();

    EXPECT_EQ(finished, 1);
    // An empty reason marks the good case, which must set no error and skips the message checks.
    if (!*c.reason) {
      EXPECT_FALSE(manager->LoadError());
      EXPECT_EQ(Levels(), 2);
      continue;
    }
    ASSERT_TRUE(manager->LoadError());
    // Cuts the five characters of .json, because the message names the resource without its
    // extension: en_v1_levels_bundle_data.
    const std::string stem = std::string(c.file).substr(0, std::string(c.file).size() - 5);
    EXPECT_EQ(*manager->LoadError(), "The shipped level content " + stem + " could not be read: " + c.reason);
    EXPECT_TRUE(Logged(*manager->LoadError()));
  }
  // The root still points at the last case's folder, whose owner ended with the loop, so it is set
  // back before loading again. There is no Make in between: the manager is the one that just
  // failed on the missing file, which is what lets the next check show that its error is cleared.
  Engyn::Resources::SetRoot(kContent + "/Resources");
  Load();
  EXPECT_FALSE(manager->LoadError()) << "a later good load clears it";
}

}  // namespace
}  // namespace ModelTest
