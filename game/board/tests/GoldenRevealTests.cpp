// A scripted headless run of one level, logged as text and compared with the stored log
// (game/board/tests/data/golden-reveal.log). Only `scripts/golden --update`, through
// MG_GOLDEN_UPDATE, rewrites the stored file; the test itself never does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "framework/io/FileUtils.hpp"
#include "game/board/WordValidatorTracker.hpp"
#include "game/board/tests/RevealFixtures.hpp"
#include "platform/engyn/core/Random.hpp"

namespace {

using namespace RevealFixtures;

constexpr const char* kGoldenFile = MG_TEST_DATA_DIR "/golden-reveal.log";

// "cat", "the" and "sun" along rows 0, 2 and 4, "toe" down column 3 crossing two of them; its o
// shown by a hint before play. Bonus word "act".
const std::vector<std::string> kLevel{".cat.", "...O.", ".the.", ".....", ".sun."};

// Two streams meet in lines: subscribed events are logged the moment they are raised, while tiles,
// sounds and handler calls are polled by Observe after a frame. Within one frame an event
// therefore comes before the polled changes, and that order is part of the comparison.
struct GoldenRun : RevealFixture {
  std::vector<std::string> lines;
  std::vector<std::string> seenSounds;
  size_t seenCalls = 0;
  float start = 0.f;
  std::vector<std::vector<int>> tileStates;  // 0 hidden, 1 shown, 2 shown as a found word
  std::vector<Engyn::Subscription> subscriptions;

  // Rounds to the nearest frame, so float drift in the clock does not shift a stamp: 1.499 s gives
  // 89.94 + 0.5, cut to 90.
  int Frame() const { return static_cast<int>((Now() - start) * 60.f + 0.5f); }
  void Line(const std::string& text) { lines.push_back("[" + std::to_string(Frame()) + "] " + text); }

  void SetUp() override {
    SetUpWorld();
    // Seeded before Start, so whatever building and playing the level draws from this generator
    // repeats on each run.
    Engyn::Random::InitState(1);
    Start(kLevel);
    board->Saved = std::make_shared<SavedLevelModel>(*board->Model().Level());
    SetBonusWords({"act"});
    // Taken after Start, so the setup's sounds and handler calls stay out of the log and stamps
    // count from here.
    start = Now();
    seenCalls = calls->size();
    seenSounds = Sounds();
    subscriptions.push_back(board->Reveal.WordValidationManager()->OnWordValidated().Subscribe(
        [this](Result r, bool user, const std::string& w) {
          Line("validated " + w + " " + ToString(r) + (user ? " traced" : " completed"));
        }));
    auto& animations = *board->BaseBoardAnimationManager();
    subscriptions.push_back(animations.OnVictorySequenceStart().Subscribe([this](float length) {
      Line("victory pulse " + std::to_string(static_cast<int>(length * 1000)) + " ms");
    }));
    subscriptions.push_back(animations.OnMustReset().Subscribe([this] { Line("OnMustReset"); }));
    subscriptions.push_back(board->LevelEnd.OnLevelSuccessBeforeAnimations().Subscribe(
        [this] { Line("broadcast " + std::string(listener->Results.size() == 1 ? "Success" : "?")); }));
    board->OnTrackLevelEnd = [this](BoardResult r) {
      Line("level end tracked " + std::to_string(static_cast<int>(r)));
    };
    // Tiles count as hidden at first, so the Observe below logs each one already shown, at frame
    // 0.
    tileStates.assign(kLevel.size(), std::vector<int>(kLevel[0].size(), 0));
    Observe();
  }

  // Logs what changed since the last frame: tiles, sounds, the mode's handlers.
  void Observe() {
    for (size_t r = 0; r < kLevel.size(); ++r)
      for (size_t c = 0; c < kLevel[r].size(); ++c) {
        // Bounds are tested before the cell is indexed; a cell without a tile is skipped and keeps
        // its last state.
        if (r >= board->Model().Board().size() || c >= board->Model().Board()[r].size() ||
            !board->Model().Board()[r][c])
          continue;
        const auto& tile = board->Model().Board()[r][c];
        const int state = tile->IsShownAsFoundWord() ? 2 : tile->IsLetterRevealed() ? 1 : 0;
        if (state != tileStates[r][c]) {
          tileStates[r][c] = state;
          Line("tile (" + std::to_string(r) + "," + std::to_string(c) + ") " + tile->Letter() +
               (state == 2   ? " found"
                : state == 1 ? " shown"
                             : " hidden"));
        }
      }
    const auto sounds = Sounds();
    // Compared by count: entries past the old length are new, which relies on the list growing
    // only at its end.
    for (size_t i = seenSounds.size(); i < sounds.size(); ++i) Line("sound " + sounds[i]);
    seenSounds = sounds;
    for (; seenCalls < calls->size(); ++seenCalls) Line("handler " + (*calls)[seenCalls]);
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      Frames();
      Observe();
    }
  }
  // Logs the immediate effects, then 90 frames of animation, then three summary lines without a
  // frame stamp.
  void Feed(const std::string& word) {
    Line("trace " + word);
    Validate(word);
    Observe();
    Run(1.5);
    std::string saved = "saved words:";
    for (const auto& w : board->Saved->WordsFound) saved += " " + w;
    lines.push_back(saved);
    std::string grid = "saved tiles:";
    for (const auto& row : board->Saved->BoardState) {
      grid += " ";
      for (const auto& info : row) grid += !info ? '.' : info->Hidden ? 'h' : 's';
    }
    lines.push_back(grid);
    std::string counts = "tracker:";
    for (Result r : WordValidatorTracker::KResultsList)
      counts += " " + ToString(r) + "=" +
                std::to_string(board->Reveal.WordValidatorTracker()->GetValidatedWordsWithResult(r));
    lines.push_back(counts);
  }
};

TEST_F(GoldenRun, ALevelPlayedToItsEndMatchesTheStoredLog) {
  // "toe" is never traced: "cat" brings its t, the hint its o and "the" its e. "tac" and "at" are
  // neither on the grid nor bonus words, and the second "cat" covers a word already found.
  for (const char* word : {"tac", "cat", "cat", "act", "at", "the", "sun"}) Feed(word);
  Run(6);
  std::string log;
  for (const auto& line : lines) log += line + "\n";
  // A value other than exactly "1", such as "0" or an empty one, still compares.
  if (const char* update = std::getenv("MG_GOLDEN_UPDATE"); update && std::string_view(update) == "1") {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // skip leaves the test. Binary mode here and below keeps line ends identical on each platform.
    std::ofstream(kGoldenFile, std::ios::binary) << log;
    GTEST_SKIP() << "stored " << kGoldenFile;
  }
  std::ifstream stored(kGoldenFile, std::ios::binary);
  ASSERT_TRUE(stored) << "no stored log: run scripts/golden --update";
  std::stringstream expected;
  expected << stored.rdbuf();
  EXPECT_EQ(log, expected.str()) << "the run differs from " << kGoldenFile;
}

}  // namespace
