#include "game/shell/ui/TopBarView.hpp"

#include <string>

#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/board-screens/ui/BonusWordsPopupController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/ui/CalendarController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "game/tutorials/ui/CalendarPopupTutorialController.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

void TopBarView::Awake() {
  _homes.clear();
  for (const auto& c : _resourceContainers) {
    if (!c.Container) continue;
    Engyn::Transform* parent = c.Container->Parent();
    _homes.push_back({c.Container,
                      parent ? Engyn::Ref<Engyn::Transform>(parent) : Engyn::Ref<Engyn::Transform>(),
                      c.Container->GetSiblingIndex(), c.Container->LocalPosition()});
  }
}

void TopBarView::Start() {
  _player = RootServices::TryResolve<PlayerModel>();
  if (_player)
    _modified =
        _player->Resources().Modified().Subscribe(Engyn::Action<>::Bind(this, &TopBarView::RefreshCounters));
  RefreshCounters();
}

void TopBarView::OnDestroy() {
  _modified.Reset();
}

void TopBarView::RefreshCounters() {
  if (!_player) return;
  for (const auto& c : _resourceContainers)
    if (c.Amount) c.Amount->SetText(std::to_string(_player->Resources().Get(c.Type)));
}

const ResourceContainer* TopBarView::GetResourceContainer(QPResourcesUtils::ResourceType type) const {
  for (const auto& c : _resourceContainers)
    if (c.Type == type) return &c;
  return nullptr;
}

void TopBarView::RestoreAllContainersParent() {
  for (const auto& home : _homes) {
    if (!home.container || !home.parent) continue;
    if (home.container->Parent() == home.parent.Get()) continue;
    home.container->SetParent(home.parent.Get(), false);
    home.container->SetSiblingIndex(home.siblingIndex);
    home.container->SetLocalPosition(home.localPosition);
  }
}

void TopBarView::SetInteractable(bool interactable) {
  _interactable = interactable;
  auto group = GetComponent<Engyn::CanvasGroup>();
  if (!group) group = GetSceneObject().AddComponent<Engyn::CanvasGroup>();
  group->SetInteractable(interactable);
  group->SetBlocksRaycasts(interactable);
}

void TopBarView::UpdateLevel(int32_t level) {
  if (!_levelLabel) return;
  auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(LevelKey);
  key->AddParamValue(level);
  _levelLabel->SetLocalizedTextKey(std::move(key));
}

void TopBarView::UpdateLevelRandom() {
  if (_levelLabel)
    _levelLabel->SetLocalizedTextKey(std::make_shared<Lanternfold::Locale::LocalizeTextKey>(LevelRandomKey));
}

void TopBarView::MakeDictionaryAppear() {
  if (!DictionaryButton || DictionaryButton->Interactable()) return;
  DictionaryButton->SetInteractable(true);
  Engyn::tween::LocalScale(DictionaryButton->GetTransform(), 1.f, kDictionaryDisappearDuration);
}

void TopBarView::OnBonusWordsPressed() {
  auto stack = RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>();
  if (!stack || stack->IsTop<BonusWordsPopupController>()) return;
  auto popup =
      UIStackControllerExtension::InstantiateAndPushView(*stack, BonusWordsPopupController::LoadTemplate());
  if (!popup) return;
  int32_t level = 0;
  int32_t variant = 0;
  if (_player && _player->SavedLevel()) {
    level = _player->SavedLevel()->Level;
    variant = _player->SavedLevel()->LevelModelIndex;
  } else if (_player) {
    level = _player->HighestLevelNotCompleted();
  }
  popup->Init(level, variant, BaseBoard);
  SoundPlayer::Play("btn_close");
  OnBonusWordsPopupShown.Raise(*popup);
}

void TopBarView::MakeDictionaryDisappear(bool instant) {
  if (!DictionaryButton) return;
  DictionaryButton->SetInteractable(false);
  Engyn::Transform& transform = DictionaryButton->GetTransform();
  if (instant) {
    transform.SetLocalScale(Engyn::Vector3::zero());
    return;
  }
  Engyn::tween::LocalScale(transform, 0.f, kDictionaryDisappearDuration);
}

void TopBarView::OnBuyButtonPressed() {
  StorePopupController::Open(StorePopupController::ShopOpeningSource::TOP_BAR);
}

void TopBarView::OnBackPressed() {
  if (!BaseBoard) {
    // The calendar's bar: back leaves the calendar.
    if (Engyn::Ref<CalendarController> calendar = GetComponentInParent<CalendarController>()) {
      calendar->BackPressed();
      return;
    }
    // The map's bar: back hides the map.
    if (Engyn::Ref<MapViewController> map = GetComponentInParent<MapViewController>()) map->OnButtonBack();
    return;
  }
  if (!BackButtonEnabled) return;
  if (BaseBoard->LevelEnd.WinAnimationPlaying) return;
  ::BoardSceneController* screen = BaseBoard->BoardSceneController();
  if (!screen) return;
  // Without a life system nothing is lost by leaving, so nothing is asked.
  screen->Exits.QuitLevelPlayerDriven();
}

void TopBarView::PrepareGameplayState() {
  if (SettingsButtonBis) SettingsButtonBis->GetSceneObject().SetActive(false);
  _gameplayState = true;
}

void TopBarView::OnAppear() {
  auto group = GetComponent<Engyn::CanvasGroup>();
  if (!group) group = GetSceneObject().AddComponent<Engyn::CanvasGroup>();
  group->SetAlpha(0.f);
  Engyn::WeakRef<TopBarView> self(Engyn::Ref<TopBarView>(this));
  Engyn::tween::Fade(*group, 1.f, kAppearDuration)->OnComplete([self] {
    if (auto bar = self.Lock()) bar->CalendarButtonAnimationFinished();
  });
}

void TopBarView::CalendarButtonAnimationFinished() {
  if (auto action = onCalendarButtonAnimationFinished) action();
}

void TopBarView::OnCalendarStarsPressed() {
  SoundPlayer::Play("btn_main");
  auto stack = RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>();
  Engyn::Ref<CalendarPopupTutorialController> prefab = CalendarPopupTutorialController::LoadPrefab();
  if (stack && prefab) UIStackControllerExtension::InstantiateAndPushView(*stack, prefab);
}

void TopBarView::OnDisappear() {
  auto group = GetComponent<Engyn::CanvasGroup>();
  if (!group) group = GetSceneObject().AddComponent<Engyn::CanvasGroup>();
  Engyn::tween::Fade(*group, 0.f, kAppearDuration);
}
