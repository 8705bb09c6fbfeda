// The popup background's CPU blur at phone size, and a frame of a director run by its helper
// with an event track.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/shell/ui/CustomBlurImage.hpp"
#include "game/shell/ui/PlayableDirectorExtensions.hpp"
#include "game/shell/ui/PlayableDirectorHelper.hpp"
#include "game/shell/ui/TimelineEventClip.hpp"
#include "game/shell/ui/TimelineEventTrack.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

// 1080 x 1920 at downsample 2 (270 x 480), two medium iterations: the shipped settings.
void BM_BlurPhoneBackground(benchmark::State& state) {
  Engyn::HeadlessHost host;
  auto object = Engyn::SceneObject::Create("Background");
  object->AddComponent<Engyn::Image>();
  auto blur = object->AddComponent<CustomBlurImage>();
  blur->blurMaterial = Engyn::ScriptableObject::Create<Engyn::Material>();
  blur->blurMaterial->SetShader("UI/Blur");
  blur->kernelSize = CustomBlurImage::BlurKernelSize::Medium;
  blur->downsample = 2;
  blur->iterations = 2;
  blur->gammaCorrection = false;
  std::vector<Engyn::Color32> pixels(1080u * 1920u);
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = Engyn::Color32(static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i >> 3),
                               static_cast<uint8_t>(i >> 11), 255);
  auto picture = Engyn::Texture2D::FromPixels(1080, 1920, std::move(pixels), "board");
  for (auto _ : state) {
    blur->DoBlur(picture);
    benchmark::DoNotOptimize(blur->image->GetSprite());
  }
}
BENCHMARK(BM_BlurPhoneBackground)->Unit(benchmark::kMillisecond);

// A receiver for the event clips: one call per pass through the clip.
class Counter : public Engyn::Behaviour {
  ENGYN_TYPE(Counter, (Engyn::Behaviour))
 public:
  template <class M>
  static void Methods(M& m) {
    m("Hit", &Counter::Hit);
  }
  void Hit() { ++hits; }
  long long hits = 0;
};

// One engine frame of a looping one-second timeline with three event clips, played with an end
// time its helper watches (the frame's other phases are empty).
void BM_DirectorWithHelperAndEventTrack(benchmark::State& state) {
  Engyn::HeadlessHost host;
  static Engyn::TypeRegistry registry;
  static bool registered = [] {
    Engyn::RegisterComponent<Counter>(registry);
    TimelineEventTrack::Register();
    return true;
  }();
  (void)registered;
  auto asset = Engyn::ScriptableObject::Create<Engyn::TimelineAsset>();
  Engyn::TimelineTrack events;
  events.name = "Events";
  events.kind = std::string(TimelineEventTrack::Kind);
  for (double start : {0.1, 0.4, 0.7}) {
    auto clip = Engyn::ScriptableObject::Create<TimelineEventClip>();
    clip->templateBehaviour.HandlerKey = Engyn::TypeOf<Counter>().FullName() + ".Hit";
    events.clips.push_back({start, 0.1, "Hit", clip});
  }
  asset->tracks.push_back(events);
  asset->duration = 1.0;
  asset->Rebuild();
  auto object = Engyn::SceneObject::Create("Director");
  auto counter = object->AddComponent<Counter>();
  auto director = object->AddComponent<Engyn::Director>();
  director->SetPlayOnAwake(false);
  director->SetWrapMode(Engyn::DirectorWrapMode::Loop);
  director->SetPlayableAsset(asset);
  director->SetBinding("Events", object);
  PlayableDirectorExtensions::Play(*director, 0.0, 1e9, false);
  host.Step();
  for (auto _ : state) host.Step();
  state.counters["calls/frame"] =
      benchmark::Counter(static_cast<double>(counter->hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DirectorWithHelperAndEventTrack);

}  // namespace
