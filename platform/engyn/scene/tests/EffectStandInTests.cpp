#include <gtest/gtest.h>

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
