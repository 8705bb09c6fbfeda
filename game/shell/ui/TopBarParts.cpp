/*
 * Runs the top bar's three parts: counters that write the player's amounts and swap board points
 * for event points, clips that fade and animate the elements, and button handlers that push popups
 * on the screen stack. The parts hold a reference to the one bar and read its elements and
 * services on each call. Amounts refresh by themselves only after Follow has subscribed to the
 * wallet. Take must come before the clips are played or waited for, since until then the clip
 * references are empty.
 */
#include "game/shell/ui/TopBarParts.hpp"

#include <string>

#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/board-screens/ui/BonusWordsPopupController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/ui/CampaignLanguageChoiceController.hpp"
#include "game/multiplayer/ui/MultiplayerTutorialPopupController.hpp"
#include "game/shell/ui/ButterflyPointsContanier.hpp"
#include "game/shell/ui/SettingsPopupController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarView.hpp"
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
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

// The counters.

const ResourceContainer* TopBarCounters::GetResourceContainer(QPResourcesUtils::ResourceType type) const {
  // A plain search of the bar's list: with two counters of one type, the first wins. The pointer
  // leads into that list, so use it at once rather than keep it.
  for (const auto& c : _bar.Elements.ResourceContainers)
    if (c.Type == type) return &c;
  return nullptr;
}

const ResourceContainer& TopBarCounters::SmallCoinsContainer() const {
  return _bar.Elements.SmallCoinsContainer;
}

void TopBarCounters::SwapParentForContainer(Engyn::Transform* parent, QPResourcesUtils::ResourceType type) {
  if (const ResourceContainer* c = GetResourceContainer(type)) c->MoveToParent(parent);
}

void TopBarCounters::RestoreContainerParent(QPResourcesUtils::ResourceType type) {
  if (const ResourceContainer* c = GetResourceContainer(type)) c->RestoreParent();
}

void TopBarCounters::RestoreAllContainersParent() {
  // Goes over the whole list, moved or not. The parent to return to is the one noted by
  // RememberParent in TopBarView::Awake, so the bar must have woken first.
  for (const auto& c : _bar.Elements.ResourceContainers) c.RestoreParent();
}

void TopBarCounters::Follow() {
  // The old subscription goes first, so a second call never leaves two, and a bar without a player
  // ends with none.
  _modified.Reset();
  if (const auto& player = _bar.Given().Player)
    _modified = player->Resources().Modified().Subscribe(
        Engyn::Action<>::Keyed(&_bar, "TopBarView.UpdateView", [this] { UpdateView(); }));
}

void TopBarCounters::UpdateView() {
  const auto& player = _bar.Given().Player;
  // Without a player the texts stay as the template has them.
  if (!player) return;
  for (const auto& c : _bar.Elements.ResourceContainers) {
    // A counter with UpdateAutomatically off is skipped, so a wallet change does not overwrite its
    // text.
    if (!c.UpdateAutomatically || !c.Amount) continue;
    std::string amount = std::to_string(player->Resources().Get(c.Type));
    // With a key that reads "Gold" and an amount of 25, the text becomes "Gold 25"; with no key it
    // is just "25".
    if (!c.ExtraKey.empty())
      amount =
          Lanternfold::Locale::LocalizeTextKey(c.ExtraKey).Localize(_bar.Given().Localization) + " " + amount;
    c.Amount->SetText(std::move(amount));
  }
  // This counter is held apart from the list, so the loop above does not reach it. It is written
  // only while active in the hierarchy, so it must be switched on before this method is called.
  const auto& small = _bar.Elements.SmallCoinsContainer;
  if (small.Container && small.Container->GetSceneObject().ActiveInHierarchy() && small.Amount)
    small.Amount->SetText(std::to_string(player->Resources().Get(small.Type)));
  // The butterfly widget updates itself through its own component, and is told only while it is
  // active in the hierarchy.
  const auto& butterflyWidget = _bar.Elements.ButterflyPointsContainer;
  if (butterflyWidget && butterflyWidget->ActiveInHierarchy())
    if (auto butterfly = butterflyWidget->GetComponent<ButterflyPointsContanier>())
      butterfly->OnResourcesUpdate();
}

void TopBarCounters::ShowEventContainer() {
  using Type = QPResourcesUtils::ResourceType;
  const auto& elements = _bar.Elements;
  // Only the step from 0 to 1 switches the bar. After two shows the count is 2: the first hide
  // makes it 1 and changes nothing, the second makes it 0 and switches back.
  if (_showEventCount == 0) {
    // The board's points lose their press while they are faded out, so an unseen button cannot
    // open the score popup. HideEventContainer binds it again.
    if (elements.TravelPointsButton) elements.TravelPointsButton->OnClick().RemoveAllListeners();
    if (elements.EventsPointsButton) {
      // Cleared before adding, so one press opens one popup however often the switch has been
      // made.
      elements.EventsPointsButton->OnClick().RemoveAllListeners();
      elements.EventsPointsButton->OnClick().AddListener(Engyn::Action<>::Keyed(
          &_bar, "TopBarView.OnEventPressed", [bar = &_bar] { bar->Opens.OnEventPressed(); }));
    }
    // Both counters are made active so that the two fades run together. The board's ends at alpha
    // 0 but stays active.
    const ResourceContainer* board = GetResourceContainer(Type::CURRENT_LEVEL_TRAVEL_POINTS);
    const ResourceContainer* event = GetResourceContainer(Type::CURRENT_LEVEL_EVENT_POINTS);
    if (board) {
      board->SetActive(true);
      FadeContainer(*board, false);
    }
    if (event) {
      event->SetActive(true);
      FadeContainer(*event, true);
    }
    // The level label is hidden for as long as the event's points are shown; the last hide brings
    // it back.
    if (elements.LevelLabel) elements.LevelLabel->GetSceneObject().SetActive(false);
  }
  ++_showEventCount;
}

void TopBarCounters::HideEventContainer() {
  using Type = QPResourcesUtils::ResourceType;
  const auto& elements = _bar.Elements;
  // Kept as the bar always did: a hide with no show before it leaves the count below 0.
  if (--_showEventCount != 0) return;
  // The presses swap back too: the board's points open the score popup again and the event's
  // button is left without a listener.
  if (elements.TravelPointsButton) {
    elements.TravelPointsButton->OnClick().RemoveAllListeners();
    elements.TravelPointsButton->OnClick().AddListener(
        Engyn::Action<>::Bind(&_bar, &TopBarView::OnScorePressed));
  }
  if (elements.EventsPointsButton) elements.EventsPointsButton->OnClick().RemoveAllListeners();
  // Only the alphas change here. The board's counter is already active from the show, and the
  // event's stays active at alpha 0.
  if (const ResourceContainer* board = GetResourceContainer(Type::CURRENT_LEVEL_TRAVEL_POINTS))
    FadeContainer(*board, true);
  if (const ResourceContainer* event = GetResourceContainer(Type::CURRENT_LEVEL_EVENT_POINTS))
    FadeContainer(*event, false);
  if (elements.LevelLabel) elements.LevelLabel->GetSceneObject().SetActive(true);
}

void TopBarCounters::FadeContainer(const ResourceContainer& container, bool shown) {
  const float duration = _bar.Elements.EventFadeDuration;
  const float end = shown ? 1.f : 0.f;
  if (container.Icon) Engyn::tween::Fade(*container.Icon, end, duration);
  if (container.Amount) Engyn::tween::Fade(*container.Amount, end, duration);
  // The icon and amount fade even on a counter without a background; only the stored alpha needs
  // one.
  if (!container.Background) return;
  // A shaded plate, not an opaque one: shown, it goes back to the alpha the template gave it.
  auto [alpha, first] = _backgroundAlpha.try_emplace(container.Type, container.Background->GetColor().a);
  (void)first;
  // The stored alpha is the one found before the first fade. With a plate of 0.6, the first fade
  // to 0 stores 0.6; on the way back the plate's colour reads 0, but try_emplace keeps the
  // existing 0.6 and the fade ends there.
  Engyn::tween::Fade(*container.Background, shown ? alpha->second : 0.f, duration);
}

void TopBarCounters::ResetEventContainer() {
  // At 0 the board's points are already in place, so there is nothing to undo.
  if (_showEventCount == 0) return;
  // Setting 1 makes the single hide below reach 0 and switch back, however many shows are open: a
  // count of 3 goes to 1, then 0. A count of -1 also ends at 0 this way.
  _showEventCount = 1;
  HideEventContainer();
}

void TopBarCounters::DisplaySmallCoinsContainer() {
  // Switched on before the UpdateView below, which passes over this counter while it is inactive.
  _bar.Elements.SmallCoinsContainer.SetActive(true);
  if (_bar.Elements.StoreButton) _bar.Elements.StoreButton->GetSceneObject().SetActive(false);
  if (const ResourceContainer* gold = GetResourceContainer(QPResourcesUtils::ResourceType::GOLD))
    gold->SetActive(false);
  UpdateView();
}

// The clips.

void TopBarClips::Take() {
  using Type = QPResourcesUtils::ResourceType;
  // Gives an empty reference for an element the bar does not have, so a bar with fewer elements
  // can still take its clips.
  auto of = [](const Engyn::Component* element) {
    return element ? element->GetComponent<Engyn::LegacyAnimation>() : Engyn::Ref<Engyn::LegacyAnimation>();
  };
  // The same for a counter, whose clip is looked for on its container; a type the bar does not
  // show gives an empty reference.
  auto counter = [&](Type type) {
    const ResourceContainer* c = _bar.Counters.GetResourceContainer(type);
    return c ? of(c->Container.Get()) : Engyn::Ref<Engyn::LegacyAnimation>();
  };
  const auto& elements = _bar.Elements;
  _dictionary = of(_bar.DictionaryButton.Get());
  _bonusWords = of(_bar.BonusWordsButton.Get());
  _butterfly = elements.ButterflyPointsContainer
                   ? elements.ButterflyPointsContainer->GetComponent<Engyn::LegacyAnimation>()
                   : Engyn::Ref<Engyn::LegacyAnimation>();
  _settings = of(_bar.SettingsButton.Get());
  _settingsBis = of(_bar.SettingsButtonBis.Get());
  _language = of(_bar.Elements.LanguageButton.Get());
  _trophies = of(elements.MultiplayerTrophiesButton.Get());
  _calendar = of(elements.CalendarStarsButton.Get());
  _boardPoints = counter(Type::CURRENT_LEVEL_TRAVEL_POINTS);
  _stars = counter(Type::STAR);
  _playerPoints = counter(Type::TRAVEL_POINTS);
  _lives = counter(Type::LIVE);
}

// The clip and the action are taken by value because the coroutine goes on after its caller has
// returned and must own both. It looks once a frame; an empty clip leads straight to the action.
Engyn::Routine TopBarClips::AfterClip(Engyn::Ref<Engyn::LegacyAnimation> clip, std::function<void()> action) {
  while (clip && clip->IsPlaying()) co_yield Engyn::NextFrame{};
  if (action) action();
}

void TopBarClips::StartWaits() {
  // The action is tested and copied here, so one set after this call starts no wait and does not
  // replace the one already waiting.
  if (_onTrophiesButtonAnimationFinished)
    _bar.StartCoroutine(AfterClip(_trophies, _onTrophiesButtonAnimationFinished));
  // Unlike the trophies' wait, this one reads the bar's action when the clip ends, so an action
  // replaced during the wait is the one that runs.
  if (_bar.onCalendarButtonAnimationFinished)
    _bar.StartCoroutine(AfterClip(_calendar, [this] { CalendarButtonAnimationFinished(); }));
}

void TopBarClips::CalendarButtonAnimationFinished() {
  // Called through a copy, so an action that sets or clears the bar's own field does not destroy
  // itself while running.
  if (auto action = _bar.onCalendarButtonAnimationFinished) action();
}

void TopBarClips::SetOnTrophiesAnimationFinishedAction(std::function<void()> action) {
  _onTrophiesButtonAnimationFinished = std::move(action);
}

void TopBarClips::SetOnCalendarAnimationFinishAction(std::function<void()> action) {
  _bar.onCalendarButtonAnimationFinished = std::move(action);
}

void TopBarClips::BumpMultiplayerContainer() {
  const auto& trophies = _bar.Elements.MultiplayerTrophiesButton;
  if (!trophies) return;
  // The second tween starts 0.1 s later, when the button may be gone with its screen. The weak
  // reference lets the callback find that out, without keeping the button alive.
  Engyn::WeakRef<Engyn::Button> button(trophies);
  // Up to 1.3 in 0.1 s, then back to 1 in 0.7 s, so about 0.8 s in all.
  Engyn::tween::LocalScale(trophies->GetTransform(), 1.3f, 0.1f)
      ->SetEase(Engyn::Ease::OutBounce)
      .OnComplete([button] {
        if (auto b = button.Lock())
          Engyn::tween::LocalScale(b->GetTransform(), 1.f, 0.7f)->SetEase(Engyn::Ease::OutExpo);
      });
}

void TopBarClips::MakeDictionaryAppear() {
  const auto& dictionary = _bar.DictionaryButton;
  // Being interactable stands for being shown: a button that was not made to disappear is left
  // alone, and repeated calls do not restart the growth.
  if (!dictionary || dictionary->Interactable()) return;
  dictionary->SetInteractable(true);
  Engyn::tween::LocalScale(dictionary->GetTransform(), 1.f, kDictionaryDisappearDuration);
}

void TopBarClips::MakeDictionaryDisappear(bool instant) {
  const auto& dictionary = _bar.DictionaryButton;
  if (!dictionary) return;
  // Input goes off before the shrink, so the button cannot be pressed during it, and
  // MakeDictionaryAppear has something to bring back.
  dictionary->SetInteractable(false);
  Engyn::Transform& transform = dictionary->GetTransform();
  if (instant) {
    transform.SetLocalScale(Engyn::Vector3::zero());
    return;
  }
  Engyn::tween::LocalScale(transform, 0.f, kDictionaryDisappearDuration);
}

void TopBarClips::PrepareGameplayState() {
  UiEffects::PlayAnimationBackwards(_settingsBis);
  UiEffects::PlayAnimationBackwards(_language);
  if (_bar.SettingsButtonBis) _bar.SettingsButtonBis->GetSceneObject().SetActive(false);
  // Kept for the next OnAppear, which plays these two clips forward once and clears the mark.
  _gameplayState = true;
}

void TopBarClips::OnAppear() {
  // The group is shared with TopBarView::SetInteractable, so whichever needs it first adds it and
  // the others find it.
  auto group = _bar.GetComponent<Engyn::CanvasGroup>();
  if (!group) group = _bar.GetSceneObject().AddComponent<Engyn::CanvasGroup>();
  // Set to 0 first so that the bar fades in from nothing even if it was visible before.
  group->SetAlpha(0.f);
  Engyn::tween::Fade(*group, 1.f, kAppearDuration);
  // The list holds pointers so that the references are not copied. The second settings button and
  // the language button are left out, as they play only after the gameplay state.
  for (const auto* clip :
       {&_dictionary, &_bonusWords, &_boardPoints, &_playerPoints, &_stars, &_butterfly, &_lives, &_settings})
    UiEffects::PlayAnimation(*clip);
  if (_gameplayState) {
    _gameplayState = false;
    UiEffects::PlayAnimation(_settingsBis);
    UiEffects::PlayAnimation(_language);
  }
}

void TopBarClips::OnDisappear() {
  auto group = _bar.GetComponent<Engyn::CanvasGroup>();
  if (!group) group = _bar.GetSceneObject().AddComponent<Engyn::CanvasGroup>();
  // No starting alpha is set, so the fade out begins from the one the group has.
  Engyn::tween::Fade(*group, 0.f, kAppearDuration);
  for (const auto* clip :
       {&_dictionary, &_bonusWords, &_boardPoints, &_playerPoints, &_stars, &_butterfly, &_lives, &_settings})
    UiEffects::PlayAnimationBackwards(*clip);
}

// What the buttons open.

void TopBarOpens::OnBonusWordsPressed() {
  auto stack = TopBarView::Stack();
  // A second press while the popup is on top does nothing, so popups of this kind do not pile up.
  if (!stack || stack->IsTop<BonusWordsPopupController>()) return;
  auto popup =
      UIStackControllerExtension::InstantiateAndPushView(*stack, BonusWordsPopupController::LoadTemplate());
  if (!popup) return;
  int32_t level = 0;
  int32_t variant = 0;
  const auto& player = _bar.Given().Player;
  // A saved level comes first: level 12 with index 2 gives Init(12, 2). Without one, a highest
  // uncompleted level of 15 gives Init(15, 0). Without a player both stay 0.
  if (player && player->SavedLevel()) {
    level = player->SavedLevel()->Level;
    variant = player->SavedLevel()->LevelModelIndex;
  } else if (player) {
    level = player->HighestLevelNotCompleted();
  }
  popup->Init(level, variant, _bar.BaseBoard);
  SoundPlayer::Play("btn_close");
  // Raised after Init, so listeners get a popup already set up for its level.
  _bar.OnBonusWordsPopupShown.Raise(*popup);
}

void TopBarOpens::SetOnBonusWordPopupShownAction(std::function<void(BonusWordsPopupController&)> action) {
  // A new event drops the earlier listeners, so at most one action is kept; an empty action just
  // clears.
  _bar.OnBonusWordsPopupShown = Engyn::Event<BonusWordsPopupController&>();
  if (action)
    _bar.OnBonusWordsPopupShown.Add(
        Engyn::Action<BonusWordsPopupController&>::Keyed("shown", std::move(action)));
}

void TopBarOpens::OnBuyButtonPressed() {
  // StoreSown is set before the sale flag refreshes, so the refresh runs with it already true.
  if (const auto& player = _bar.Given().Player) player->Store.StoreSown = true;
  if (_bar.Elements.SaleFlag) _bar.Elements.SaleFlag->Refresh();
  StorePopupController::Open(StorePopupController::ShopOpeningSource::TOP_BAR);
  SoundPlayer::Play("btn_close");
  SoundPlayer::Play("btn_shop");
}

void TopBarOpens::OnSettingPressed() {
  auto stack = TopBarView::Stack();
  if (!stack) return;
  UIStackControllerExtension::InstantiateAndPushView(*stack, SettingsPopupController::LoadTemplate());
  SoundPlayer::Play("btn_settings");
}

void TopBarOpens::OnLivesPressed() {
  auto stack = TopBarView::Stack();
  const auto& popupTemplate = _bar.Elements.LivesPopupTemplate;
  // Without a stack or a template the press does nothing, and no sound is played.
  if (!stack || !popupTemplate) return;
  UIStackControllerExtension::InstantiateAndPushView(*stack, popupTemplate);
  SoundPlayer::Play("btn_close");
}

void TopBarOpens::OnScorePressed() {
  auto stack = TopBarView::Stack();
  if (!stack) return;
  UIStackControllerExtension::InstantiateAndPushView(*stack, ScoreTutorialPopupController::LoadPrefab());
  SoundPlayer::Play("btn_main");
}

void TopBarOpens::OnMultiplayerTrophiesPressed() {
  auto stack = TopBarView::Stack();
  // The push needs both the stack and the template; the sound below plays either way.
  if (auto prefab = MultiplayerTutorialPopupController::LoadPrefab(); stack && prefab)
    UIStackControllerExtension::InstantiateAndPushView(*stack, prefab);
  SoundPlayer::Play("btn_main");
}

void TopBarOpens::OnEventPressed() {
  auto stack = TopBarView::Stack();
  if (auto prefab = TournamentTutorialPopupController::LoadPrefab(); stack && prefab)
    UIStackControllerExtension::InstantiateAndPushView<TournamentTutorialPopupController>(
        *stack, prefab, [](TournamentTutorialPopupController& popup) { popup.Init(); });
  SoundPlayer::Play("btn_main");
}

void TopBarOpens::OnLanguagesPressed() {
  auto stack = TopBarView::Stack();
  // Tested before the load, so no template is fetched when there is no stack to show it on.
  if (!stack) return;
  UIStackControllerExtension::InstantiateAndPushView(*stack,
                                                     Engyn::Resources::Load<CampaignLanguageChoiceController>(
                                                         CampaignLanguageChoiceController::TemplateName));
  SoundPlayer::Play("btn_main");
}

void TopBarOpens::OnCalendarStarsPressed() {
  // Played before the stack and template are looked up, so the press is heard even when nothing
  // opens.
  SoundPlayer::Play("btn_main");
  auto stack = TopBarView::Stack();
  Engyn::Ref<CalendarPopupTutorialController> prefab = CalendarPopupTutorialController::LoadPrefab();
  if (stack && prefab) UIStackControllerExtension::InstantiateAndPushView(*stack, prefab);
}
