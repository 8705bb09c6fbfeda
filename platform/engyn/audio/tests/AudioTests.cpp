/*
 * Checks WAV parsing and, through a headless engine, the audio manager and sources. Tests of
 * playback build an AudioFixture, drive the manager by name, step frames to let sounds end, then
 * compare the backend's recorded calls with the expected list. No output is attached except in the
 * test that brings its own, so those lists show what the engine asked for and in which order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engyn/assets/AudioClip.hpp"
#include "platform/engyn/audio/AudioBackend.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/audio/AudioSource.hpp"
#include "platform/engyn/audio/AudioTypes.hpp"
#include "platform/engyn/core/Members.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Engyn;

// Builds a WAV file in memory: a 44-byte header, then `dataBytes` zero bytes of samples. `cut`
// drops bytes from the end while the header still states the full size, which makes a truncated
// file. Numbers are written low byte first, as RIFF wants.
std::vector<uint8_t> Wav(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t dataBytes,
                         size_t cut = 0) {
  std::vector<uint8_t> b;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
  };
  tag("RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);
  u16(channels);
  u32(rate);
  // Bytes per second: 8000 Hz mono at 16 bits gives 16000, so 16000 data bytes last one second.
  u32(rate * channels * bits / 8);
  u16(static_cast<uint16_t>(channels * bits / 8));
  u16(bits);
  tag("data");
  u32(dataBytes);
  b.resize(b.size() + dataBytes);
  b.resize(b.size() - cut);
  return b;
}

TEST(AudioClip, WavHeadersGiveTheLengthAndBadOnesFailCleanly) {
  std::string error;
  auto ok = Wav(8000, 1, 16, 16000);
  Ref<AudioClip> clip = AudioClip::FromWav(ok, "beep", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_FLOAT_EQ(clip->Length(), 1.f);
  struct Case {
    std::vector<uint8_t> bytes;
    const char* error;
  };
  // The 30-byte file ends inside the format body, which runs from byte 20 to 36; the 8-byte one
  // ends before the WAVE tag.
  const Case cases[] = {
      {Wav(8000, 1, 16, 16000, 1), "the sample data is cut short"},
      {std::vector<uint8_t>(ok.begin(), ok.begin() + 30), "the format chunk is cut short"},
      {Wav(0, 1, 16, 100), "unsupported format"},
      {Wav(8000, 0, 16, 100), "unsupported format"},
      {std::vector<uint8_t>(ok.begin(), ok.begin() + 8), "not a RIFF/WAVE file"},
  };
  for (const Case& c : cases) {
    error.clear();
    EXPECT_FALSE(AudioClip::FromWav(c.bytes, "x", error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// A header read from the file's first bytes (its samples left unread) says what the whole file
// says, or asks for more bytes: every cut of each file, good and bad, a long chunk before the data
// among them.
TEST(AudioClip, AHeaderFromTheFirstBytesAgreesWithTheWholeFile) {
  std::vector<uint8_t> padded = Wav(8000, 2, 16, 400);
  // A 300-byte "LIST" chunk between the format and the data.
  std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 44, 1, 0, 0};
  // The size bytes above read 44 + 1 * 256 = 300, which the body must match.
  list.resize(list.size() + 300, 'x');
  // Byte 36 is where the format chunk ends: 12 bytes of RIFF header and 24 of format chunk.
  padded.insert(padded.begin() + 36, list.begin(), list.end());
  // Three whole files, one of them with 999 data bytes that don't fill whole two-byte frames, then
  // a file one byte short, one with a rate of zero, and one that stops inside the long chunk.
  const std::vector<uint8_t> files[] = {Wav(8000, 1, 16, 16000),
                                        Wav(22050, 2, 8, 999),
                                        padded,
                                        Wav(8000, 1, 16, 16000, 1),
                                        Wav(0, 1, 16, 100),
                                        std::vector<uint8_t>(padded.begin(), padded.begin() + 200)};
  for (size_t f = 0; f < std::size(files); ++f) {
    const std::vector<uint8_t>& whole = files[f];
    std::string wholeError;
    Ref<AudioClip> expected = AudioClip::FromWav(whole, "x", wholeError);
    for (size_t cut = 0; cut <= whole.size(); ++cut) {
      SCOPED_TRACE("file " + std::to_string(f) + ", first " + std::to_string(cut) + " bytes");
      std::string error;
      bool more = false;
      // The full size is passed beside the prefix, so a file that is really too short can be told
      // from one that was only partly read.
      Ref<AudioClip> clip =
          AudioClip::FromWavHeader(std::span(whole.data(), cut), whole.size(), "x", error, &more);
      if (more) {
        EXPECT_FALSE(clip);
        continue;
      }
      // An answer may come no sooner than the RIFF and WAVE tags are in, 12 bytes; the padded file
      // needs its data chunk's header too, 36 + 308 + 8 = 352.
      EXPECT_GE(cut, f == 2 ? 36u + list.size() + 8 : 12u) << "answered without the bytes it needs";
      ASSERT_EQ(static_cast<bool>(clip), static_cast<bool>(expected)) << error;
      if (!clip) {
        EXPECT_EQ(error, wholeError);
        continue;
      }
      EXPECT_EQ(clip->Samples(), expected->Samples());
      EXPECT_EQ(clip->Frequency(), expected->Frequency());
      EXPECT_EQ(clip->Channels(), expected->Channels());
      EXPECT_EQ(clip->Length(), expected->Length());
    }
  }
}

// `host` is declared before `manager`, so the engine is there when the constructor creates objects
// and goes after the reference to one.
struct AudioFixture {
  HeadlessHost host;
  Ref<AudioManager> manager;
  AudioFixture() {
    Ref<AudioLibrary> lib = ScriptableObject::Create<AudioLibrary>();
    lib->sounds = {{"click", AudioClip::Create("click", 0.5f), "ui", false},
                   {"theme", AudioClip::Create("theme", 10.f), "music", true}};
    // One sound only, so the random pick has a known result.
    lib->playlists = {{"menu", {"theme"}}};
    manager = SceneObject::Create("audio")->AddComponent<AudioManager>();
    manager->SetLibrary(lib);
  }
  std::vector<std::string> Ops() {
    std::vector<std::string> out;
    for (const auto& c : CurrentAudioBackend().Calls()) out.push_back(c.op + " " + c.clip);
    return out;
  }
};

TEST(AudioManager, PlayAndStopByNameStopsEveryCopy) {
  AudioFixture f;
  EXPECT_TRUE(f.manager->Play("click"));
  EXPECT_TRUE(f.manager->Play("click"));
  EXPECT_TRUE(f.manager->PlayPlaylist("menu"));
  EXPECT_FALSE(f.manager->Play("nope"));
  EXPECT_EQ(f.manager->PlayingCount("click"), 2);
  f.manager->Stop("click");
  EXPECT_FALSE(f.manager->IsPlaying("click"));
  EXPECT_TRUE(f.manager->IsPlaying("theme"));
  // Each copy sends its own stop, and the unknown name leaves no call.
  EXPECT_EQ(f.Ops(),
            (std::vector<std::string>{"play click", "play click", "play theme", "stop click", "stop click"}));
  f.manager->Play("click");
  f.host.StepFrames(31);  // a sound effect ends after its length
  EXPECT_FALSE(f.manager->IsPlaying("click"));
  EXPECT_TRUE(f.manager->IsPlaying("theme"));
}

// The game's own run keeps no log of its sounds (it would grow for as long as it plays), and the
// sounds still reach the output.
TEST(AudioManager, WithoutRecordingTheOutputHearsEverySoundAndNoLogGrows) {
  struct CountingOutput : AudioOutput {
    std::vector<std::string> heard;
    void Play(const void*, const std::string& name, const AudioClip*, float, bool, bool, bool) override {
      heard.push_back("play " + name);
    }
    void Stop(const void*, const std::string& name) override { heard.push_back("stop " + name); }
    void Pause(const void*, const std::string&) override {}
    void Resume(const void*, const std::string&) override {}
    void SetMuted(const void*, const std::string&, bool) override {}
    void SetSwitches(const void*, bool, bool) override {}
  } output;
  AudioFixture f;
  AudioBackend& backend = CurrentAudioBackend();
  backend.SetOutput(&output);
  backend.SetRecording(false);
  f.manager->Play("click");
  f.manager->Stop("click");
  EXPECT_TRUE(backend.Calls().empty());
  EXPECT_EQ(output.heard, (std::vector<std::string>{"play click", "stop click"}));
  backend.SetRecording(true);
  f.manager->Play("click");
  EXPECT_EQ(f.Ops(), std::vector<std::string>{"play click"});
  // `output` is a local of this test, so the backend must let go of it.
  backend.SetOutput(nullptr);
}

// Ended voices are kept for reuse: a later sound must take none of an old one's name, group,
// loop or time.
TEST(AudioManager, ASoundPlayedAfterOthersEndedIsItselfAlone) {
  AudioFixture f;
  // Three clicks ending together leave spare voices for the theme and the next click to take over.
  for (int i = 0; i < 3; ++i) f.manager->Play("click");
  f.host.StepFrames(40);
  ASSERT_FALSE(f.manager->IsPlaying("click"));
  f.manager->Play("theme");
  f.manager->Play("click");
  f.host.StepFrames(40);  // the click has ended, the looping theme goes on
  EXPECT_FALSE(f.manager->IsPlaying("click"));
  EXPECT_EQ(f.manager->PlayingCount("theme"), 1);
  // The theme may sit in a voice that last held group "ui"; it must not stop with that group.
  f.manager->StopGroup("ui");
  EXPECT_TRUE(f.manager->IsPlaying("theme"));
  f.manager->StopGroup("music");
  EXPECT_FALSE(f.manager->IsPlaying("theme"));
  f.manager->Play("click");
  f.host.StepFrames(5);
  EXPECT_TRUE(f.manager->IsPlaying("click")) << "a reused voice starts its time again";
}

// Follows one call list through the switches: the music switch leaves the click alone and the
// effects switch the theme, and each records one call for the voice it changes. PauseAll and
// ResumeAll reach the manager's voices first and the source after them.
TEST(AudioManager, SwitchesMuteMusicOrEffectsAndPauseReachesSources) {
  AudioFixture f;
  f.manager->Play("theme");
  f.manager->SetMusicOn(false);
  f.manager->Play("click");
  f.manager->SetSfxOn(false);
  f.manager->SetMusicOn(true);
  Ref<AudioSource> src = SceneObject::Create("src")->AddComponent<AudioSource>();
  src->SetClip(AudioClip::Create("loop", 1.f));
  src->Play();
  f.manager->PauseAll();
  EXPECT_TRUE(src->IsPaused());
  f.manager->ResumeAll();
  EXPECT_TRUE(src->IsPlaying());
  EXPECT_EQ(f.Ops(), (std::vector<std::string>{"play theme", "mute theme", "play click", "mute click",
                                               "unmute theme", "play loop", "pause theme", "pause click",
                                               "pause loop", "resume theme", "resume click", "resume loop"}));
  // Call 2 is "play click"; a start while muted would have been recorded at 0.
  EXPECT_FLOAT_EQ(CurrentAudioBackend().Calls()[2].volume, 1.f);
}

}  // namespace

TEST(AudioManager, PlayAtAVolumeIsClampedAndRecorded) {
  AudioFixture f;
  struct Case {
    float volume;
    float recorded;
  };
  const Case cases[] = {{0.6f, 0.6f}, {2.f, 1.f}, {-1.f, 0.f}, {0.f, 0.f}, {NAN, 1.f}, {INFINITY, 1.f}};
  for (const Case& c : cases) {
    CurrentAudioBackend().Clear();
    EXPECT_TRUE(f.manager->Play("click", c.volume));
    ASSERT_EQ(CurrentAudioBackend().Calls().size(), 1u);
    EXPECT_FLOAT_EQ(CurrentAudioBackend().Calls()[0].volume, c.recorded) << c.volume;
  }
  CurrentAudioBackend().Clear();
  f.manager->Play("click");
  EXPECT_FLOAT_EQ(CurrentAudioBackend().Calls().at(0).volume, 1.f);

  // Reached by name beside "Play".
  static Engyn::TypeRegistry registry;
  // The static initialiser registers the types once per process, even if the test is repeated.
  static bool registered = (Engyn::RegisterAudioTypes(registry), true);
  (void)registered;
  const Engyn::MemberInfo* member =
      Engyn::FindMember(Engyn::TypeOf<AudioManager>(), Engyn::MemberKind::Method, "PlayAtVolume");
  ASSERT_NE(member, nullptr);
  EXPECT_EQ(member->parameters.size(), 2u);
  EXPECT_NE(Engyn::FindMember(Engyn::TypeOf<AudioManager>(), Engyn::MemberKind::Method, "Play"), nullptr);
}

TEST(AudioManager, AKeptManagerMovesToThePersistentSceneAndASecondOneGoes) {
  HeadlessHost host;
  // Awake reads the keep flag, so the object is inactive while the component is added and its flag
  // set, and is activated last.
  auto made = [](bool keep) {
    Ref<SceneObject> object = SceneObject::Create("audio");
    object->SetActive(false);
    Ref<AudioManager> m = object->AddComponent<AudioManager>();
    m->SetKeepAcrossSceneLoads(keep);
    object->SetActive(true);
    return m;
  };
  // The order matters: the first finds no other kept manager and moves, the plain one returns from
  // Awake at once, and the second finds the first and destroys its own object.
  Ref<AudioManager> first = made(true);
  Ref<AudioManager> plain = made(false);
  Ref<AudioManager> second = made(true);  // as a reloaded loading scene brings one
  host.Step();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->GetSceneObject().GetScene()->IsPersistent());
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->GetSceneObject().GetScene()->IsPersistent());
  EXPECT_FALSE(second);
}
