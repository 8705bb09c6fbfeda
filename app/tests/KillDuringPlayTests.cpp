// The save against a killed process: the real game, headless in a child process of this program,
// plays the campaign from the title's level button word by word while its parent SIGKILLs it at
// seeded random frames; every restart must start (the save is never damaged) and hold every word and
// won level that was more than one second of play older than the kill. A second child finishes a
// daily puzzle and is killed a second later: the restart holds its record.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Boot.hpp"
#include "app/TerminalStartup.hpp"
#include "app/tests/AppTest.hpp"
#include "app/tests/BoardTutorialSteps.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/io/PathsManager.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

extern char** environ;

namespace {

using namespace Mossglyphs::Testing;

constexpr const char* kDataDirVariable = "MG_KILL_TEST_DATA_DIR";
// "daily": the child finishes a daily puzzle instead of playing the campaign.
constexpr const char* kModeVariable = "MG_KILL_TEST_MODE";
// The daily puzzle the daily child finishes.
constexpr const char* kDailyId = "20261229";
constexpr const char* kChildTest = "KillDuringPlay.DISABLED_ChildPlaysUntilKilled";
// Frames of 1/60 s: one second of play.
constexpr int kSecond = 60;
// The child's lines start with this, apart from the test framework's own.
constexpr const char* kMark = "@@ ";

// The child: the real start-up on the given data folder, then level after level until killed. It
// says what the restart found ("LOADED <highest level not completed> <saved level> <words>..."),
// every frame ("F <frame>"), every word found ("WORD <level> <word> <frame>") and every level won
// ("WON <level> <frame>").
class ChildGame {
 public:
  explicit ChildGame(const std::filesystem::path& dir)
      : _app(Engyn::App::Headless(dir, ShippedContent())), _scopedApp(_app), _prefs(Engyn::Prefs::Open(dir)) {
    Lanternfold::IO::PathsManager::ResetForTests();
  }
  ~ChildGame() {
    _game.reset();
    Lanternfold::IO::PathsManager::ResetForTests();
  }

  void Play() {
    testing::internal::CaptureStdout();
    _game = Mossglyphs::Boot({_app, {true, std::nullopt, false}, Engyn::HeadlessOptions{}, {}});
    Engyn::HeadlessHost& host = _game->Host();
    const bool loaded = host.StepUntil(
        [] {
          Mossglyphs::Terminal::AfterFrame();
          return Mossglyphs::Terminal::Result().loaded;
        },
        600);
    Mossglyphs::Terminal::Finish();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(loaded) << "the restart did not load";
    auto player = Lanternfold::Dependency::Services::Resolve<PlayerModel>();
    std::string line = "LOADED " + std::to_string(player->HighestLevelNotCompleted());
    if (const auto& saved = player->SavedLevel()) {
      line += " " + std::to_string(saved->Level);
      for (const auto& word : saved->WordsFound) line += " " + word;
    } else {
      line += " 0";
    }
    Say(line);
    if (const char* mode = std::getenv(kModeVariable); mode && std::string(mode) == "daily") {
      FinishDaily(*player, host);
      return;
    }

    FirstLevelDriver driver([this, &host] { Step(host); },
                            [this, &host](Engyn::Vector2 p) {
                              host.Input().TapAt(p);
                              for (int i = 0; i < 3; ++i) Step(host);
                            },
                            [this, &host](const std::vector<Engyn::Vector2>& path) {
                              const int frames = static_cast<int>(path.size()) * 4;
                              host.Input().Drag(path, frames);
                              for (int i = 0; i < frames + 3; ++i) Step(host);
                            });
    Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
    ASSERT_TRUE(title);
    // After a rescue the next animal is chosen by the get-animal popup, which the board does not
    // show yet; without one the title's play opens the choose-region popup instead of a level.
    if (const auto& rescue = PlayerCollectionSection::Of(*player).SavingAnimal();
        rescue && !rescue->HasAnimalInProgress()) {
      rescue->ChooseSameRegion();
      auto regions = Lanternfold::Dependency::Services::Resolve<RegionManager>();
      if (!rescue->HasAnimalInProgress() && regions)
        for (const auto& region : regions->GetSelectableRegions(1, {}))
          rescue->ChooseRegion(region->RegionId);
    }
    // The kills are under test here, not the board's tutorials.
    ASSERT_TRUE(Mossglyphs::Testing::RecordBoardTutorialsDone());
    driver.TapPlay(*title);
    Engyn::Ref<BoardSceneController> screen = driver.WaitForBoard();
    ASSERT_TRUE(screen);
    for (;;) {
      ASSERT_TRUE(driver.WaitForWheel(*screen));
      std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
      ASSERT_TRUE(board && board->Model().Level());
      const int32_t level = board->Model().Level()->Level();
      // The guided level's named word first, then the level's order.
      for (std::string word = FirstLevelDriver::NextWord(*board); !word.empty();
           word = FirstLevelDriver::NextWord(*board)) {
        ASSERT_TRUE(driver.TraceWord(*screen, word)) << word;
        ASSERT_TRUE(driver.WaitUntil([&] { return board->Model().IsWordAlreadyFound(word); }, 300)) << word;
        Say("WORD " + std::to_string(level) + " " + word + " " + std::to_string(_frame));
        // The next word once this one's letters have landed.
        ASSERT_TRUE(driver.WaitUntil([&] { return !board->Reveal.WordFoundAnimPlaying(); }, 300));
      }
      ASSERT_TRUE(driver.WaitUntil([&] { return player->HighestLevelNotCompleted() > level; }, 900));
      Say("WON " + std::to_string(level) + " " + std::to_string(_frame));
      Engyn::Ref<EndLevelPopupController> popup = driver.WaitForEndPopup();
      ASSERT_TRUE(popup);
      ASSERT_TRUE(driver.WaitUntil([&] { return !popup || popup->AlreadyComplete; }, 900));
      ASSERT_TRUE(popup && popup->NextButton());
      driver.TapPath(driver.PathOf(popup->NextButton()->GetSceneObject()));
      ASSERT_TRUE(driver.WaitUntil(
          [&] { return board->Model().Level() && board->Model().Level()->Level() == level + 1; }, 300));
    }
  }

 private:
  // Says what the restart found of the daily puzzle ("DAILY none" or "DAILY <stars> <finished>"),
  // finishes it with no star, as a first completion that earns nothing does (so only its record
  // changes), says so ("FINISHED <frame>") and plays on until killed.
  void FinishDaily(PlayerModel& player, Engyn::HeadlessHost& host) {
    const auto& daily = player.Features.GetPlayerDailyPuzzleModel();
    ASSERT_TRUE(daily);
    const auto record = daily->GetFinishedDailyPuzzleModel(kDailyId);
    Say(record ? "DAILY " + std::to_string(record->AchievedRewards) + " " + (record->Finished ? "1" : "0")
               : std::string("DAILY none"));
    for (int i = 0; i < kSecond; ++i) Step(host);
    daily->SaveFinishedDailyPuzzle(kDailyId, 0);
    Say("FINISHED " + std::to_string(_frame));
    for (;;) Step(host);
  }
  void Step(Engyn::HeadlessHost& host) {
    host.Step();
    ++_frame;
    Say("F " + std::to_string(_frame));
  }
  static void Say(const std::string& line) { std::cout << kMark << line << std::endl; }

  std::shared_ptr<Engyn::App> _app;
  Engyn::Testing::ScopedApp _scopedApp;
  Engyn::Testing::ScopedPrefs _prefs;
  std::unique_ptr<Mossglyphs::BootedGame> _game;
  int64_t _frame = 0;
};

// Run only as the child of the test below.
TEST(KillDuringPlay, DISABLED_ChildPlaysUntilKilled) {
  const char* dir = std::getenv(kDataDirVariable);
  if (!dir) GTEST_SKIP() << "started by KillDuringPlay.AWordOlderThanASecondSurvivesAKill";
  ChildGame(dir).Play();
}

// A child started on the data folder, its standard output read line by line.
class Child {
 public:
  explicit Child(const std::filesystem::path& dir, const std::string& mode = "") {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    const std::string filter = std::string("--gtest_filter=") + kChildTest;
    std::vector<std::string> args{"/proc/self/exe", filter, "--gtest_also_run_disabled_tests"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind(std::string(kDataDirVariable) + "=", 0) != 0 &&
          std::string(*e).rfind(std::string(kModeVariable) + "=", 0) != 0)
        env.emplace_back(*e);
    env.push_back(std::string(kDataDirVariable) + "=" + dir.string());
    if (!mode.empty()) env.push_back(std::string(kModeVariable) + "=" + mode);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const int rc = posix_spawn(&_pid, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    _fd = fds[0];
    if (rc != 0) throw std::runtime_error("posix_spawn");
  }
  ~Child() {
    if (_pid > 0) Kill();
    if (_fd >= 0) close(_fd);
  }

  // The next line of the child's own (marked) output; none at its end or after a long silence.
  std::optional<std::string> NextLine() {
    for (;;) {
      if (const size_t end = _buffer.find('\n'); end != std::string::npos) {
        std::string line = _buffer.substr(0, end);
        _buffer.erase(0, end + 1);
        _all += line + "\n";
        if (line.rfind(kMark, 0) == 0) return line.substr(std::string(kMark).size());
        continue;
      }
      pollfd p{_fd, POLLIN, 0};
      // Generous: the child's progress, not the clock, paces the test.
      if (poll(&p, 1, 60'000) <= 0) return std::nullopt;
      char chunk[4096];
      const ssize_t n = read(_fd, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      _buffer.append(chunk, static_cast<size_t>(n));
    }
  }
  void Kill() {
    ::kill(_pid, SIGKILL);
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
  }
  const std::string& Output() const { return _all; }

 private:
  pid_t _pid = -1;
  int _fd = -1;
  std::string _buffer;
  std::string _all;
};

struct Restart {
  int32_t highest = 0;
  int32_t savedLevel = 0;
  std::set<std::string> words;
};

Restart ParseLoaded(const std::string& line) {
  std::istringstream in(line);
  std::string tag;
  Restart r;
  in >> tag >> r.highest >> r.savedLevel;
  for (std::string w; in >> w;) r.words.insert(w);
  return r;
}

TEST(KillDuringPlay, AWordOlderThanASecondSurvivesAKill) {
  Engyn::Testing::TempFolder data{"mg_kill"};
  std::mt19937 random(20261229);
  // Each kill lands this many frames after the child's start (the load takes about 80).
  std::uniform_int_distribution<int> killFrame(90, 700);
  constexpr int kKills = 8;
  // Found more than a second before some kill: level -> words, and the levels won.
  std::map<int32_t, std::set<std::string>> kept;
  int32_t wonUpTo = 0;
  int64_t killsAfterAWord = 0;

  for (int round = 0; round <= kKills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // The save as the kill left it reads as a player (the restart below starts on it too).
    if (const auto save = data.Path() / "local_user.json"; std::filesystem::exists(save)) {
      std::ifstream in(save);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      Lanternfold::Attributes::JsonAttrParser parser;
      auto node = parser.ParseString(text);
      ASSERT_TRUE(node && node->IsDic()) << "a damaged save:\n" << text;
      // The records say only what happened: the script finds no bonus word, so every level with a
      // record was finished.
      auto progression = node->AsDic()->Get("language_progression");
      auto en = progression && progression->IsDic() ? progression->AsDic()->Get("en") : nullptr;
      ASSERT_TRUE(en && en->IsDic()) << text;
      const int32_t level = en->AsDic()->GetValue("level")->ToInt();
      auto records = en->AsDic()->Get("finished_levels_data");
      ASSERT_TRUE(records && records->IsDic()) << text;
      for (const auto& [key, record] : *records->AsDic()) {
        int32_t recorded = 0;
        std::from_chars(key.data(), key.data() + key.size(), recorded);
        EXPECT_LT(recorded, level) << "a record of a level not finished: " << text;
      }
    }
    Child child(data.Path());
    std::optional<std::string> line = child.NextLine();
    ASSERT_TRUE(line && line->rfind("LOADED ", 0) == 0) << child.Output();
    const Restart restart = ParseLoaded(*line);
    EXPECT_GT(restart.highest, wonUpTo) << "a won level was lost: " << *line;
    for (const auto& [level, words] : kept) {
      if (restart.highest > level) continue;
      EXPECT_EQ(restart.savedLevel, level) << *line;
      for (const auto& w : words) EXPECT_TRUE(restart.words.count(w)) << "lost " << w << ": " << *line;
    }
    if (round == kKills) break;

    const int kill = killFrame(random);
    std::vector<std::pair<int, std::string>> events;  // frame, "WORD l w" or "WON l"
    for (;;) {
      line = child.NextLine();
      ASSERT_TRUE(line) << "the child ended before its kill:\n" << child.Output();
      std::istringstream in(*line);
      std::string tag;
      in >> tag;
      if (tag == "F") {
        int frame = 0;
        in >> frame;
        if (frame >= kill) break;
      } else if (tag == "WORD") {
        int32_t level = 0;
        std::string word;
        int frame = 0;
        in >> level >> word >> frame;
        events.emplace_back(frame, "WORD " + std::to_string(level) + " " + word);
      } else if (tag == "WON") {
        int32_t level = 0;
        int frame = 0;
        in >> level >> frame;
        events.emplace_back(frame, "WON " + std::to_string(level));
      }
    }
    // Killed at or after this frame, mid-frame: possibly during a write.
    child.Kill();
    for (const auto& [frame, what] : events) {
      if (kill - frame <= kSecond) continue;
      std::istringstream in(what);
      std::string tag;
      int32_t level = 0;
      in >> tag >> level;
      if (tag == "WON") {
        wonUpTo = std::max(wonUpTo, level);
      } else {
        std::string word;
        in >> word;
        kept[level].insert(word);
        ++killsAfterAWord;
      }
    }
  }
  EXPECT_GT(killsAfterAWord, 0) << "no kill came after a word: the frames drawn miss the play";
  EXPECT_GT(wonUpTo, 0) << "no kill came after a won level";
}

// A daily puzzle's record changes nothing else of the player, and is saved within a second all the
// same.
TEST(KillDuringPlay, ADailyFinishSurvivesAKillASecondLater) {
  Engyn::Testing::TempFolder data{"mg_kill_daily"};
  {
    Child child(data.Path(), "daily");
    std::optional<std::string> line = child.NextLine();
    ASSERT_TRUE(line && line->rfind("LOADED ", 0) == 0) << child.Output();
    line = child.NextLine();
    ASSERT_TRUE(line) << child.Output();
    EXPECT_EQ(*line, "DAILY none");
    int finished = -1;
    for (;;) {
      line = child.NextLine();
      ASSERT_TRUE(line) << "the child ended before its kill:\n" << child.Output();
      std::istringstream in(*line);
      std::string tag;
      int frame = 0;
      in >> tag >> frame;
      if (tag == "FINISHED") finished = frame;
      if (tag == "F" && finished >= 0 && frame > finished + kSecond) break;
    }
    child.Kill();
  }
  Child again(data.Path(), "daily");
  std::optional<std::string> line = again.NextLine();
  ASSERT_TRUE(line && line->rfind("LOADED ", 0) == 0) << again.Output();
  line = again.NextLine();
  ASSERT_TRUE(line) << again.Output();
  EXPECT_EQ(*line, "DAILY 0 1") << "the finished record, kept";
}

}  // namespace
