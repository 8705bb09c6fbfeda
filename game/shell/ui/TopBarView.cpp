#include "game/shell/ui/TopBarView.hpp"

#include <string>

#include <algorithm>
#include "framework/app-events/IAppEvents.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/board-screens/ui/BonusWordsPopupController.hpp"
#include "game/map/MapCellData.hpp"
#include "game/map/MapModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageModel.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/ui/CampaignLanguageChoiceController.hpp"
#include "game/multiplayer/ui/MultiplayerScoreController.hpp"
#include "game/multiplayer/ui/MultiplayerTutorialPopupController.hpp"
#include "game/shell/ui/ButterflyPointsContanier.hpp"
#include "game/shell/ui/FernhavenUtils.hpp"
#include "game/shell/ui/ITopBarBackTarget.hpp"
#include "game/shell/ui/SettingsPopupController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/shell/ui/UiEffects.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "game/tutorials/ui/CalendarPopupTutorialController.hpp"
#include "game/tutorials/ui/ScoreTutorialPopupController.hpp"
#include "game/tutorials/ui/TournamentTutorialPopupController.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

float TopBarView::RescueScale(float canvasWidth) {
  return std::min(kMaxRescueScale, canvasWidth * kRescueScaleFactor /
                                       static_cast<float>(Fernhaven::Utils::DEFAULT_SCREEN_WIDTH));
}

void TopBarView::Awake() {
  if (_smallCoinsContainer.Container) _smallCoinsContainer.Container->GetSceneObject().SetActive(false);
  for (auto& c : _resourceContainers) c.RememberParent();
}

bool TopBarView::Has(const void* element, const char* name) {
  if (element) return true;
  if (!_warned) {
    _warned = true;
    Engyn::Debug::LogWarning(
        std::string("The top bar has no ") + name + ": what the screen asks of it is skipped", this);
  }
  return false;
}

void TopBarView::SetShown(const Engyn::Ref<Engyn::Button>& button, bool shown, const char* name) {
  if (Has(button.Get(), name)) button->GetSceneObject().SetActive(shown);
}

void TopBarView::SetCounterShown(QPResourcesUtils::ResourceType type, bool shown) {
  const ResourceContainer* counter = GetResourceContainer(type);
  if (Has(counter, "counter of that kind")) counter->SetActive(shown);
}

void TopBarView::Bind(const Engyn::Ref<Engyn::Button>& button, void (TopBarView::*handler)(),
                      const char* name) {
  if (!Has(button.Get(), name)) return;
  button->OnClick().RemoveAllListeners();
  button->OnClick().AddListener(Engyn::Action<>::Bind(this, handler));
}

void TopBarView::Init(Engyn::Transform* parent, Engyn::Vector2 size, const ShowFlags& flags,
                      bool fromFernhaven) {
  using Type = QPResourcesUtils::ResourceType;
  GetSceneObject().SetActive(true);
  _player = RootServices::TryResolve<PlayerModel>();
  _appEvents = RootServices::TryResolve<Lanternfold::AppEvents::IAppEvents>();
  // Removed with the bar: a destroyed bar must not hear a later game load.
  if (_appEvents && !_gameLoaded) {
    _gameLoaded = Engyn::Action<>::Bind(this, &TopBarView::OnGameWasLoaded);
    _appEvents->GameWasLoaded().Add(0, _gameLoaded);
  }
  auto* rect = dynamic_cast<Engyn::RectTransform*>(&GetTransform());
  if (parent) GetTransform().SetParent(parent, false);
  Engyn::Vector3 position = GetTransform().LocalPosition();
  GetTransform().SetLocalPosition({0.f, 0.f, position.z});
  if (fromFernhaven) {
    const float scale = RescueScale(Fernhaven::Utils::GetCanvasWidth());
    GetTransform().SetLocalScale({scale, scale, 1.f});
    size.x /= scale;
  }
  if (rect) rect->SetSizeDelta(size);
  SetShown(BackButton, flags.Back, "back button");
  SetShown(SettingsButton, flags.Settings, "settings button");
  SetShown(SettingsButtonBis, flags.SettingsBis, "second settings button");
  SetShown(BonusWordsButton, flags.BonusWords, "bonus-words button");
  if (Has(_butterflyPointsContainer.Get(), "butterfly widget"))
    _butterflyPointsContainer->SetActive(flags.Butterfly);
  SetShown(DictionaryButton, flags.Dictionary, "dictionary button");
  // Never shown at start, whatever the screen asks.
  SetShown(LanguageButton, false, "language button");
  SetShown(StoreButton, flags.Store, "store button");
  SetCounterShown(Type::CURRENT_LEVEL_TRAVEL_POINTS, flags.BoardTravelPoints);
  SetCounterShown(Type::GOLD, flags.Gold);
  SetCounterShown(Type::TRAVEL_POINTS, flags.TravelPoints);
  SetCounterShown(Type::LIVE, flags.Lives);
  SetCounterShown(Type::MULTI_PLAYER_TROPHIES, flags.Trophies);
  Bind(_multiplayerTrophiesButton, &TopBarView::OnMultiplayerTrophiesPressed, "trophies button");
  SetCounterShown(Type::STAR, flags.Stars);
  Bind(_calendarStarsButton, &TopBarView::OnCalendarStarsPressed, "calendar-stars button");
  SetCounterShown(Type::CURRENT_LEVEL_TRAVEL_POINTS, flags.BoardTravelPoints);
  Bind(_travelPointsButton, &TopBarView::OnScorePressed, "travel-points button");
  BackButtonEnabled = true;
}

void TopBarView::OnGameWasLoaded() {
  if (SaleFlag) SaleFlag->Refresh();
}

void TopBarView::TakeClips() {
  using Type = QPResourcesUtils::ResourceType;
  auto of = [](const Engyn::Component* element) {
    return element ? element->GetComponent<Engyn::LegacyAnimation>() : Engyn::Ref<Engyn::LegacyAnimation>();
  };
  auto counter = [&](Type type) {
    const ResourceContainer* c = GetResourceContainer(type);
    return c ? of(c->Container.Get()) : Engyn::Ref<Engyn::LegacyAnimation>();
  };
  _clips.Dictionary = of(DictionaryButton.Get());
  _clips.BonusWords = of(BonusWordsButton.Get());
  _clips.Butterfly = _butterflyPointsContainer
                         ? _butterflyPointsContainer->GetComponent<Engyn::LegacyAnimation>()
                         : Engyn::Ref<Engyn::LegacyAnimation>();
  _clips.Settings = of(SettingsButton.Get());
  _clips.SettingsBis = of(SettingsButtonBis.Get());
  _clips.Language = of(LanguageButton.Get());
  _clips.Trophies = of(_multiplayerTrophiesButton.Get());
  _clips.Calendar = of(_calendarStarsButton.Get());
  _clips.BoardPoints = counter(Type::CURRENT_LEVEL_TRAVEL_POINTS);
  _clips.Stars = counter(Type::STAR);
  _clips.PlayerPoints = counter(Type::TRAVEL_POINTS);
  _clips.Lives = counter(Type::LIVE);
}

Engyn::Routine TopBarView::AfterClip(Engyn::Ref<Engyn::LegacyAnimation> clip, std::function<void()> action) {
  while (clip && clip->IsPlaying()) co_yield Engyn::NextFrame{};
  if (action) action();
}

void TopBarView::Start() {
  TakeClips();
  if (_livesInfoButton) {
    _livesInfoButton->OnClick().RemoveAllListeners();
    _livesInfoButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &TopBarView::OnLivesPressed));
  }
  if (LanguageButton) {
    LanguageButton->OnClick().RemoveAllListeners();
    LanguageButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &TopBarView::OnLanguagesPressed));
  }
  if (!_player) _player = RootServices::TryResolve<PlayerModel>();
  if (_player)
    _modified =
        _player->Resources().Modified().Subscribe(Engyn::Action<>::Bind(this, &TopBarView::UpdateView));
  UpdateView();
  UpdateChapterName();
  if (_onTrophiesButtonAnimationFinished)
    StartCoroutine(AfterClip(_clips.Trophies, _onTrophiesButtonAnimationFinished));
  if (onCalendarButtonAnimationFinished)
    StartCoroutine(AfterClip(_clips.Calendar, [this] { CalendarButtonAnimationFinished(); }));
}

void TopBarView::ForeachMultiplayerScoreController(
    const std::function<void(MultiplayerScoreController&)>& action) const {
  if (!action) return;
  for (const auto& score : _multiplayerScoreControllers)
    if (score) action(*score);
}

void TopBarView::OnDestroy() {
  _modified.Reset();
  _languageChanged.Reset();
  if (_appEvents && _gameLoaded) _appEvents->GameWasLoaded().Remove(_gameLoaded);
  _appEvents.reset();
}

void TopBarView::UpdateView() {
  if (!_player) return;
  for (const auto& c : _resourceContainers) {
    if (!c.UpdateAutomatically || !c.Amount) continue;
    std::string amount = std::to_string(_player->Resources().Get(c.Type));
    if (!c.ExtraKey.empty())
      amount = Lanternfold::Locale::LocalizeTextKey(c.ExtraKey)
                   .Localize(RootServices::TryResolve<Lanternfold::Locale::ILocalizationManager>()) +
               " " + amount;
    c.Amount->SetText(std::move(amount));
  }
  const auto& small = _smallCoinsContainer;
  if (small.Container && small.Container->GetSceneObject().ActiveInHierarchy() && small.Amount)
    small.Amount->SetText(std::to_string(_player->Resources().Get(small.Type)));
  if (_butterflyPointsContainer && _butterflyPointsContainer->ActiveInHierarchy())
    if (auto butterfly = _butterflyPointsContainer->GetComponent<ButterflyPointsContanier>())
      butterfly->OnResourcesUpdate();
}

void TopBarView::UpdateChapterName() {
  if (!_chapterNumTxt || !_player) return;
  auto map = RootServices::TryResolve<MapModel>();
  if (!map) return;
  if (auto cell = map->GetCellDataForLevel(_player->HighestLevelInCurrentLanguageCampaign()))
    _chapterNumTxt->SetTextKey(cell->NameTid());
}

void TopBarView::OnCampaignLanguageChange() {
  if (_languageId && _player) {
    auto game = RootServices::TryResolve<GameModel>();
    auto languages = game ? game->LanguageModelCollection() : nullptr;
    if (auto language = languages ? languages->Get(_player->CampaignLanguage()) : nullptr)
      _languageId->SetText(
          Lanternfold::Locale::LocalizeTextKey(language->TidCode)
              .Localize(RootServices::TryResolve<Lanternfold::Locale::ILocalizationManager>()));
  }
  UpdateChapterName();
}

const ResourceContainer* TopBarView::GetResourceContainer(QPResourcesUtils::ResourceType type) const {
  for (const auto& c : _resourceContainers)
    if (c.Type == type) return &c;
  return nullptr;
}

void TopBarView::SwapParentForContainer(Engyn::Transform* parent, QPResourcesUtils::ResourceType type) {
  if (const ResourceContainer* c = GetResourceContainer(type)) c->MoveToParent(parent);
}

void TopBarView::RestoreContainerParent(QPResourcesUtils::ResourceType type) {
  if (const ResourceContainer* c = GetResourceContainer(type)) c->RestoreParent();
}

void TopBarView::RestoreAllContainersParent() {
  for (const auto& c : _resourceContainers) c.RestoreParent();
}

void TopBarView::ShowEventContainer() {
  using Type = QPResourcesUtils::ResourceType;
  if (_showEventCount == 0) {
    if (_travelPointsButton) _travelPointsButton->OnClick().RemoveAllListeners();
    if (_eventsPointsButton) {
      _eventsPointsButton->OnClick().RemoveAllListeners();
      _eventsPointsButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &TopBarView::OnEventPressed));
    }
    const ResourceContainer* board = GetResourceContainer(Type::CURRENT_LEVEL_TRAVEL_POINTS);
    const ResourceContainer* event = GetResourceContainer(Type::CURRENT_LEVEL_EVENT_POINTS);
    if (board) {
      board->SetActive(true);
      board->DOFade(0.f, _eventFadeDuration);
    }
    if (event) {
      event->SetActive(true);
      event->DOFade(1.f, _eventFadeDuration);
    }
    if (_levelLabel) _levelLabel->GetSceneObject().SetActive(false);
  }
  ++_showEventCount;
}

void TopBarView::HideEventContainer() {
  using Type = QPResourcesUtils::ResourceType;
  // Kept as the bar always did: a hide with no show before it leaves the count below 0.
  if (--_showEventCount != 0) return;
  if (_travelPointsButton) {
    _travelPointsButton->OnClick().RemoveAllListeners();
    _travelPointsButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &TopBarView::OnScorePressed));
  }
  if (_eventsPointsButton) _eventsPointsButton->OnClick().RemoveAllListeners();
  if (const ResourceContainer* board = GetResourceContainer(Type::CURRENT_LEVEL_TRAVEL_POINTS))
    board->DOFade(1.f, _eventFadeDuration);
  if (const ResourceContainer* event = GetResourceContainer(Type::CURRENT_LEVEL_EVENT_POINTS))
    event->DOFade(0.f, _eventFadeDuration);
  if (_levelLabel) _levelLabel->GetSceneObject().SetActive(true);
}

void TopBarView::ResetEventContainer() {
  if (_showEventCount == 0) return;
  _showEventCount = 1;
  HideEventContainer();
}

void TopBarView::DisplaySmallCoinsContainer() {
  _smallCoinsContainer.SetActive(true);
  if (StoreButton) StoreButton->GetSceneObject().SetActive(false);
  if (const ResourceContainer* gold = GetResourceContainer(QPResourcesUtils::ResourceType::GOLD))
    gold->SetActive(false);
  UpdateView();
}

void TopBarView::BumpMultiplayerContainer() {
  if (!_multiplayerTrophiesButton) return;
  Engyn::WeakRef<Engyn::Button> button(_multiplayerTrophiesButton);
  Engyn::tween::LocalScale(_multiplayerTrophiesButton->GetTransform(), 1.3f, 0.1f)
      ->SetEase(Engyn::Ease::OutBounce)
      .OnComplete([button] {
        if (auto b = button.Lock())
          Engyn::tween::LocalScale(b->GetTransform(), 1.f, 0.7f)->SetEase(Engyn::Ease::OutExpo);
      });
}

void TopBarView::SetOnBonusWordPopupShownAction(std::function<void(BonusWordsPopupController&)> action) {
  OnBonusWordsPopupShown = Engyn::Event<BonusWordsPopupController&>();
  if (action)
    OnBonusWordsPopupShown.Add(Engyn::Action<BonusWordsPopupController&>::Keyed("shown", std::move(action)));
}

void TopBarView::SetOnTrophiesAnimationFinishedAction(std::function<void()> action) {
  _onTrophiesButtonAnimationFinished = std::move(action);
}

void TopBarView::SetOnCalendarAnimationFinishAction(std::function<void()> action) {
  onCalendarButtonAnimationFinished = std::move(action);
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
  if (_player) _player->Store.StoreSown = true;
  if (SaleFlag) SaleFlag->Refresh();
  StorePopupController::Open(StorePopupController::ShopOpeningSource::TOP_BAR);
  SoundPlayer::Play("btn_close");
  SoundPlayer::Play("btn_shop");
}

void TopBarView::OnBackPressed() {
  if (!BackButtonEnabled) return;
  auto stack = RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>();
  auto top = stack ? stack->Top() : nullptr;
  Lanternfold::GUIControl::UIViewController* screen = top ? top->Controller.Get() : nullptr;
  // Without a stack, the bar's own screen.
  if (!stack) screen = GetComponentInParent<Lanternfold::GUIControl::UIViewController>().Get();
  if (auto* target = dynamic_cast<ITopBarBackTarget*>(screen)) {
    target->OnTopBarBack();
    return;
  }
  if (!stack || !top) return;
  SoundPlayer::Play("btn_close");
  stack->PopImmediate();
}

void TopBarView::OnSettingPressed() {
  auto stack = RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>();
  if (!stack) return;
  UIStackControllerExtension::InstantiateAndPushView(*stack, SettingsPopupController::LoadTemplate());
  SoundPlayer::Play("btn_settings");
}

void TopBarView::OnLivesPressed() {
  auto stack = RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>();
  if (!stack || !_livesPopupTemplate) return;
  UIStackControllerExtension::InstantiateAndPushView(*stack, _livesPopupTemplate);
  SoundPlayer::Play("btn_close");
}

void TopBarView::OnScorePressed() {
  auto stack = RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>();
  if (!stack) return;
  UIStackControllerExtension::InstantiateAndPushView(*stack, ScoreTutorialPopupController::LoadPrefab());
  SoundPlayer::Play("btn_main");
}

void TopBarView::OnMultiplayerTrophiesPressed() {
  auto stack = RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>();
  if (auto prefab = MultiplayerTutorialPopupController::LoadPrefab(); stack && prefab)
    UIStackControllerExtension::InstantiateAndPushView(*stack, prefab);
  SoundPlayer::Play("btn_main");
}

void TopBarView::OnEventPressed() {
  auto stack = RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>();
  if (auto prefab = TournamentTutorialPopupController::LoadPrefab(); stack && prefab)
    UIStackControllerExtension::InstantiateAndPushView<TournamentTutorialPopupController>(
        *stack, prefab, [](TournamentTutorialPopupController& popup) { popup.Init(); });
  SoundPlayer::Play("btn_main");
}

void TopBarView::OnLanguagesPressed() {
  auto stack = RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>();
  if (!stack) return;
  UIStackControllerExtension::InstantiateAndPushView(*stack,
                                                     Engyn::Resources::Load<CampaignLanguageChoiceController>(
                                                         CampaignLanguageChoiceController::TemplateName));
  SoundPlayer::Play("btn_main");
}

void TopBarView::PrepareGameplayState() {
  UiEffects::PlayAnimationBackwards(_clips.SettingsBis);
  UiEffects::PlayAnimationBackwards(_clips.Language);
  if (SettingsButtonBis) SettingsButtonBis->GetSceneObject().SetActive(false);
  _gameplayState = true;
}

void TopBarView::OnAppear() {
  auto group = GetComponent<Engyn::CanvasGroup>();
  if (!group) group = GetSceneObject().AddComponent<Engyn::CanvasGroup>();
  group->SetAlpha(0.f);
  Engyn::tween::Fade(*group, 1.f, kAppearDuration);
  for (const auto* clip : {&_clips.Dictionary, &_clips.BonusWords, &_clips.BoardPoints, &_clips.PlayerPoints,
                           &_clips.Stars, &_clips.Butterfly, &_clips.Lives, &_clips.Settings})
    UiEffects::PlayAnimation(*clip);
  if (_gameplayState) {
    _gameplayState = false;
    UiEffects::PlayAnimation(_clips.SettingsBis);
    UiEffects::PlayAnimation(_clips.Language);
  }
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
  for (const auto* clip : {&_clips.Dictionary, &_clips.BonusWords, &_clips.BoardPoints, &_clips.PlayerPoints,
                           &_clips.Stars, &_clips.Butterfly, &_clips.Lives, &_clips.Settings})
    UiEffects::PlayAnimationBackwards(*clip);
}
