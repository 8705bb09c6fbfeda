/*
 * Times three per-frame costs of the animation code, each on a scene built in code rather than
 * loaded: a looping timeline, a full engine frame under many shakes, and a state-driven animator.
 * Setup runs ahead of the timed loop, so an iteration covers one step. The timeline and the
 * animator are advanced directly by 1/60 s, without the host's frame; the shakes are driven by the
 * host's own step.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace {

using namespace Engyn;

void Register() {
  // Function statics make the registration run once per process, although the library may call a
  // benchmark function several times while it settles the iteration count.
  static TypeRegistry registry;
  static bool done = (RegisterAnimTypes(registry), true);
  (void)done;
}

// One played frame of a looping timeline: 10 activation and 10 animation tracks of two clips
// each, over 10 bound objects (each on one track of either kind).
void BM_TimelineFrame20Tracks40Clips(benchmark::State& state) {
  Register();
  HeadlessHost host;
  Ref<AnimationClip> clip = ScriptableObject::Create<AnimationClip>();
  clip->length = 1.f;
  clip->curves.push_back({"", ClipProperty::LocalPositionX, "", AnimationCurve::Linear(0.f, 0.f, 1.f, 10.f)});
  clip->curves.push_back({"", ClipProperty::LocalScaleY, "", AnimationCurve::Linear(0.f, 1.f, 1.f, 2.f)});
  Ref<TimelineAsset> timeline = ScriptableObject::Create<TimelineAsset>();
  timeline->duration = 4.0;
  Ref<SceneObject> root = SceneObject::Create("root");
  Ref<Director> d = root->AddComponent<Director>();
  std::vector<Ref<SceneObject>> objects;
  for (int i = 0; i < 10; ++i) {
    objects.push_back(SceneObject::Create("o" + std::to_string(i)));
    TimelineTrack a;
    a.name = "A" + std::to_string(i);
    a.kind = TrackKind::Activation;
    // Each object's clips are shifted by 0.1 from the previous one's, so the tracks don't all
    // switch in the same frame: object 0 has 0.0 and 2.0, object 9 has 0.9 and 2.9.
    a.clips = {{0.1 * i, 1.0, "on", {}}, {2.0 + 0.1 * i, 1.0, "on", {}}};
    TimelineTrack m;
    m.name = "M" + std::to_string(i);
    m.kind = TrackKind::Animation;
    m.clips = {{0.0, 1.0, "slide", clip}, {1.5, 1.0, "slide", clip}};
    // The tracks are copied in, so `a` and `m` must be complete here; later edits to them would
    // not reach the timeline.
    timeline->tracks.push_back(a);
    timeline->tracks.push_back(m);
  }
  timeline->Rebuild();
  for (int i = 0; i < 10; ++i) {
    // Bindings go by track name, so these strings must match the names given above: "A3" and "M3"
    // both drive object 3.
    d->SetBinding("A" + std::to_string(i), objects[static_cast<size_t>(i)]);
    d->SetBinding("M" + std::to_string(i), objects[static_cast<size_t>(i)]);
  }
  d->SetWrapMode(DirectorWrapMode::Loop);
  d->Play(timeline);
  // At 1/60 s a step the 4 s timeline wraps about every 240 iterations, so the wrap is part of the
  // average.
  for (auto _ : state) d->Advance(1.f / 60.f, 1.f / 60.f);
  benchmark::DoNotOptimize(objects.data());
}
BENCHMARK(BM_TimelineFrame20Tracks40Clips);

// A whole engine frame with 200 running position shakes.
void BM_Step200Shakes(benchmark::State& state) {
  HeadlessHost host;
  std::vector<Ref<SceneObject>> objects;
  for (int i = 0; i < 200; ++i) {
    objects.push_back(SceneObject::Create("s"));
    tween::Shake(objects.back()->GetTransform(), tween::ShakeOf::Position, tween::ShakeSettings(2.f, 10.f))
        ->SetLoops(-1);
  }
  // Two frames outside the timed loop keep the shakes' first steps out of the measurement.
  host.StepFrames(2);
  for (auto _ : state) host.Step();
}
BENCHMARK(BM_Step200Shakes)->Unit(benchmark::kMicrosecond);

// One step of an animator with 8 states and 12 transitions (triggers and bools, exit times),
// with a trigger set every other step.
void BM_AnimatorStep8States12Transitions(benchmark::State& state) {
  Register();
  HeadlessHost host;
  Ref<AnimationClip> clip = ScriptableObject::Create<AnimationClip>();
  clip->length = 0.5f;
  clip->curves.push_back(
      {"", ClipProperty::LocalPositionX, "", AnimationCurve::Linear(0.f, 0.f, 0.5f, 10.f)});
  Ref<AnimatorStates> s = ScriptableObject::Create<AnimatorStates>();
  // The order matters: entries 1 to 5 also name the triggers, and the transitions below pick
  // states by index.
  const char* names[] = {"Default",   "Appear",      "Highlight",      "HighlightOnce",
                         "Disappear", "Default_Top", "Default_Bottom", "Hidden"};
  for (const char* n : names) s->states.push_back({n, clip, 1.f, true});
  for (int i = 0; i < 5; ++i) s->parameters.push_back({names[i + 1], AnimatorParameterType::Trigger});
  s->parameters.push_back({"Open", AnimatorParameterType::Bool});
  for (int i = 0; i < 5; ++i)
    s->transitions.push_back({"", names[i + 1], {{names[i + 1], true}}, false, 1.f});
  // Seven links chain the states from "Appear" on, the modulo leading "Hidden" (7) back to
  // "Default" (0); with the five trigger transitions that makes 12.
  for (int i = 1; i < 8; ++i)
    s->transitions.push_back({names[i], names[(i + 1) % 8], {{"Open", i % 2 == 0}}, true, 0.9f});
  s->defaultState = "Default";
  Ref<SceneObject> o = SceneObject::Create("column");
  Ref<Animator> a = o->AddComponent<Animator>();
  a->SetController(s);
  int i = 0;
  for (auto _ : state) {
    // Even steps fire the triggers in rotation: step 2 sets "Highlight", step 8 "Default_Top",
    // step 10 "Appear", and step 12 starts over at "Highlight".
    if ((++i & 1) == 0) a->SetTrigger(names[1 + (i >> 1) % 5]);
    a->Advance(1.f / 60.f);
  }
}
BENCHMARK(BM_AnimatorStep8States12Transitions);

}  // namespace
