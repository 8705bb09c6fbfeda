#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/board/ui/IBoardTopBar.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/multiplayer/ui/MultiplayerScoreController.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/ResourceContainer.hpp"
#include "game/shell/ui/SaleFlagWidget.hpp"
#include "game/shell/ui/TopBarParts.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Engyn {
class Button;
}
class BaseBoardController;
class BonusWordsPopupController;
namespace Engyn {
class SceneObject;
}  // namespace Engyn
class PlayerModel;
class SaleFlagWidget;
namespace Lanternfold::GUIControl {
class UIStackController;
class UIViewController;
}  // namespace Lanternfold::GUIControl
namespace Lanternfold::AppEvents {
class IAppEvents;
}

// The view of a screen's top bar: its resource counters (gold, travel points), which follow the
// player's wallet, its buttons and what they open, and its clips.
//
// Its behaviour is in parts it owns, each with its own state and held by value under its name
// (TopBarParts.hpp):
//   Counters  the resource counters, the level event's points and the small coin counter
//   Clips     the fades, the gameplay state, the dictionary button and the appearance waits
//   Opens     what the buttons open
// The template's button methods, and what the board asks of its bar, stay on the bar and forward
// to their part.
class TopBarView : public Engyn::Behaviour, public IBoardTopBar {
  ENGYN_TYPE(TopBarView, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_resourceContainers", Elements.ResourceContainers);
    v("BonusWordsButton", BonusWordsButton);
    v("BackButton", BackButton);
    v("DictionaryButton", DictionaryButton);
    v("ButterflyPointsContainer", Elements.ButterflyPointsContainer);
    v("_levelLabel", Elements.LevelLabel);
    v("SettingsButton", SettingsButton);
    v("SettingsButtonBis", SettingsButtonBis);
    v("EventTimer", EventTimer);
    v("EventTimerBackground", Elements.EventTimerBackground);
    v("LanguageButton", Elements.LanguageButton);
    v("StoreButton", Elements.StoreButton);
    v("BonusWordsCircle", Elements.BonusWordsCircle);
    v("_travelPointsButton", Elements.TravelPointsButton);
    v("_eventsPointsButton", Elements.EventsPointsButton);
    v("_livesInfoButton", Elements.LivesInfoButton);
    v("_multiplayerTrophiesButton", Elements.MultiplayerTrophiesButton);
    v("_calendarStarsButton", Elements.CalendarStarsButton);
    v("_languageId", Elements.LanguageId);
    v("_chapterNumTxt", Elements.ChapterNumTxt);
    v("SaleFlag", Elements.SaleFlag);
    v("_smallCoinsContainer", Elements.SmallCoinsContainer);
    v("_livesPopupTemplate", Elements.LivesPopupTemplate);
    v("_eventFadeDuration", Elements.EventFadeDuration);
    v("_multiplayerScoreControllers", Elements.MultiplayerScoreControllers);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnBackPressed", &TopBarView::OnBackPressed);
    m("OnBonusWordsPressed", &TopBarView::OnBonusWordsPressed);
    m("OnBuyButtonPressed", &TopBarView::OnBuyButtonPressed);
    m("OnCalendarStarsPressed", &TopBarView::OnCalendarStarsPressed);
    m("OnSettingPressed", &TopBarView::OnSettingPressed);
    m("OnBonusWordPressed", &TopBarView::OnBonusWordsPressed);
    m("OnLivesPressed", &TopBarView::OnLivesPressed);
    m("OnScorePressed", &TopBarView::OnScorePressed);
    m("OnLanguagesPressed", &TopBarView::OnLanguagesPressed);
  }

  TopBarView();

  // What a screen's bar shows, in the order of Init's arguments.
  struct ShowFlags {
    bool Back = true;
    bool Settings = true;
    bool SettingsBis = false;
    bool BonusWords = true;
    bool Butterfly = true;
    bool Dictionary = true;
    bool TravelPoints = true;
    bool BoardTravelPoints = true;
    bool Gold = true;
    bool Stars = false;
    bool Lives = false;
    bool Trophies = false;
    bool Languages = false;
    bool Store = true;
  };
  // Rescue screens scale the bar by min(kMaxRescueScale, canvas width x kRescueScaleFactor / 1125).
  static constexpr float kMaxRescueScale = 2.45f;
  static constexpr float kRescueScaleFactor = 1.94f;
  static float RescueScale(float canvasWidth);
  // Sets the bar up under `parent`, `size` big, showing what `flags` say (the language button is
  // always hidden). An element or counter the bar lacks is skipped with one warning per bar.
  void Init(Engyn::Transform* parent, Engyn::Vector2 size, const ShowFlags& flags, bool fromFernhaven);

  static constexpr const char* LevelKey = "campaign_language_level";
  static constexpr const char* LevelRandomKey = "campaign_language_level_random";
  // The level label: "campaign_language_level" with the level number, or the random level's
  // "campaign_language_level_random". Nothing when the bar has no label.
  void UpdateLevel(int32_t level);
  void UpdateLevelRandom();
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& LevelLabel() const { return Elements.LevelLabel; }
  // The name of the map's place the player is at.
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& ChapterNameLabel() const {
    return Elements.ChapterNumTxt;
  }
  void SetLevelLabel(Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> label) {
    Elements.LevelLabel = std::move(label);
  }
  // The campaign language's name and the chapter name again.
  void OnCampaignLanguageChange();
  // The chapter of the player's highest level in the campaign's language.
  void UpdateChapterName();

  // The counters' (see TopBarCounters).
  const ResourceContainer* GetResourceContainer(QPResourcesUtils::ResourceType type) const {
    return Counters.GetResourceContainer(type);
  }
  void RestoreAllContainersParent() { Counters.RestoreAllContainersParent(); }
  void UpdateView() { Counters.UpdateView(); }
  // The action on each of the bar's duel score widgets, in order.
  void ForeachMultiplayerScoreController(
      const std::function<void(MultiplayerScoreController&)>& action) const;
  // Enables or disables the bar's input.
  void SetInteractable(bool interactable);
  bool Interactable() const { return _interactable; }
  // The clips' (see TopBarClips).
  void MakeDictionaryAppear() { Clips.MakeDictionaryAppear(); }
  void MakeDictionaryDisappear(bool instant = false) { Clips.MakeDictionaryDisappear(instant); }
  void OnAppear() { Clips.OnAppear(); }
  void OnDisappear() { Clips.OnDisappear(); }
  void PrepareGameplayState() { Clips.PrepareGameplayState(); }
  // Run when the bar's calendar-stars animation (its appearance) has finished; none by default.
  std::function<void()> onCalendarButtonAnimationFinished;

  // The back button (and the back key), by the screen on top of the stack: a board leaves its
  // level (asking first when a life would be lost), the calendar and the map go back their own
  // way, anything else is popped.
  void OnBackPressed();
  // The template's buttons (see TopBarOpens).
  void OnSettingPressed() { Opens.OnSettingPressed(); }
  void OnLivesPressed() { Opens.OnLivesPressed(); }
  void OnScorePressed() { Opens.OnScorePressed(); }
  void OnLanguagesPressed() { Opens.OnLanguagesPressed(); }
  void OnCalendarStarsPressed() { Opens.OnCalendarStarsPressed(); }
  void OnBuyButtonPressed() { Opens.OnBuyButtonPressed(); }
  void OnBonusWordsPressed() { Opens.OnBonusWordsPressed(); }
  const Engyn::Ref<Engyn::SceneObject>& ButterflyPointsContainer() const {
    return Elements.ButterflyPointsContainer;
  }

  Engyn::Ref<Engyn::Button> BackButton;
  Engyn::Ref<Engyn::Button> SettingsButton;
  // The settings button of an event's map, in the main one's stead.
  Engyn::Ref<Engyn::Button> SettingsButtonBis;
  // The countdown to an event's end on its map; none when the bar has none.
  Engyn::Ref<CounterComponent> EventTimer;
  Engyn::Ref<Engyn::Button> DictionaryButton;
  // The back button reacts.
  bool BackButtonEnabled = true;
  // The board the bar belongs to, while one is in play; the board screen sets it.
  BaseBoardController* BaseBoard = nullptr;
  // Shown on the boards that collect bonus words; none when the bar has none.
  Engyn::Ref<Engyn::Button> BonusWordsButton;
  // Raised with the bonus-words popup the button pushed.
  Engyn::Event<BonusWordsPopupController&> OnBonusWordsPopupShown;
  // The board's view of the bar (IBoardTopBar).
  const Engyn::Ref<Engyn::Button>& GetBackButton() const override { return BackButton; }
  const Engyn::Ref<Engyn::Button>& GetDictionaryButton() const override { return DictionaryButton; }
  const Engyn::Ref<Engyn::Button>& GetBonusWordsButton() const override { return BonusWordsButton; }
  void SetBackButtonEnabled(bool enabled) override { BackButtonEnabled = enabled; }
  void SetBoard(BaseBoardController* board) override { BaseBoard = board; }

  // The template's other parts, read by the bar's parts (the template names each by its own
  // field name).
  struct TemplateParts {
    std::vector<ResourceContainer> ResourceContainers;
    ResourceContainer SmallCoinsContainer;
    float EventFadeDuration = 0.5f;
    Engyn::Ref<Engyn::Button> TravelPointsButton;
    Engyn::Ref<Engyn::Button> EventsPointsButton;
    Engyn::Ref<Engyn::Button> LivesInfoButton;
    Engyn::Ref<Engyn::Button> MultiplayerTrophiesButton;
    Engyn::Ref<Engyn::Button> CalendarStarsButton;
    Engyn::Ref<Engyn::TextLabel> LanguageId;
    Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> ChapterNumTxt;
    Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> LevelLabel;
    Engyn::Ref<Engyn::SceneObject> ButterflyPointsContainer;
    Engyn::Ref<Lanternfold::GUIControl::UIViewController> LivesPopupTemplate;
    std::vector<Engyn::Ref<MultiplayerScoreController>> MultiplayerScoreControllers;
    Engyn::Ref<Engyn::Button> LanguageButton;
    Engyn::Ref<Engyn::Image> BonusWordsCircle;
    Engyn::Ref<Engyn::Button> StoreButton;
    Engyn::Ref<SaleFlagWidget> SaleFlag;
    Engyn::Ref<Engyn::Image> EventTimerBackground;
  } Elements;

  // The bar's parts (see above).
  TopBarCounters Counters;
  TopBarClips Clips;
  TopBarOpens Opens;

  // The services given when set up, which the parts read.
  const TopBarServices& Given() const { return _services; }
  // The stack, which holds the screen that holds this bar: looked up at each use, never kept.
  static std::shared_ptr<Lanternfold::GUIControl::UIStackController> Stack();
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<TopBarView>& d);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // One warning per bar for an element the template lacks.
  bool Has(const void* element, const char* name);
  void SetShown(const Engyn::Ref<Engyn::Button>& button, bool shown, const char* name);
  void SetCounterShown(QPResourcesUtils::ResourceType type, bool shown);
  void Bind(const Engyn::Ref<Engyn::Button>& button, Engyn::Action<> handler, const char* name);

  bool _warned = false;
  bool _interactable = true;
  TopBarServices _services;
  // Removed with the bar: a destroyed bar must not hear a later game load.
  Lanternfold::AppEvents::AppEventsHook _gameLoaded;
};
