#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/engyn/assets/AudioClip.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/WavEncoder.hpp"
#include "platform/engyn/audio/AudioBackend.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/mixer/MixerApi.hpp"
#include "platform/engyn/mixer/MixerOutput.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Engyn;

constexpr int kRate = 44100;

// What the mixer hands the device, from the moment it is armed until it holds `frames` frames.
// The post-mix hook is the only code of ours on the mixer's thread; it writes into room made
// before it is armed.
class Capture {
 public:
  explicit Capture(size_t frames) : _samples(frames * 2) {}
  ~Capture() { Mixer().Mix_SetPostMix(nullptr, nullptr); }
  void Arm() {
    _filled = 0;
    _done = false;
    Mixer().Mix_SetPostMix(&Capture::Hook, this);
  }
  // Waits for the mixer's thread to fill it. A device that stopped (the driver failed to write)
  // fails the test instead of hanging it.
  const std::vector<int16_t>& Wait() {
    {
      std::unique_lock lock(_mutex);
      if (!_cv.wait_for(lock, std::chrono::seconds(60), [this] { return _done; }))
        ADD_FAILURE() << "the mixer stopped after " << _filled << " of " << _samples.size() << " samples";
    }
    Mixer().Mix_SetPostMix(nullptr, nullptr);
    return _samples;
  }

 private:
  static void SDLCALL Hook(void* self, Uint8* stream, int len) {
    auto* c = static_cast<Capture*>(self);
    std::lock_guard lock(c->_mutex);
    if (c->_done) return;
    const size_t n = std::min(static_cast<size_t>(len) / 2, c->_samples.size() - c->_filled);
    std::memcpy(c->_samples.data() + c->_filled, stream, n * 2);
    c->_filled += n;
    if (c->_filled == c->_samples.size()) {
      c->_done = true;
      c->_cv.notify_all();
    }
  }
  std::vector<int16_t> _samples;
  size_t _filled = 0;
  bool _done = false;
  std::mutex _mutex;
  std::condition_variable _cv;
};

// Root mean square of each 20 ms window of interleaved stereo, as a fraction of full scale.
std::vector<double> WindowRms(const std::vector<int16_t>& s) {
  const size_t window = kRate / 50 * 2;
  std::vector<double> out;
  for (size_t i = 0; i + window <= s.size(); i += window) {
    double sum = 0;
    for (size_t j = i; j < i + window; ++j) sum += static_cast<double>(s[j]) * s[j];
    out.push_back(std::sqrt(sum / static_cast<double>(window)) / 32768.0);
  }
  return out;
}

struct MixerFixture {
  Testing::TempFolder folder{"mixer"};
  HeadlessHost host;
  std::unique_ptr<MixerOutput> mixer;
  Ref<AudioManager> manager;
  Ref<AudioLibrary> library = ScriptableObject::Create<AudioLibrary>();

  // `realTime`: the disk driver writes at the pace of sound; else as fast as it can.
  explicit MixerFixture(bool realTime = false, const char* driver = "disk") {
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    // As fast as it can, the driver would write gigabytes into the test's folder: those runs
    // write to nowhere (the tests hear the mix through the post-mix hook).
    if (realTime) {
      ::setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
      ::unsetenv("SDL_DISKAUDIODELAY");
    } else {
      ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
      ::setenv("SDL_DISKAUDIODELAY", "0", 1);
    }
    std::string error;
    mixer = MixerOutput::Open({}, error);
    if (!mixer) throw std::runtime_error("no sound: " + error);
    CurrentAudioBackend().SetOutput(mixer.get());
    manager = SceneObject::Create("audio")->AddComponent<AudioManager>();
    manager->SetLibrary(library);
  }
  ~MixerFixture() {
    CurrentAudioBackend().SetOutput(nullptr);
    mixer.reset();
  }
  // A stereo tone of `seconds` at the device's rate, so the mixer plays its samples unchanged.
  void Tone(const std::string& name, double hz, double seconds, bool music, double level = 0.4) {
    const int frames = static_cast<int>(seconds * kRate);
    std::vector<int16_t> s(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
      const double v = level * std::sin(2 * M_PI * hz * i / kRate) * (0.6 + 0.4 * i / frames);
      s[2 * static_cast<size_t>(i)] = s[2 * static_cast<size_t>(i) + 1] = static_cast<int16_t>(v * 32767);
    }
    AddFile(name, EncodeWav16(s, kRate, 2), music, seconds);
  }
  void AddFile(const std::string& name, const std::vector<uint8_t>& bytes, bool music, double = 0) {
    const auto path = folder / "Resources" / (name + ".wav");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    _pending.push_back({name, music});
  }
  // The library of the files written, read through the resources as the game reads its own.
  void Ready() {
    Resources::SetRoot(folder / "Resources");
    for (const auto& [name, music] : _pending)
      library->sounds.push_back({name, Resources::Load<AudioClip>(name), music ? "music" : "sfx", music});
  }

 private:
  std::vector<std::pair<std::string, bool>> _pending;
};

TEST(Mixer, EffectsAreHeardAndEachSwitchSilencesItsOwnChannel) {
  MixerFixture f;
  f.Tone("tick", 880, 0.1, false);
  f.Tone("theme", 220, 1.0, true, 0.2);
  f.Tone("long", 500, 10.0, false, 0.1);
  f.Ready();
  struct Case {
    bool sfxOn, musicOn;
    const char* play;
    bool heard;
  };
  const Case cases[] = {
      {true, true, "tick", true},    {false, true, "tick", false},  {true, true, "theme", true},
      {true, false, "theme", false}, {false, false, "tick", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.play) + (c.sfxOn ? " sfx on" : " sfx off") +
                 (c.musicOn ? " music on" : " music off"));
    f.manager->StopAll();
    f.manager->SetSfxOn(c.sfxOn);
    f.manager->SetMusicOn(c.musicOn);
    Capture capture(kRate / 2);
    capture.Arm();
    ASSERT_TRUE(f.manager->Play(c.play));
    const std::vector<double> rms = WindowRms(capture.Wait());
    const double loudest = *std::max_element(rms.begin(), rms.end());
    if (c.heard)
      EXPECT_GT(loudest, 0.05);
    else
      EXPECT_EQ(loudest, 0.0);
  }
  // A sound switched off while it plays goes quiet; on again, it is heard.
  f.manager->StopAll();
  f.manager->SetMusicOn(true);
  f.manager->Play("theme");
  f.manager->SetMusicOn(false);
  Capture quiet(kRate / 10);
  quiet.Arm();
  const std::vector<double> off = WindowRms(quiet.Wait());
  EXPECT_EQ(*std::max_element(off.begin(), off.end()), 0.0);
  // The switch silences its channel, also an effect whose end the manager no longer waits for
  // (its length passed in the engine's time before the mixer's).
  f.manager->SetSfxOn(true);
  f.manager->Play("long");
  // Held in the mixer while the engine's time runs past its length: at full speed the mixer
  // would otherwise finish it first. The switch's own call lets it go on again.
  Mixer().Mix_Pause(-1);
  f.host.StepFrames(660);
  ASSERT_FALSE(f.manager->IsPlaying("long"));
  ASSERT_EQ(f.mixer->PlayingEffects(), std::vector<std::string>{"long"});
  f.manager->SetSfxOn(false);
  Capture hushed(kRate / 10);
  hushed.Arm();
  const std::vector<double> gone = WindowRms(hushed.Wait());
  EXPECT_EQ(*std::max_element(gone.begin(), gone.end()), 0.0);
  f.manager->SetMusicOn(true);
  Capture loud(kRate / 10);
  loud.Arm();
  const std::vector<double> on = WindowRms(loud.Wait());
  EXPECT_GT(*std::min_element(on.begin(), on.end()), 0.05);
}

TEST(Mixer, MusicLoopsSampleForSampleAndANewTrackTakesOver) {
  MixerFixture f;
  const double seconds = 0.25;
  const size_t period = static_cast<size_t>(seconds * kRate) * 2;
  f.Tone("loop", 330, seconds, true);
  f.Tone("other", 440, 2.0, true);
  f.Ready();
  Capture capture(static_cast<size_t>(kRate));  // four turns of the loop
  capture.Arm();
  f.manager->Play("loop");
  const std::vector<int16_t>& s = capture.Wait();
  const size_t first =
      static_cast<size_t>(std::find_if(s.begin(), s.end(), [](int16_t v) { return v != 0; }) - s.begin());
  ASSERT_LT(first + 2 * period, s.size());
  size_t mismatches = 0;
  for (size_t i = first; i + period < s.size(); ++i) mismatches += s[i] != s[i + period];
  EXPECT_EQ(mismatches, 0u);
  // No quiet window at the seams.
  const std::vector<int16_t> after(s.begin() + static_cast<long>(first), s.end());
  const std::vector<double> rms = WindowRms(after);
  EXPECT_GT(*std::min_element(rms.begin(), rms.end()), 0.05);

  f.manager->Play("other");
  EXPECT_EQ(f.mixer->PlayingMusic(), "other");
  f.manager->Stop("other");
  EXPECT_EQ(f.mixer->PlayingMusic(), "");
}

TEST(Mixer, ABurstOfMoreEffectsThanChannelsKeepsTheNewest) {
  MixerFixture f(true);  // at the pace of sound: the long effects still play while the test looks
  std::vector<std::string> names;
  for (int i = 0; i < 20; ++i) {
    names.push_back("e" + std::to_string(100 + i));
    f.Tone(names.back(), 200 + 10 * i, 3.0, false, 0.01);
  }
  f.Ready();
  for (const std::string& n : names) ASSERT_TRUE(f.manager->Play(n));
  EXPECT_EQ(f.mixer->PlayingEffects(), std::vector<std::string>(names.begin() + 4, names.end()));
  // Stopped by name, its channel is free for the next one: nothing else gives way.
  f.manager->Stop("e110");
  f.manager->Play("e100");
  std::vector<std::string> expected(names.begin() + 4, names.end());
  std::erase(expected, "e110");
  expected.push_back("e100");
  EXPECT_EQ(f.mixer->PlayingEffects(), expected);
}

TEST(Mixer, AMissingOrDamagedClipLogsOneLineNamingItAndTheRestPlaysOn) {
  MixerFixture f(true);
  auto log = std::make_shared<CollectingLogSink>();
  Testing::ScopedLogSink scoped(log);
  f.Tone("tick", 880, 3.0, false, 0.01);
  f.Tone("sfx_gone", 440, 0.1, false);
  f.AddFile("sfx_damaged", {'R', 'I', 'F', 'F', 1, 2, 3}, false);
  f.Ready();
  f.library->sounds.push_back({"sfx_unset", {}, "sfx", false});
  // Gone after the resources were listed.
  std::filesystem::remove(f.folder / "Resources" / "sfx_gone.wav");
  for (int round = 0; round < 3; ++round)
    for (const char* name : {"sfx_gone", "sfx_damaged", "sfx_unset"}) f.manager->Play(name);
  f.manager->Play("tick");
  const std::vector<std::string> warnings = log->Messages(LogType::Warning);
  ASSERT_EQ(warnings.size(), 3u) << log->Text();
  EXPECT_NE(warnings[0].find("\"sfx_gone\""), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("\"sfx_damaged\""), std::string::npos) << warnings[1];
  EXPECT_NE(warnings[2].find("\"sfx_unset\""), std::string::npos) << warnings[2];
  EXPECT_EQ(f.mixer->PlayingEffects(), std::vector<std::string>{"tick"});
}

// On SDL's silent "dummy" driver a clip is not converted: it plays silence exactly as long as its
// samples converted to the device's format (what the disk driver's load gives), so a voice ends
// when its clip would; a damaged file is still said to be one.
TEST(Mixer, OnTheDummyDriverAClipIsSilenceAsLongAsItsConvertedSamples) {
  MixerFixture f(false, "dummy");
  ASSERT_EQ(f.mixer->Driver(), "dummy");
  struct Case {
    const char* name;
    int rate, channels, frames;
  };
  const Case cases[] = {
      {"mono_22050", 22050, 1, 22051}, {"stereo_44100", 44100, 2, 4410}, {"mono_32000", 32000, 1, 3201}};
  for (const Case& c : cases) {
    std::vector<int16_t> s(static_cast<size_t>(c.frames) * static_cast<size_t>(c.channels));
    for (size_t i = 0; i < s.size(); ++i)
      s[i] = static_cast<int16_t>(8000 * std::sin(0.05 * static_cast<double>(i)));
    f.AddFile(c.name, EncodeWav16(s, c.rate, c.channels), false);
  }
  f.AddFile("sfx_damaged", {'R', 'I', 'F', 'F', 1, 2, 3}, false);
  f.Ready();
  auto log = std::make_shared<CollectingLogSink>();
  Testing::ScopedLogSink scoped(log);
  const MixerApi& api = Mixer();
  int owner = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<AudioClip> clip = Resources::Load<AudioClip>(c.name);
    ASSERT_TRUE(clip);
    f.mixer->Play(&owner, c.name, clip.Get(), 1.f, true, false, false);
    Mix_Chunk* played = nullptr;
    for (int ch = 0; ch < api.Mix_AllocateChannels(-1); ++ch)
      if (api.Mix_Playing(ch)) played = api.Mix_GetChunk(ch);
    ASSERT_TRUE(played);
    const std::string file = (f.folder / "Resources" / (std::string(c.name) + ".wav")).string();
    Mix_Chunk* converted = api.Mix_LoadWAV_RW(api.SDL_RWFromFile(file.c_str(), "rb"), 1);
    ASSERT_TRUE(converted) << api.SDL_GetError();
    EXPECT_EQ(played->alen, converted->alen);
    EXPECT_TRUE(std::all_of(played->abuf, played->abuf + played->alen, [](Uint8 b) { return b == 0; }));
    api.Mix_FreeChunk(converted);
    f.mixer->Stop(&owner, c.name);
  }
  EXPECT_TRUE(log->Messages(LogType::Warning).empty()) << log->Text();
  Ref<AudioClip> damaged = Resources::Load<AudioClip>("sfx_damaged");
  for (int round = 0; round < 2; ++round)
    f.mixer->Play(&owner, "sfx_damaged", damaged.Get(), 1.f, false, false, false);
  const std::vector<std::string> warnings = log->Messages(LogType::Warning);
  ASSERT_EQ(warnings.size(), 1u) << log->Text();
  EXPECT_NE(warnings[0].find("\"sfx_damaged\""), std::string::npos) << warnings[0];
}

}  // namespace
