// The mixer's thread at work: eight effects and the music mixed into 10 ms buffers (441 frames at
// 44100 Hz) on SDL's disk driver writing to /dev/null as fast as it can. The figure is the audio
// thread's own CPU time per buffer (mixing, SDL's copy and the write), read from the thread's
// clock in SDL2_mixer's post-mix hook; the counter is the allocations SDL makes on that thread
// once the sounds play.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <stdlib.h>
#include <time.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engyn/assets/AudioClip.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/mixer/MixerApi.hpp"
#include "platform/engyn/mixer/MixerOutput.hpp"

namespace {

std::atomic<bool> gCounting{false};
std::atomic<pthread_t> gAudioThread{};
std::atomic<int64_t> gAudioAllocations{0};

void Note() {
  if (gCounting.load(std::memory_order_relaxed) && pthread_equal(pthread_self(), gAudioThread.load()))
    gAudioAllocations.fetch_add(1, std::memory_order_relaxed);
}
void* SDLCALL Malloc(size_t n) {
  Note();
  return std::malloc(n);
}
void* SDLCALL Calloc(size_t n, size_t size) {
  Note();
  return std::calloc(n, size);
}
void* SDLCALL Realloc(void* p, size_t n) {
  Note();
  return std::realloc(p, n);
}
void SDLCALL Free(void* p) {
  std::free(p);
}

struct Probe {
  std::atomic<int64_t> buffers{0};
  std::atomic<int64_t> cpuNs{0};
  static void SDLCALL Hook(void* self, Uint8*, int) {
    auto* p = static_cast<Probe*>(self);
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    gAudioThread.store(pthread_self());
    p->cpuNs.store(static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec);
    p->buffers.fetch_add(1);
  }
  void WaitFor(int64_t n) const {
    while (buffers.load() < n) std::this_thread::yield();
  }
};

void BM_MixTenMillisecondsOfEightEffectsAndMusic(benchmark::State& state) {
  // Before SDL's first allocation: SDL is first used below.
  static const bool hooked = (SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free), true);
  (void)hooked;
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  ::setenv("SDL_DISKAUDIODELAY", "0", 1);
  Engyn::MixerOutput::Options options;
  options.chunkFrames = 441;
  std::string error;
  std::unique_ptr<Engyn::MixerOutput> mixer = Engyn::MixerOutput::Open(options, error);
  if (!mixer) {
    state.SkipWithError(("no sound: " + error).c_str());
    return;
  }
  Engyn::HeadlessHost host;
  Engyn::Resources::SetRoot(std::filesystem::path(MG_SOURCE_DIR) / "content" / "Resources");
  std::vector<Engyn::Ref<Engyn::AudioClip>> clips;
  auto clip = [&](const std::string& name) {
    clips.push_back(Engyn::Resources::Load<Engyn::AudioClip>("Sounds/" + name));
    return clips.back().Get();
  };
  const int owner = 0;
  mixer->Play(&owner, "music_board", clip("music_board"), 0.6f, true, true, false);
  for (int i = 1; i <= 8; ++i) {
    const std::string name = "sfx_letter_select_0" + std::to_string(i);
    mixer->Play(&owner, name, clip(name), 1.f, true, false, false);
  }
  Probe probe;
  Engyn::Mixer().Mix_SetPostMix(&Probe::Hook, &probe);
  probe.WaitFor(20);
  gAudioAllocations = 0;
  gCounting = true;
  constexpr int64_t kBuffers = 200;
  for (auto _ : state) {
    const int64_t n0 = probe.buffers.load();
    const int64_t t0 = probe.cpuNs.load();
    probe.WaitFor(n0 + kBuffers);
    const int64_t n1 = probe.buffers.load();
    const int64_t t1 = probe.cpuNs.load();
    state.SetIterationTime(static_cast<double>(t1 - t0) * 1e-9 / static_cast<double>(n1 - n0));
  }
  gCounting = false;
  state.counters["effects_playing"] = static_cast<double>(mixer->PlayingEffects().size());
  state.counters["audio_thread_allocations"] = static_cast<double>(gAudioAllocations.load());
  Engyn::Mixer().Mix_SetPostMix(nullptr, nullptr);
}
// A fixed count: each iteration is 200 buffers of the audio thread, whose time is reported per buffer.
BENCHMARK(BM_MixTenMillisecondsOfEightEffectsAndMusic)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
