// Level 1's first word played in the off-screen window with its sound on SDL's disk driver: its
// letters' ticks are heard; with the settings' sound switch off, the next word is silent.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/OffscreenGame.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/io/PathsManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/model/WordData.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/SoundUtils.hpp"
#include "platform/engyn/audio/AudioBackend.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/mixer/MixerApi.hpp"
#include "platform/engyn/mixer/MixerOutput.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Mossglyphs::Testing;

// The loudest buffer the mixer has handed the device since it was armed, read on the mixer's
// thread in its post-mix hook.
struct Loudest {
  std::atomic<int64_t> buffers{0};
  std::atomic<double> rms{0};
  static void SDLCALL Hook(void* self, Uint8* stream, int len) {
    auto* l = static_cast<Loudest*>(self);
    const auto* s = reinterpret_cast<const int16_t*>(stream);
    const int n = len / 2;
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += static_cast<double>(s[i]) * s[i];
    const double r = n ? std::sqrt(sum / n) / 32768.0 : 0.0;
    if (r > l->rms.load()) l->rms.store(r);
    l->buffers.fetch_add(1);
  }
  // Until the mixer has mixed a few more buffers than now: what was played so far is in them.
  void Settle() const {
    const int64_t target = buffers.load() + 4;
    while (buffers.load() < target) std::this_thread::yield();
  }
};

class SoundRun : public OffscreenGame {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
    ::unsetenv("SDL_DISKAUDIODELAY");
  }
  void TearDown() override {
    if (sdl) Engyn::Mixer().Mix_SetPostMix(nullptr, nullptr);
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
  }
  Engyn::Testing::TempFolder folder{"sound-run"};
};

TEST_F(SoundRun, TheFirstWordsLettersTickAndTheSoundSwitchSilencesTheNextWord) {
  BootOffscreen();
  ASSERT_TRUE(sdl);
  ASSERT_TRUE(sdl->Sound()) << "no sound on the disk driver";
  EXPECT_EQ(sdl->Sound()->Driver(), "disk");
  Loudest loudest;
  Engyn::Mixer().Mix_SetPostMix(&Loudest::Hook, &loudest);

  FirstLevelDriver driver = SdlDriver();
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  // The title's music off: what is measured is the effects.
  SoundUtils::TurnMusicOff();
  Engyn::Ref<BoardSceneController> screen = driver.PlayFromTitle(*title);
  ASSERT_TRUE(screen);
  auto board = screen->BaseBoardController();
  const std::vector<WordData> words = board->Model().Level()->Words();
  ASSERT_GE(words.size(), 2u);
  // Level 1 is guided: only the word it names counts.
  auto named = [&] {
    const std::string next = FirstLevelDriver::NextWord(*board);
    const auto found =
        std::find_if(words.begin(), words.end(), [&](const WordData& w) { return w.Word == next; });
    return found == words.end() ? WordData{} : *found;
  };
  const WordData first = named();
  ASSERT_FALSE(first.Word.empty());

  Engyn::CurrentAudioBackend().Clear();
  auto log = std::make_shared<Engyn::CollectingLogSink>();
  Engyn::Testing::ScopedLogSink scoped(log);
  loudest.Settle();
  loudest.rms = 0;
  ASSERT_TRUE(driver.TraceWord(*screen, first.Word));
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.WordShown(*board, first); }, 300));
  loudest.Settle();
  EXPECT_GT(loudest.rms.load(), 0.02);
  std::vector<std::string> played;
  for (const auto& c : Engyn::CurrentAudioBackend().Calls())
    if (c.op == "play") played.push_back(c.clip);
  for (size_t i = 1; i <= first.Word.size(); ++i) {  // level 1's words are plain letters
    const std::string tick = std::string("sfx_letter_select_") + (i < 10 ? "0" : "") + std::to_string(i);
    EXPECT_NE(std::find(played.begin(), played.end(), tick), played.end()) << tick;
  }
  // Every play of the word reached the mixer with a shipped clip: no line said otherwise.
  EXPECT_FALSE(log->Contains(Engyn::LogType::Warning, "The sound")) << log->Text();

  // The settings' switch: what still plays goes quiet, and the next word makes no sound.
  SoundUtils::TurnSfxOff();
  loudest.Settle();
  loudest.rms = 0;
  const WordData second = named();
  ASSERT_FALSE(second.Word.empty());
  ASSERT_TRUE(driver.TraceWord(*screen, second.Word));
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.WordShown(*board, second); }, 300));
  loudest.Settle();
  EXPECT_EQ(loudest.rms.load(), 0.0);
}

// The player's sound and music switches, saved off, are applied by the main scene at the next start.
TEST_F(SoundRun, TheSavedSwitchesAreAppliedWhenTheMainSceneStarts) {
  using Lanternfold::Dependency::Services;
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  game->Host().StepFrames(3);
  auto audio = Engyn::SceneObject::FindFirstComponent<Engyn::AudioManager>();
  ASSERT_TRUE(audio);
  EXPECT_TRUE(audio->MusicOn());
  EXPECT_TRUE(audio->SfxOn());
  const auto& settings = Services::Resolve<PlayerModel>()->Profile.Settings();
  ASSERT_TRUE(settings);
  settings->MusicEnabled = false;
  settings->SfxEnabled = false;
  Services::Resolve<IGameSaver>()->SaveLocalGame();
  audio = {};
  game.reset();
  Lanternfold::IO::PathsManager::ResetForTests();

  ASSERT_TRUE(BootHeadlessUntilLoaded());
  game->Host().StepFrames(3);  // the main scene is in
  audio = Engyn::SceneObject::FindFirstComponent<Engyn::AudioManager>();
  ASSERT_TRUE(audio);
  EXPECT_FALSE(audio->MusicOn());
  EXPECT_FALSE(audio->SfxOn());
}

}  // namespace
