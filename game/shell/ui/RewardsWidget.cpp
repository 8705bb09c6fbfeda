/*
 * Builds a row of resource items from a reward and its bonus, and flies icons from an item to a
 * destination while paying the wallet. AnimateReward splits the amount into shares and starts a
 * FlyIcons routine for the item; each icon's tween pays its share when it ends, completed or not.
 * The widget's list and the routine share the ItemFlight, while the tweens hold it weakly. Its
 * Landed marks and Done flag keep a share from being paid twice. SettleFlights pays the remainder
 * when the row is cleared, disabled or destroyed.
 */
#include "game/shell/ui/RewardsWidget.hpp"

#include <algorithm>

#include "framework/dependency/Services.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "game/shell/ui/ResourceWidget.hpp"
#include "game/shell/ui/RewardWidgetAnimationHelper.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectUtil.hpp"
#include "platform/engyn/scene/Yield.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

using Type = QPResourcesUtils::ResourceType;

// What one item's icons owe the wallet: each share once, on landing, or all that is left at once
// when the flight ends early.
struct RewardsWidget::ItemFlight {
  std::shared_ptr<PlayerModel> Player;
  std::string Resource;
  Type ResourceType = Type::GOLD;
  // Shares and Landed run in parallel: entry i of both belongs to the icon launched i-th.
  std::vector<int64_t> Shares;
  std::vector<bool> Landed;
  std::vector<Engyn::Ref<Engyn::SceneObject>> Copies;
  // Once set, neither Land nor Settle pays anything more.
  bool Done = false;

  // Vanity items and resources without a type are added to the pool by name, because their type
  // doesn't tell which one is meant. The others go through their type.
  void Credit(int64_t amount) const {
    if (!Player || amount == 0) return;
    if (ResourceType == Type::VANITY_ITEM || ResourceType == Type::NONE)
      Player->Resources().Add(Resource, amount);
    else
      QPResourcesUtils::ModifyResource(*Player, ResourceType, amount, false);
  }
  void Land(size_t icon) {
    if (Done || icon >= Shares.size() || Landed[icon]) return;
    // Marked before the credit, so a repeated call for the same icon can't pay again.
    Landed[icon] = true;
    Credit(Shares[icon]);
  }
  // Also true with no shares at all, so an item with an amount of 0 finishes without flying an
  // icon.
  bool AllLanded() const {
    return std::all_of(Landed.begin(), Landed.end(), [](bool b) { return b; });
  }
  void Settle() {
    if (Done) return;
    int64_t rest = 0;
    for (size_t i = 0; i < Shares.size(); ++i)
      if (!Landed[i]) {
        Landed[i] = true;
        rest += Shares[i];
      }
    // Set before the copies are destroyed: a tween hook that runs because of it sees Done and pays
    // nothing. With shares of nine times 2 and a last 7, four of them landed, the rest credited
    // here is 17.
    Done = true;
    Credit(rest);
    for (auto& copy : Copies)
      if (copy) Engyn::Destroy(copy);
    Copies.clear();
  }
};

namespace {

// Null stands for an overlay canvas, which is drawn without a camera, and for no canvas at all.
const Engyn::Camera* CameraOf(const Engyn::Ref<Engyn::Canvas>& canvas) {
  if (!canvas || canvas->GetRenderMode() == Engyn::RenderMode::ScreenSpaceOverlay) return nullptr;
  return canvas->WorldCamera().Get();
}

Engyn::Ref<Engyn::Canvas> RootCanvasOf(const Engyn::Transform& t) {
  Engyn::Ref<Engyn::Canvas> canvas = t.GetComponentInParent<Engyn::Canvas>(true);
  return canvas ? canvas->RootCanvas() : canvas;
}

// A world point of `from`'s canvas as the same point on screen in `into`'s: the popup's items are
// drawn by another canvas than the top bar they fly to.
Engyn::Vector3 MapInto(const Engyn::Vector3& world, const Engyn::Transform& from,
                       const Engyn::Transform& into) {
  Engyn::Ref<Engyn::Canvas> source = RootCanvasOf(from);
  Engyn::Ref<Engyn::Canvas> target = RootCanvasOf(into);
  if (!source || !target || source == target) return world;
  const auto* rect = dynamic_cast<const Engyn::RectTransform*>(&into);
  if (!rect) return world;
  // Goes through the screen: projected with the source canvas's camera, then cast back onto the
  // target rectangle's plane with the target's camera. If the cast fails, the world point is
  // returned unchanged.
  const Engyn::Vector2 screen = Engyn::RectUtil::WorldToScreenPoint(CameraOf(source), world);
  Engyn::Vector3 mapped;
  if (Engyn::RectUtil::ScreenPointToWorldPointInRectangle(*rect, screen, CameraOf(target), mapped))
    return mapped;
  return world;
}

}  // namespace

void RewardsWidget::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RewardsWidget>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&RewardsWidget::_player, OptionalDependency());
}

std::vector<int64_t> RewardsWidget::Shares(int64_t total) {
  std::vector<int64_t> shares;
  if (total <= 0) return shares;
  // A total of 25 gives ten icons, nine of 2 and a last one of 7; a total of 3 gives three icons
  // of 1.
  const int64_t icons = std::min<int64_t>(kMaxFlyingIcons, total);
  int64_t given = 0;
  for (int64_t i = 0; i < icons; ++i) {
    int64_t share = 0;
    // The last icon takes the remainder of the division, so the shares add up to exactly the
    // total.
    if (i == icons - 1)
      share = total - given;
    else if (given < total)
      share = std::max<int64_t>(1, total / icons);
    else
      share = total - given;
    given += share;
    shares.push_back(share);
  }
  return shares;
}

void RewardsWidget::Awake() {
  Behaviour::Awake();
  _rectTransform = GetSceneObject().GetComponent<Engyn::RectTransform>();
  if (_rectTransform) _initialContentSize = _rectTransform->SizeDelta();
  Lanternfold::Dependency::Services::Inject(*this);
  // Until this is set, Reset leaves the size alone, as the first size has not been read yet.
  _created = true;
}

void RewardsWidget::Reset() {
  // Pays what is still flying while the items exist; the new row then starts with no flights.
  SettleFlights();
  for (auto it = _items.rbegin(); it != _items.rend(); ++it)
    if (it->View) {
      Engyn::SceneObject& object = it->View->GetSceneObject();
      // Detached first, so LayOut no longer counts an item whose destruction may still be pending.
      object.GetTransform().SetParent(nullptr, false);
      Engyn::Destroy(&object);
    }
  _items.clear();
  _widgets.clear();
  if (_created && _rectTransform) _rectTransform->SetSizeDelta(_initialContentSize);
}

void RewardsWidget::RemoveRewards() {
  SettleFlights();
  Engyn::Transform& self = GetTransform();
  // The loop ends only because DestroyImmediate takes the child away at once. Unlike Reset, this
  // removes children that AddItem didn't create too, and keeps the current width.
  while (self.ChildCount() > 0)
    Engyn::DestroyImmediate(&self.GetChild(self.ChildCount() - 1).GetSceneObject());
  _items.clear();
  _widgets.clear();
}

void RewardsWidget::Init(const std::shared_ptr<ResourcePool>& reward, int minimumCharactersForSeparation,
                         bool skipNoAds, const std::shared_ptr<ResourcePool>& bonusReward) {
  if (!reward) return;
  _reward = reward;
  Reset();
  auto shown = [skipNoAds](const std::string& name) {
    if (name == WeightEntry) return false;
    return !skipNoAds || QPResourcesUtils::ResourceNameToType(name) != Type::NO_ADS;
  };
  for (const auto& [name, amount] : *reward)
    if (shown(name)) AddItem(name, amount, false, minimumCharactersForSeparation);
  if (bonusReward)
    for (const auto& [name, amount] : *bonusReward)
      if (shown(name)) AddItem(name, amount, true, minimumCharactersForSeparation);
}

void RewardsWidget::AddItem(const std::string& resource, int64_t amount, bool bonus,
                            int minimumCharactersForSeparation) {
  Engyn::Transform* parent = _itemsParent ? _itemsParent.Get() : &GetTransform();
  Engyn::Ref<Engyn::SceneObject> copy;
  if (_itemTemplate) {
    copy = TransformExtension::InstantiateElement(parent, _itemTemplate);
  } else {
    // No template: a bare item, so the row still knows and credits what it shows.
    copy = Engyn::SceneObject::Create(resource, *parent);
    copy->AddComponent<Engyn::RectTransform>();
  }
  Engyn::Ref<ResourceWidget> widget = copy->GetComponent<ResourceWidget>();
  if (!widget) widget = copy->AddComponent<ResourceWidget>();
  // The item shows the reward's amount, not the player's balance.
  widget->Autoupdate = false;
  widget->ResourceType = QPResourcesUtils::ResourceNameToType(resource);
  widget->CurrentValue = amount;
  widget->IsBonus = bonus;
  widget->SetMinimumCharactersForSeparation(minimumCharactersForSeparation);
  // Held weakly, so an item's callback neither keeps the row alive nor reaches one that is gone.
  Engyn::WeakRef<RewardsWidget> self(Engyn::Ref<RewardsWidget>(this));
  widget->OnResourceUpdated = [self](ResourceWidget&) {
    if (auto row = self.Lock()) row->LayOut();
  };
  // The icon by name as well: a vanity item has no type of its own to show.
  if (widget->Icon)
    if (widget->ResourceType == Type::VANITY_ITEM || widget->ResourceType == Type::NONE)
      ResourceImages::ShowResourceInImage(*widget->Icon, resource, QPResourcesUtils::ResourceIconSize::Small);
  _widgets.push_back(widget);
  // The name is kept beside the widget because AnimateReward needs it to credit resources that
  // have no type of their own.
  _items.push_back({resource, amount, bonus, copy->GetComponent<Engyn::RectTransform>(), widget});
}

void RewardsWidget::LayOut() {
  Engyn::Transform& self = GetTransform();
  const int count = self.ChildCount();
  if (count < 2) return;
  // Children 100, 60 and 40 wide with a separation of 10 make a width of 220. Placing starts at
  // -110, so their centres land at -60, 30 and 90.
  float width = static_cast<float>(count - 1) * _separationBetweenRewards;
  for (int i = 0; i < count; ++i) {
    auto* child = dynamic_cast<Engyn::RectTransform*>(&self.GetChild(i));
    if (child) width += child->GetRect().width * child->LocalScale().x;
  }
  if (_rectTransform) _rectTransform->SetSizeDelta({width, _rectTransform->SizeDelta().y});
  float left = -width / 2.f;
  for (int i = 0; i < count; ++i) {
    auto* child = dynamic_cast<Engyn::RectTransform*>(&self.GetChild(i));
    if (!child) continue;
    const float childWidth = child->GetRect().width * child->LocalScale().x;
    Engyn::Vector3 position = child->LocalPosition();
    position.x = left + childWidth / 2.f;
    child->SetLocalPosition(position);
    left += childWidth + _separationBetweenRewards;
  }
  Engyn::Vector3 own = self.LocalPosition();
  own.x = 0.f;
  self.SetLocalPosition(own);
}

Engyn::Ref<ResourceWidget> RewardsWidget::GetResourceWidget(Type type) const {
  for (const auto& widget : _widgets)
    if (widget && widget->ResourceType == type) return widget;
  return {};
}

void RewardsWidget::AnimateReward(Type type, const Engyn::Ref<Engyn::Transform>& destination,
                                  std::function<void(const Engyn::Ref<ResourceWidget>&)> onFinishAction) {
  Engyn::Ref<ResourceWidget> item = GetResourceWidget(type);
  if (!item) {
    // The callback runs even without an item: the helper counts one step per resource and would
    // otherwise never reach its last.
    if (onFinishAction) onFinishAction({});
    return;
  }
  // Tried again here in case the player could not be injected in Awake, or Awake has not run yet.
  if (!_player) Lanternfold::Dependency::Services::Inject(*this);
  auto flight = std::make_shared<ItemFlight>();
  flight->Player = _player;
  flight->ResourceType = type;
  for (const Item& shown : _items)
    if (shown.Widget == item) flight->Resource = shown.Resource;
  if (!destination) {
    flight->Credit(item->CurrentValue);
    if (onFinishAction) onFinishAction({});
    return;
  }
  flight->Shares = Shares(item->CurrentValue);
  flight->Landed.assign(flight->Shares.size(), false);
  // Listed before the routine starts, because FlyIcons takes the flight off the list when it ends.
  _itemFlights.push_back(flight);
  StartCoroutine(FlyIcons(flight, item, destination, std::move(onFinishAction)));
}

// Launches one icon every 0.1 s, then waits until all have landed: the tenth leaves about 0.9 s
// after the first and lands near 1.4 s. The parameters are taken by value because the coroutine
// outlives the call that started it.
Engyn::Routine RewardsWidget::FlyIcons(
    std::shared_ptr<ItemFlight> flight, Engyn::Ref<ResourceWidget> item,
    Engyn::Ref<Engyn::Transform> destination,
    std::function<void(const Engyn::Ref<ResourceWidget>&)> onFinishAction) {
  for (size_t i = 0; i < flight->Shares.size() && !flight->Done; ++i) {
    // The item or the destination can vanish between two icons; the unpaid shares are then
    // credited at once.
    if (!destination || !item) {
      flight->Settle();
      break;
    }
    // The copy becomes a sibling of the destination, so it is drawn by the destination's canvas
    // and its start point has to be mapped there.
    Engyn::Transform* parent = destination->Parent();
    Engyn::Ref<Engyn::Image> source = item->Icon;
    const Engyn::Transform& from = source ? source->GetTransform() : item->GetTransform();
    Engyn::Ref<Engyn::SceneObject> copy =
        parent ? Engyn::SceneObject::Create("FlyingIcon", *parent) : Engyn::SceneObject::Create("FlyingIcon");
    auto rect = copy->AddComponent<Engyn::RectTransform>();
    if (source) {
      if (const Engyn::RectTransform* iconRect = source->GetRectTransform())
        rect->SetSizeDelta({iconRect->GetRect().width, iconRect->GetRect().height});
      auto image = copy->AddComponent<Engyn::Image>();
      image->SetSprite(source->GetSprite());
      image->SetPreserveAspect(true);
      // A flying copy must not catch touches meant for the buttons below it.
      image->SetRaycastTarget(false);
    }
    rect->SetPosition(parent ? MapInto(from.Position(), from, *parent) : from.Position());
    flight->Copies.push_back(copy);
    auto start = std::make_shared<Engyn::Vector3>(rect->Position());
    // Shared by the tween's getter and setter, which go on running after this pass of the loop has
    // ended.
    auto progress = std::make_shared<float>(0.f);
    Engyn::Ref<Engyn::Transform> target = destination;
    auto tween =
        Engyn::tween::To([progress] { return *progress; },
                         [progress, start, rect, target](const float& t) {
                           *progress = t;
                           // Aimed at the destination as it is now: layout may still move it.
                           if (rect && target)
                             rect->SetPosition(Engyn::Vector3::LerpUnclamped(*start, target->Position(), t));
                         },
                         1.f, kIconFlightDuration);
    tween->SetEase(Engyn::Ease::OutQuad);
    tween->SetTarget(rect.Get());
    // Weak, so a tween that outlasts its flight only destroys its copy.
    std::weak_ptr<ItemFlight> weak = flight;
    tween->SetOwnerHook([weak, i, copy](Engyn::tween::EndReason reason) {
      auto f = weak.lock();
      if (copy) Engyn::Destroy(copy);
      if (!f || f->Done) return;
      // A copy lost on the way (its parent went) still pays its share.
      f->Land(i);
      if (reason == Engyn::tween::EndReason::Completed) SoundPlayer::Play(CoinSound);
    });
    co_yield Engyn::WaitForSeconds{kIconInterval};
  }
  while (!flight->Done && !flight->AllLanded()) co_yield Engyn::WaitForSeconds{kIconInterval};
  // A settled flight arrives here with Done already set, and its finish action is dropped.
  const bool finished = !flight->Done;
  flight->Done = true;
  flight->Copies.clear();
  // Finds nothing when SettleFlights has already emptied the list.
  std::erase(_itemFlights, flight);
  if (finished && onFinishAction) onFinishAction(item);
}

void RewardsWidget::SettleFlights() {
  // Item shares first, then the helper's flight (its counters back, its finish dropped).
  std::vector<std::shared_ptr<ItemFlight>> flights = std::move(_itemFlights);
  _itemFlights.clear();
  for (auto& flight : flights) flight->Settle();
  if (_flight) {
    std::shared_ptr<RewardFlight> flight = std::move(_flight);
    if (!flight->Finished()) flight->Settle();
  }
}

void RewardsWidget::OnDisable() {
  // Must come before the routines stop: a stopped FlyIcons launches no more icons, and the shares
  // of those not yet launched would be lost.
  SettleFlights();
  StopAllCoroutines();
  Behaviour::OnDisable();
}

void RewardsWidget::OnDestroy() {
  // After OnDisable has settled the row the list is empty, so this pays nothing twice.
  SettleFlights();
  Behaviour::OnDestroy();
}
