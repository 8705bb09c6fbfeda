#include "game/shell/ui/RewardWidgetAnimationHelper.hpp"

#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/RewardsWidget.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/RectUtil.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

using Type = QPResourcesUtils::ResourceType;

namespace {

const Engyn::Camera* CameraOf(const Engyn::Ref<Engyn::Canvas>& canvas) {
  if (!canvas || canvas->GetRenderMode() == Engyn::RenderMode::ScreenSpaceOverlay) return nullptr;
  return canvas->WorldCamera().Get();
}

Engyn::Ref<Engyn::Canvas> RootCanvasOf(const Engyn::Component& c) {
  Engyn::Ref<Engyn::Canvas> canvas = c.GetComponentInParent<Engyn::Canvas>(true);
  return canvas ? canvas->RootCanvas() : canvas;
}

// The world position of `target` in the space of the item's canvas: the same point on screen
// when the two are drawn by different canvases (the board's bar by its camera, a popup over it).
Engyn::Vector3 TargetIn(const Engyn::RectTransform& item, const Engyn::Transform& target) {
  Engyn::Vector3 world = target.Position();
  Engyn::Ref<Engyn::Canvas> from = RootCanvasOf(target);
  Engyn::Ref<Engyn::Canvas> to = RootCanvasOf(item);
  if (!from || !to || from == to) return world;
  const Engyn::Vector2 screen = Engyn::RectUtil::WorldToScreenPoint(CameraOf(from), world);
  const Engyn::Transform* parent = item.GetTransform().Parent();
  const auto* parentRect = dynamic_cast<const Engyn::RectTransform*>(parent);
  if (!parentRect) parentRect = &item;
  Engyn::Vector3 mapped;
  if (Engyn::RectUtil::ScreenPointToWorldPointInRectangle(*parentRect, screen, CameraOf(to), mapped))
    return mapped;
  return world;
}

}  // namespace

RewardFlight::RewardFlight(std::shared_ptr<PlayerModel> player, Engyn::Ref<::TopBarView> topBar,
                           std::function<void()> onFinish)
    : _player(std::move(player)), _topBar(topBar), _onFinish(std::move(onFinish)) {}

void RewardFlight::Credit(Owed& owed) {
  if (owed.Credited) return;
  owed.Credited = true;
  if (!_player || owed.Amount == 0) return;
  const Type type = QPResourcesUtils::ResourceNameToType(owed.Resource);
  if (type == Type::VANITY_ITEM || type == Type::NONE)
    _player->Resources().Add(owed.Resource, owed.Amount);
  else
    QPResourcesUtils::ModifyResource(*_player, type, owed.Amount, false);
}

void RewardFlight::RestoreCounters(bool later) {
  if (!later) {
    if (auto bar = _topBar.Lock()) bar->RestoreAllContainersParent();
    return;
  }
  Engyn::WeakRef<::TopBarView> bar = _topBar;
  Engyn::tween::DelayedCall(0.f, [bar] {
    if (auto view = bar.Lock()) view->RestoreAllContainersParent();
  });
}

void RewardFlight::Arrive(size_t index, bool playSound) {
  if (_finished || index >= Entries.size() || Entries[index].Credited) return;
  Credit(Entries[index]);
  if (playSound) SoundPlayer::Play("sfx_coin_collected_01");
  for (const Owed& owed : Entries)
    if (!owed.Credited) return;
  _finished = true;
  RestoreCounters(false);
  if (auto finish = std::move(_onFinish)) finish();
}

void RewardFlight::Settle() {
  if (_finished) return;
  _finished = true;
  _settled = true;
  for (Owed& owed : Entries) Credit(owed);
  RestoreCounters(true);
  _onFinish = nullptr;
}

void RewardWidgetAnimationHelper::Animate(RewardsWidget& rewardsWidget,
                                          const std::shared_ptr<ResourcePool>& rewards,
                                          const Engyn::Ref<::TopBarView>& topBar,
                                          const Engyn::Ref<Engyn::Transform>& fakeTopBar,
                                          std::function<void()> onFinishAction) {
  if (!rewards || rewards->Count() == 0) {
    // Nothing to fly: the counters as they were and the finish at once.
    if (topBar) topBar->RestoreAllContainersParent();
    if (onFinishAction) onFinishAction();
    return;
  }
  auto flight = std::make_shared<RewardFlight>(RootServices::TryResolve<PlayerModel>(), topBar,
                                               std::move(onFinishAction));
  for (const auto& [name, amount] : *rewards) flight->Entries.push_back({name, amount, false});
  rewardsWidget.SetFlight(flight);

  const auto& items = rewardsWidget.Items();
  float delay = 0.f;
  for (size_t i = 0; i < flight->Entries.size(); ++i) {
    const RewardFlight::Owed& owed = flight->Entries[i];
    const ResourceContainer* counter =
        topBar ? topBar->GetResourceContainer(QPResourcesUtils::ResourceNameToType(owed.Resource)) : nullptr;
    Engyn::Ref<Engyn::RectTransform> view;
    for (const RewardsWidget::Item& item : items)
      if (item.Resource == owed.Resource && !item.Bonus) view = item.View;
    if (!counter || !counter->Icon || !view) {
      flight->Arrive(i, false);
      continue;
    }
    // The fake top bar copies the bar's place over the popup, so the counter keeps its spot.
    if (counter->Container && fakeTopBar) counter->Container->SetParent(fakeTopBar, false);
    std::weak_ptr<RewardFlight> weak = flight;
    Engyn::Ref<Engyn::Image> icon = counter->Icon;
    auto from = std::make_shared<Engyn::Vector3>(view->GetTransform().Position());
    auto progress = std::make_shared<float>(0.f);
    auto tween = Engyn::tween::To(
        [progress] { return *progress; },
        [progress, from, view, icon](const float& t) {
          *progress = t;
          if (!view || !icon) return;
          // Aimed at the counter as it is now: layout may still move it.
          view->SetPosition(Engyn::Vector3::LerpUnclamped(*from, TargetIn(*view, icon->GetTransform()), t));
        },
        1.f, kFlightDuration);
    tween->SetTarget(view.Get());
    tween->OnStart([from, view] {
      if (view) *from = view->GetTransform().Position();
    });
    tween->SetDelay(delay);
    tween->SetEase(Engyn::Ease::InQuad);
    // Landed, or stopped on the way (its item destroyed): either way the amount is owed once.
    tween->SetOwnerHook([weak, i](Engyn::tween::EndReason reason) {
      if (auto f = weak.lock()) {
        if (reason == Engyn::tween::EndReason::Completed)
          f->Arrive(i, true);
        else if (!f->Finished())
          f->Settle();
      }
    });
    delay += kFlightStagger;
  }
}
