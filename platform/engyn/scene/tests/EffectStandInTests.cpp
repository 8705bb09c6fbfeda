#include <gtest/gtest.h>

#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace {

using namespace Engyn;
using Call = ParticleSystem::Call;

Ref<ParticleSystem> Effect(bool playOnAwake, float rate = 10.f, float lifetime = 1.f) {
  return SceneBuilder("Fx")
      .Add<ParticleSystem>([=](ParticleSystem& ps) {
        ps.SetPlayOnAwake(playOnAwake);
        ps.SetRateOverTime(rate);
        ps.SetStartLifetime(lifetime);
      })
      .Spawn()
      ->GetComponent<ParticleSystem>();
}

TEST(ParticleSystemStandIn, EmitsWhilePlayingAndDiesOutWhenStopped) {
  HeadlessHost host;
  auto ps = Effect(true);
  EXPECT_TRUE(ps->IsPlaying());  // play on awake
  host.StepFrames(5, 0.1);       // 0.5 s at 10 per second
  EXPECT_EQ(ps->ParticleCount(), 5);
  host.StepFrames(10, 0.1);  // each lives a second: steady at 10
  EXPECT_EQ(ps->ParticleCount(), 10);
  ps->Stop();
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_TRUE(ps->IsAlive());
  host.StepFrames(11, 0.1);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_TRUE(ps->IsStopped());
  EXPECT_EQ(ps->Calls(), (std::vector<Call>{Call::Play, Call::Stop}));
}

// An effect shown and hidden for ever (a map background) keeps its newest calls in the room it made
// at its first call: the log neither grows nor reallocates.
TEST(ParticleSystemStandIn, TheCallLogKeepsItsNewestCallsInFixedRoom) {
  HeadlessHost host;
  auto ps = Effect(false);
  for (int i = 0; i < 1000; ++i) {
    ps->Play();
    ps->Stop();
  }
  ps->Clear();
  const std::vector<Call>& calls = ps->Calls();
  EXPECT_GE(calls.size(), ParticleSystem::kCallsKept / 2);
  EXPECT_LE(calls.size(), ParticleSystem::kCallsKept);
  EXPECT_EQ(calls.capacity(), ParticleSystem::kCallsKept);
  EXPECT_EQ(calls.back(), Call::Clear);
  for (size_t i = 0; i + 1 < calls.size(); ++i)
    EXPECT_EQ(calls[i], calls.size() % 2 == i % 2 ? Call::Stop : Call::Play) << i;
}

TEST(ParticleSystemStandIn, SeedsStepAlikeWithTheSwitchOffAndAreDrawnWithItOn) {
  HeadlessHost host;
  auto a = Effect(false, 20.f), b = Effect(false, 20.f);
  EXPECT_TRUE(a->AutoRandomSeed());
  for (auto& ps : {a, b}) {
    ps->SetAutoRandomSeed(false);
    ps->SetRandomSeed(1234u);
    ps->Play();
  }
  for (int i = 0; i < 10; ++i) {
    host.Step(0.1);
    ASSERT_EQ(a->ParticleValues(), b->ParticleValues()) << "frame " << i;
  }
  EXPECT_EQ(a->RandomSeed(), 1234u);
  EXPECT_FALSE(a->ParticleValues().empty());

  // The shared-seed road: switch on, play, read the seed drawn, give it to another.
  Random::InitState(7);
  const Random::State before = Random::GetState();
  auto c = Effect(false, 20.f);
  c->Play();
  const uint32_t drawn = c->RandomSeed();
  EXPECT_EQ(Random::GetState(), before) << "the game's sequence does not move";
  c->Stop();
  c->Play();
  EXPECT_NE(c->RandomSeed(), drawn) << "a new seed each start";
  auto d = Effect(false, 20.f);
  d->SetAutoRandomSeed(false);
  d->SetRandomSeed(c->RandomSeed());
  c->Clear();
  d->Play();
  host.StepFrames(5, 0.1);
  EXPECT_EQ(c->ParticleValues(), d->ParticleValues());
}

TEST(ParticleSystemStandIn, EmissionSwitchClearAndDuration) {
  HeadlessHost host;
  auto ps = Effect(false);
  EXPECT_FALSE(ps->IsPlaying());
  ps->SetLoop(false);
  ps->SetDuration(0.3f);
  ps->Play();
  ps->SetEmissionEnabled(false);
  host.StepFrames(2, 0.1);
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->SetEmissionEnabled(true);
  host.StepFrames(3, 0.1);  // emits only up to its duration
  EXPECT_EQ(ps->ParticleCount(), 1);
  EXPECT_FALSE(ps->IsEmitting());
  ps->Clear();
  EXPECT_EQ(ps->ParticleCount(), 0);
  host.Step(0.1);
  EXPECT_FALSE(ps->IsPlaying());  // a finished non-looping system stops by itself
  EXPECT_EQ(ps->Calls(), (std::vector<Call>{Call::Play, Call::EmissionOff, Call::EmissionOn, Call::Clear}));

  // Paused game time holds it.
  ps->Play();
  Time::SetTimeScale(0);
  host.StepFrames(5, 0.1);
  EXPECT_EQ(ps->PlaybackTime(), 0.f);
}

}  // namespace
