/*
 * Sets up and runs the top bar of a screen: takes the services, shows elements by the screen's
 * flags, wires the buttons and leaves the rest to its three parts. Awake notes where the counters
 * belong, Init applies a screen's wishes and can run again, and Start, at the first frame, takes
 * the clips and begins following the wallet. The parts reach the services through the bar, so
 * these must be injected before Start subscribes. OnDestroy ends the subscriptions that call back
 * into the bar.
 */
#include "game/shell/ui/TopBarView.hpp"

#include <string>

#include <algorithm>
#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/Services.hpp"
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

// The parts receive the bar while it is still being made, so their constructors may only store the
// reference, not use it.
TopBarView::TopBarView() : Counters(*this), Clips(*this), Opens(*this) {}

// The scale grows in step with the canvas width up to kMaxRescueScale. A canvas as wide as
// DEFAULT_SCREEN_WIDTH gives kRescueScaleFactor itself, unless the cap is lower.
float TopBarView::RescueScale(float canvasWidth) {
  return std::min(kMaxRescueScale, canvasWidth * kRescueScaleFactor /
                                       static_cast<float>(Fernhaven::Utils::DEFAULT_SCREEN_WIDTH));
}

std::shared_ptr<Lanternfold::GUIControl::UIStackController> TopBarView::Stack() {
  // The stack holds the screen that holds this bar: it is looked up at each use, never kept.
  return RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>();
}

void TopBarView::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<TopBarView>& d) {
  using namespace Lanternfold::Dependency;
  // Describes one field of TopBarServices as an optional property, its type taken from the member
  // pointer. A service added to the struct is injected only once it has its own call below.
  auto given = [&d](auto TopBarServices::*member) {
    using V = std::remove_reference_t<decltype(std::declval<TopBarServices&>().*member)>;
    d.Property([member](TopBarView& bar) { return bar._services.*member; },
               [member](TopBarView& bar, V v) { bar._services.*member = std::move(v); },
               OptionalDependency());
  };
  given(&TopBarServices::Player);
  given(&TopBarServices::AppEvents);
  given(&TopBarServices::Localization);
  given(&TopBarServices::Game);
  given(&TopBarServices::Map);
}

void TopBarView::Awake() {
  // The small coin counter stays hidden until DisplaySmallCoinsContainer asks for it.
  if (Elements.SmallCoinsContainer.Container)
    Elements.SmallCoinsContainer.Container->GetSceneObject().SetActive(false);
  // Must happen before a counter is moved under another parent, since this is the place
  // RestoreParent takes it back to.
  for (auto& c : Elements.ResourceContainers) c.RememberParent();
}

bool TopBarView::Has(const void* element, const char* name) {
  if (element) return true;
  // One warning for the bar's whole life: a bar without a back button and a store button names
  // only the one asked for first, and later gaps pass silently.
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

void TopBarView::Bind(const Engyn::Ref<Engyn::Button>& button, Engyn::Action<> handler, const char* name) {
  if (!Has(button.Get(), name)) return;
  // Init can run again on the same bar; clearing first keeps one press from running the handler
  // twice. It also drops listeners added from elsewhere.
  button->OnClick().RemoveAllListeners();
  button->OnClick().AddListener(std::move(handler));
}

void TopBarView::Init(Engyn::Transform* parent, Engyn::Vector2 size, const ShowFlags& flags,
                      bool fromFernhaven) {
  using Type = QPResourcesUtils::ResourceType;
  GetSceneObject().SetActive(true);
  // Each set-up takes the root's services of now (a restart makes new ones).
  _services = {};
  // The services were emptied just before, so one the root no longer offers stays null instead of
  // lingering from the last set-up.
  Lanternfold::Dependency::Services::Inject(*this);
  // A hook that is still active is kept, so a second set-up does not refresh the sale flag twice
  // for each load.
  if (_services.AppEvents && !_gameLoaded.Active())
    _gameLoaded = Lanternfold::AppEvents::AppEventsHook(
        _services.AppEvents, &Lanternfold::AppEvents::IAppEvents::GameWasLoaded, 0, [this] {
          if (Elements.SaleFlag) Elements.SaleFlag->Refresh();
        });
  auto* rect = dynamic_cast<Engyn::RectTransform*>(&GetTransform());
  // Parented before the position, scale and size are set, so that these are the last word on its
  // placement under the new parent.
  if (parent) GetTransform().SetParent(parent, false);
  Engyn::Vector3 position = GetTransform().LocalPosition();
  // Centred on x and y, while the depth the template gave is kept.
  GetTransform().SetLocalPosition({0.f, 0.f, position.z});
  if (fromFernhaven) {
    const float scale = RescueScale(Fernhaven::Utils::GetCanvasWidth());
    GetTransform().SetLocalScale({scale, scale, 1.f});
    // The scale widens the bar again, so the width is divided by it: 1000 at a scale of 1.25
    // becomes 800, which shows as 1000. The height is not divided and grows with the scale.
    size.x /= scale;
  }
  if (rect) rect->SetSizeDelta(size);
  SetShown(BackButton, flags.Back, "back button");
  SetShown(SettingsButton, flags.Settings, "settings button");
  SetShown(SettingsButtonBis, flags.SettingsBis, "second settings button");
  SetShown(BonusWordsButton, flags.BonusWords, "bonus-words button");
  // The widget is switched directly, as it is not a button and SetShown takes only buttons.
  if (Has(Elements.ButterflyPointsContainer.Get(), "butterfly widget"))
    Elements.ButterflyPointsContainer->SetActive(flags.Butterfly);
  SetShown(DictionaryButton, flags.Dictionary, "dictionary button");
  // Never shown at start, whatever the screen asks.
  SetShown(Elements.LanguageButton, false, "language button");
  SetShown(Elements.StoreButton, flags.Store, "store button");
  SetCounterShown(Type::CURRENT_LEVEL_TRAVEL_POINTS, flags.BoardTravelPoints);
  SetCounterShown(Type::GOLD, flags.Gold);
  SetCounterShown(Type::TRAVEL_POINTS, flags.TravelPoints);
  SetCounterShown(Type::LIVE, flags.Lives);
  SetCounterShown(Type::MULTI_PLAYER_TROPHIES, flags.Trophies);
  Bind(Elements.MultiplayerTrophiesButton,
       Engyn::Action<>::Keyed(this, "TopBarView.OnMultiplayerTrophiesPressed",
                              [this] { Opens.OnMultiplayerTrophiesPressed(); }),
       "trophies button");
  SetCounterShown(Type::STAR, flags.Stars);
  Bind(Elements.CalendarStarsButton, Engyn::Action<>::Bind(this, &TopBarView::OnCalendarStarsPressed),
       "calendar-stars button");
  SetCounterShown(Type::CURRENT_LEVEL_TRAVEL_POINTS, flags.BoardTravelPoints);
  Bind(Elements.TravelPointsButton, Engyn::Action<>::Bind(this, &TopBarView::OnScorePressed),
       "travel-points button");
  // Each set-up makes the back button work again, even if it was disabled before.
  BackButtonEnabled = true;
}

void TopBarView::Start() {
  // Taken before StartWaits below, which hands the trophies' and the calendar's clips to its
  // coroutines.
  Clips.Take();
  if (Elements.LivesInfoButton) {
    Elements.LivesInfoButton->OnClick().RemoveAllListeners();
    Elements.LivesInfoButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &TopBarView::OnLivesPressed));
  }
  if (Elements.LanguageButton) {
    Elements.LanguageButton->OnClick().RemoveAllListeners();
    Elements.LanguageButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &TopBarView::OnLanguagesPressed));
  }
  // A bar no screen set up takes its services at its first frame.
  if (!_services.Player) Lanternfold::Dependency::Services::Inject(*this);
  Counters.Follow();
  // Follow only subscribes to later changes, so the present amounts are written once here.
  UpdateView();
  UpdateChapterName();
  Clips.StartWaits();
}

void TopBarView::OnDestroy() {
  // The wallet can outlive the bar, and its callback uses the bar's counters, so the subscription
  // has to end here.
  Counters.Stop();
  // Released before the service it was made from; its callback also reads the bar's elements.
  _gameLoaded.Reset();
  _services.AppEvents.reset();
}

void TopBarView::UpdateChapterName() {
  const auto& player = _services.Player;
  if (!Elements.ChapterNumTxt || !player || !_services.Map) return;
  // A level without a cell on the map leaves the chapter name as it was.
  if (auto cell = _services.Map->GetCellDataForLevel(player->HighestLevelInCurrentLanguageCampaign()))
    Elements.ChapterNumTxt->SetTextKey(cell->NameTid());
}

void TopBarView::OnCampaignLanguageChange() {
  const auto& player = _services.Player;
  if (Elements.LanguageId && player) {
    // Each step may be missing: without the game, its collection or the player's language, the
    // label keeps its text.
    auto languages = _services.Game ? _services.Game->LanguageModelCollection() : nullptr;
    if (auto language = languages ? languages->Get(player->CampaignLanguage()) : nullptr)
      Elements.LanguageId->SetText(
          Lanternfold::Locale::LocalizeTextKey(language->TidCode).Localize(_services.Localization));
  }
  // Run even when the label could not be written, since the highest level depends on the
  // campaign's language and the chapter may have changed with it.
  UpdateChapterName();
}

void TopBarView::ForeachMultiplayerScoreController(
    const std::function<void(MultiplayerScoreController&)>& action) const {
  // Calling an empty std::function throws, so it is turned away before the loop.
  if (!action) return;
  for (const auto& score : Elements.MultiplayerScoreControllers)
    if (score) action(*score);
}

void TopBarView::SetInteractable(bool interactable) {
  _interactable = interactable;
  // The same group carries the fades of TopBarClips; only its input settings are changed here, not
  // its alpha.
  auto group = GetComponent<Engyn::CanvasGroup>();
  if (!group) group = GetSceneObject().AddComponent<Engyn::CanvasGroup>();
  group->SetInteractable(interactable);
  group->SetBlocksRaycasts(interactable);
}

void TopBarView::UpdateLevel(int32_t level) {
  if (!Elements.LevelLabel) return;
  // A fresh key for each call, so it carries just this level's number and not those added for
  // earlier ones.
  auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(LevelKey);
  key->AddParamValue(level);
  Elements.LevelLabel->SetLocalizedTextKey(std::move(key));
}

void TopBarView::UpdateLevelRandom() {
  if (Elements.LevelLabel)
    Elements.LevelLabel->SetLocalizedTextKey(
        std::make_shared<Lanternfold::Locale::LocalizeTextKey>(LevelRandomKey));
}

void TopBarView::OnBackPressed() {
  // While disabled, a press is dropped before the stack is even looked up.
  if (!BackButtonEnabled) return;
  auto stack = Stack();
  // An empty stack gives no top, and then no screen to ask.
  auto top = stack ? stack->Top() : nullptr;
  Lanternfold::GUIControl::UIViewController* screen = top ? top->Controller.Get() : nullptr;
  // Without a stack, the bar's own screen.
  if (!stack) screen = GetComponentInParent<Lanternfold::GUIControl::UIViewController>().Get();
  // A screen that handles going back itself is told and nothing is popped here. The cast of a null
  // screen gives null, so it falls through to the test below.
  if (auto* target = dynamic_cast<ITopBarBackTarget*>(screen)) {
    target->OnTopBarBack();
    return;
  }
  // Nothing to pop: this includes a bar without a stack whose own screen does not handle going
  // back.
  if (!stack || !top) return;
  SoundPlayer::Play("btn_close");
  // Kept last, because the popped screen may be the one that holds this bar; do not touch the
  // bar's members after it.
  stack->PopImmediate();
}
