/*
 * Runs a score's show in stages: Init stores the inputs and calls Animate, which lifts the object
 * and fades the label, then SpawnParticles launches one flying element per usable icon. Payment
 * and finish are separate: Reward pays at most once per Init, while TryComplete counts landings
 * and calls the finish callback at zero. Where nothing can fly, both happen at once, so the caller
 * is still told.
 */
#include "game/board-screens/ui/TravelParticleController.hpp"

#include <utility>
#include <vector>

#include "framework/dependency/Services.hpp"
#include "game/board/ui/IBoardTopBarHolder.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/ResourceContainer.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

void TravelParticleController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<TravelParticleController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&TravelParticleController::_player, OptionalDependency());
}

void TravelParticleController::Init(int score, FinishCallback onFinish,
                                    std::vector<Engyn::Ref<Engyn::Image>> resourceIcons,
                                    Engyn::Ref<IBoardTopBarHolder> topBarController,
                                    Engyn::Ref<TravelingElementUIExtension> travelingElement,
                                    Engyn::Ref<Engyn::TextLabel> particleLabel,
                                    QPResourcesUtils::ResourceType resourceType, bool moveIconsAtStart,
                                    const std::string& soundId) {
  Score = score;
  _onFinish = std::move(onFinish);
  _resourceIconsBase = std::move(resourceIcons);
  _topBarControllerBase = std::move(topBarController);
  _travelingElementBase = std::move(travelingElement);
  _particleLabelBase = std::move(particleLabel);
  ResourceType = resourceType;
  _moveIconsAtStart = moveIconsAtStart;
  // Cleared before the injection, so a reused controller does not carry over the player of its
  // last Init.
  _player = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  _initialized = true;
  // Lets a controller that has already paid pay again for the new score.
  _paid = false;
  _particleCount = 0;
  if (_particleLabelBase) _particleLabelBase->SetText("+" + std::to_string(score));
  if (!soundId.empty()) SoundPlayer::Play(soundId);
  Animate();
}

void TravelParticleController::SetSprite(const Engyn::Ref<Engyn::Sprite>& sprite) {
  for (const auto& icon : _resourceIconsBase)
    if (icon) icon->SetSprite(sprite);
}

void TravelParticleController::Animate() {
  // Nothing would fly: the score is paid and the caller told at once.
  if (_resourceIconsBase.empty()) {
    Reward();
    if (_onFinish) _onFinish(*this);
    return;
  }
  Engyn::Vector3 centre = GetTransform().Position();
  // With a RectTransform the icons start from the middle of the rect: for x -50 and width 200 that
  // is local x 50, then turned into a world position.
  if (auto rect = GetComponent<Engyn::RectTransform>()) {
    const Engyn::Rect r = rect->GetRect();
    centre = rect->TransformPoint({r.x + r.width / 2.f, r.y + r.height / 2.f, 0.f});
  }
  if (_moveIconsAtStart) {
    // Each icon jumps to the centre and returns home in 0.5 s. The rise and the label fade take
    // 0.75 + 0.5 = 1.25 s, so the icons are due home before the flights take their positions.
    for (const auto& icon : _resourceIconsBase) {
      if (!icon) continue;
      Engyn::Transform& t = icon->GetTransform();
      const Engyn::Vector3 home = t.Position();
      t.SetPosition(centre);
      Engyn::tween::Position(t, home, kIconsReturnTime)->SetTarget(&GetTransform());
    }
  }
  auto sequence = Engyn::tween::MakeSequence();
  sequence->SetTarget(&GetTransform());
  const Engyn::Vector3 up = GetTransform().LocalPosition() + Engyn::Vector3{0.f, kRise, 0.f};
  auto rise = Engyn::tween::LocalPosition(GetTransform(), up, kRiseTime);
  rise->SetEase(Engyn::Ease::OutQuart);
  sequence->Append(rise);
  if (_particleLabelBase) {
    auto fade = Engyn::tween::Fade(*_particleLabelBase, 0.f, kLabelFadeTime);
    fade->SetTarget(&GetTransform());
    sequence->Append(fade);
  } else {
    // Keeps the timing the same without a label: the flights still start after 1.25 s.
    sequence->AppendInterval(kLabelFadeTime);
  }
  sequence->AppendCallback([this] { SpawnParticles(); });
}

Engyn::Vector3 TravelParticleController::Destination(const Engyn::Image& icon) const {
  if (auto bar = _topBarControllerBase ? _topBarControllerBase->BoardTopBar() : nullptr) {
    if (const auto* container = bar->GetResourceContainer(ResourceType))
      if (container->Icon) return container->Icon->GetTransform().Position();
  }
  // No counter for the resource: the icon lands where it is.
  return icon.GetTransform().Position();
}

void TravelParticleController::SpawnParticles() {
  // The score is paid when the last flight that exists lands: an icon or a flight missing at the
  // end of the list must not hold the payment back until the controller is destroyed.
  std::vector<std::pair<Engyn::Ref<Engyn::Image>, Engyn::Ref<TravelingElementUIExtension>>> flights;
  for (const auto& icon : _resourceIconsBase) {
    if (!icon) continue;
    auto element = TransformExtension::InstantiateElement(&GetTransform(), _travelingElementBase);
    if (!element) continue;
    flights.emplace_back(icon, std::move(element));
  }
  for (size_t i = 0; i < flights.size(); ++i) {
    const auto& [icon, element] = flights[i];
    element->GetTransform().SetPosition(icon->GetTransform().Position());
    element->Setup(icon->GetComponent<Engyn::RectTransform>());
    // Counts flights still under way, so it goes up before TravelTo and down in TryComplete.
    ++_particleCount;
    // The payment hangs on the last entry of flights, not of the icon list: with three icons and
    // no element for the third, the second flight pays.
    if (i + 1 == flights.size())
      element->OnStartArrival() += Engyn::Action<>::Bind(this, &TravelParticleController::Reward);
    element->OnComplete() += Engyn::Action<>::Bind(this, &TravelParticleController::TryComplete);
    element->TravelTo(Destination(*icon), true);
    // The icon turns transparent as its flight leaves, so the two are not seen together; its other
    // colour channels are kept.
    Engyn::Color c = icon->GetColor();
    c.a = 0.f;
    icon->SetColor(c);
  }
  // Reached when the list had entries but each icon or its element was null; Animate handles the
  // empty list.
  if (_particleCount == 0) {
    Reward();
    if (_onFinish) _onFinish(*this);
  }
}

// Called from an arrival, from the paths without flights and from OnDestroy, so the flag is what
// prevents a double payment. Without a player the score counts as paid though no wallet changes.
void TravelParticleController::Reward() {
  if (_paid) return;
  _paid = true;
  if (_player) QPResourcesUtils::ModifyResource(*_player, ResourceType, Score, false);
}

void TravelParticleController::TryComplete() {
  if (--_particleCount == 0 && _onFinish) _onFinish(*this);
}

// The flag keeps a component destroyed before its first Init from paying anything.
void TravelParticleController::OnDestroy() {
  // Gone before the last icon arrived (the board closed, a restart): the score is not lost.
  if (_initialized) Reward();
}
