#include "game/social/InboxManager.hpp"

#include "framework/base/Error.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/server-sync/IMessageCenter.hpp"
#include "platform/engyn/scene/Engine.hpp"

void InboxManager::InUse::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<InUse>& d) {
  d.Field(&InUse::Messages, Lanternfold::Dependency::OptionalDependency());
}

InboxManager::~InboxManager() {
  _life.Revoke();
  DisableAutoUpdate();
}

void InboxManager::EnableAutoUpdate(float seconds) {
  DisableAutoUpdate();
  Engyn::Engine* engine = Engyn::Engine::CurrentOrNull();
  if (!(seconds > 0) || !engine) return;
  _period = seconds;
  _due = engine->GetTime().unscaledTimeAsDouble() + seconds;
  LifeGuard guard = _life.Guard();
  _frames = engine->Hook(Engyn::FrameHook::Routines).Subscribe([this, guard] {
    if (guard) OnFrame();
  });
}

void InboxManager::DisableAutoUpdate() {
  _frames.Reset();
  _period = 0;
}

void InboxManager::OnFrame() {
  Engyn::Engine* engine = Engyn::Engine::CurrentOrNull();
  if (!engine || _period <= 0) return;
  const double now = engine->GetTime().unscaledTimeAsDouble();
  if (now < _due) return;
  // One refresh however long the frame was.
  _due = now + _period;
  RefreshNow();
}

void InboxManager::RefreshNow() {
  if (_refresh) {
    _refresh();
    return;
  }
  InUse used;
  Lanternfold::Dependency::Services::Inject(used);
  if (used.Messages) used.Messages->UpdateMessages(nullptr);
}
