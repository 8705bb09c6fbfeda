#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/board/ui/IBoardTopBar.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/multiplayer/ui/MultiplayerScoreController.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/ResourceContainer.hpp"
#include "game/shell/ui/SaleFlagWidget.hpp"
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
class UIViewController;
}
namespace Lanternfold::AppEvents {
class IAppEvents;
}

// The view of a screen's top bar: its resource counters (gold, travel points), which follow the
// player's wallet.
class TopBarView : public Engyn::Behaviour, public IBoardTopBar {
  ENGYN_TYPE(TopBarView, (Engyn::Behaviour))
 public:
  static constexpr float kDictionaryDisappearDuration = 0.3f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_resourceContainers", _resourceContainers);
    v("BonusWordsButton", BonusWordsButton);
    v("BackButton", BackButton);
    v("DictionaryButton", DictionaryButton);
    v("ButterflyPointsContainer", _butterflyPointsContainer);
    v("_levelLabel", _levelLabel);
    v("SettingsButton", SettingsButton);
    v("SettingsButtonBis", SettingsButtonBis);
    v("EventTimer", EventTimer);
    v("EventTimerBackground", EventTimerBackground);
    v("LanguageButton", LanguageButton);
    v("StoreButton", StoreButton);
    v("BonusWordsCircle", BonusWordsCircle);
    v("_travelPointsButton", _travelPointsButton);
    v("_eventsPointsButton", _eventsPointsButton);
    v("_livesInfoButton", _livesInfoButton);
    v("_multiplayerTrophiesButton", _multiplayerTrophiesButton);
    v("_calendarStarsButton", _calendarStarsButton);
    v("_languageId", _languageId);
    v("_chapterNumTxt", _chapterNumTxt);
    v("SaleFlag", SaleFlag);
    v("_smallCoinsContainer", _smallCoinsContainer);
    v("_livesPopupTemplate", _livesPopupTemplate);
    v("_eventFadeDuration", _eventFadeDuration);
    v("_multiplayerScoreControllers", _multiplayerScoreControllers);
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
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& LevelLabel() const { return _levelLabel; }
  // The name of the map's place the player is at.
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& ChapterNameLabel() const {
    return _chapterNumTxt;
  }
  void SetLevelLabel(Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> label) {
    _levelLabel = std::move(label);
  }

  // The counter of a resource type; none when the bar shows none for it.
  const ResourceContainer* GetResourceContainer(QPResourcesUtils::ResourceType type) const;
  // Every counter back under the bar where it was.
  void RestoreAllContainersParent();
  // That counter under `parent` (its local placement kept), and back; nothing without it.
  void SwapParentForContainer(Engyn::Transform* parent, QPResourcesUtils::ResourceType type);
  void RestoreContainerParent(QPResourcesUtils::ResourceType type);
  // The counted switch to the level event's points: the first show switches, the last hide
  // switches back. A hide without a show leaves the count at -1.
  void ShowEventContainer();
  void HideEventContainer();
  void ResetEventContainer();
  int ShowEventCount() const { return _showEventCount; }
  // The duel screens' small coin counter, in place of the store button and the gold counter.
  void DisplaySmallCoinsContainer();
  const ResourceContainer& SmallCoinsContainer() const { return _smallCoinsContainer; }
  // The trophies button swells and settles.
  void BumpMultiplayerContainer();
  // The action on each of the bar's duel score widgets, in order.
  void ForeachMultiplayerScoreController(
      const std::function<void(MultiplayerScoreController&)>& action) const;
  void SetOnBonusWordPopupShownAction(std::function<void(BonusWordsPopupController&)> action);
  void SetOnTrophiesAnimationFinishedAction(std::function<void()> action);
  void SetOnCalendarAnimationFinishAction(std::function<void()> action);
  // The campaign language's name and the chapter name again.
  void OnCampaignLanguageChange();
  // The chapter of the player's highest level in the campaign's language.
  void UpdateChapterName();
  // Enables or disables the bar's input.
  void SetInteractable(bool interactable);
  bool Interactable() const { return _interactable; }
  // Writes the wallet's amounts into the counters: plain digits, after the ExtraKey's text.
  void UpdateView();
  void RefreshCounters() { UpdateView(); }
  // The dictionary button back (grown over the same time as it shrinks, and pressable again):
  // the board calls it once a word is found, so the button leads to the definitions.
  void MakeDictionaryAppear();
  void MakeDictionaryDisappear(bool instant = false);

  // The back button (and the back key), by the screen on top of the stack: a board leaves its
  // level (asking first when a life would be lost), the calendar and the map go back their own
  // way, anything else is popped.
  void OnBackPressed();
  // Pushes the settings popup.
  void OnSettingPressed();
  // Pushes the bar's lives popup.
  void OnLivesPressed();
  // Pushes the score tutorial popup.
  void OnScorePressed();
  // Pushes the campaign-language popup.
  void OnLanguagesPressed();
  // Push the duel and the level-event tutorial popups, when shipped.
  static constexpr const char* MultiplayerTutorialTemplate = "Tutorials/PopupTutorialMultiplayerVariant";
  static constexpr const char* TournamentTutorialTemplate = "Tutorials/PopupTutorialTournamentVariant";
  void OnMultiplayerTrophiesPressed();
  void OnEventPressed();
  // The calendar's stars: the calendar's tutorial popup pushed.
  void OnCalendarStarsPressed();
  // Run when the bar's calendar-stars animation (its appearance) has finished; none by default.
  std::function<void()> onCalendarButtonAnimationFinished;
  void CalendarButtonAnimationFinished();
  // The buy action: pushes the store popup, opened from the top bar.
  void OnBuyButtonPressed();
  // The bar fades in, and out (its input off while out); the elements' default clips play forward
  // from their start, or backwards from their end.
  static constexpr float kAppearDuration = 0.2f;
  void OnAppear();
  void OnDisappear();
  // The board's bar: the second settings button's and the language button's clips backwards.
  void PrepareGameplayState();
  bool GameplayState() const { return _gameplayState; }
  const Engyn::Ref<Engyn::SceneObject>& ButterflyPointsContainer() const { return _butterflyPointsContainer; }

  Engyn::Ref<Engyn::Button> BackButton;
  Engyn::Ref<Engyn::Button> SettingsButton;
  // The settings button of an event's map, in the main one's stead.
  Engyn::Ref<Engyn::Button> SettingsButtonBis;
  // The countdown to an event's end on its map, and the picture behind it; none when the bar has none.
  Engyn::Ref<CounterComponent> EventTimer;
  Engyn::Ref<Engyn::Image> EventTimerBackground;
  Engyn::Ref<Engyn::Button> DictionaryButton;
  Engyn::Ref<Engyn::Button> LanguageButton;
  Engyn::Ref<Engyn::Button> StoreButton;
  Engyn::Ref<Engyn::Image> BonusWordsCircle;
  Engyn::Ref<SaleFlagWidget> SaleFlag;
  const Engyn::Ref<Engyn::Button>& TravelPointsButton() const { return _travelPointsButton; }
  const Engyn::Ref<Engyn::Button>& EventsPointsButton() const { return _eventsPointsButton; }
  const Engyn::Ref<Engyn::Button>& LivesInfoButton() const { return _livesInfoButton; }
  const Engyn::Ref<Engyn::Button>& MultiplayerTrophiesButton() const { return _multiplayerTrophiesButton; }
  const Engyn::Ref<Engyn::Button>& CalendarStarsButton() const { return _calendarStarsButton; }
  // The back button reacts.
  bool BackButtonEnabled = true;
  // The board the bar belongs to, while one is in play; the board screen sets it.
  BaseBoardController* BaseBoard = nullptr;
  // Shown on the boards that collect bonus words; none when the bar has none.
  Engyn::Ref<Engyn::Button> BonusWordsButton;
  // The bonus-words button: the popup pushed, unless it is on top already, for the saved level
  // (or the highest level not completed, variant 0); the shown event raised with it.
  void OnBonusWordsPressed();
  Engyn::Event<BonusWordsPopupController&> OnBonusWordsPopupShown;
  // The board's view of the bar (IBoardTopBar).
  const Engyn::Ref<Engyn::Button>& GetBackButton() const override { return BackButton; }
  const Engyn::Ref<Engyn::Button>& GetDictionaryButton() const override { return DictionaryButton; }
  const Engyn::Ref<Engyn::Button>& GetBonusWordsButton() const override { return BonusWordsButton; }
  void SetBackButtonEnabled(bool enabled) override { BackButtonEnabled = enabled; }
  void SetBoard(BaseBoardController* board) override { BaseBoard = board; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // One warning per bar for an element the template lacks.
  bool Has(const void* element, const char* name);
  void SetShown(const Engyn::Ref<Engyn::Button>& button, bool shown, const char* name);
  void SetCounterShown(QPResourcesUtils::ResourceType type, bool shown);
  void Bind(const Engyn::Ref<Engyn::Button>& button, void (TopBarView::*handler)(), const char* name);
  void OnGameWasLoaded();

  std::vector<ResourceContainer> _resourceContainers;
  Engyn::Ref<Engyn::Button> _travelPointsButton;
  Engyn::Ref<Engyn::Button> _eventsPointsButton;
  Engyn::Ref<Engyn::Button> _livesInfoButton;
  Engyn::Ref<Engyn::Button> _multiplayerTrophiesButton;
  Engyn::Ref<Engyn::Button> _calendarStarsButton;
  Engyn::Ref<Engyn::TextLabel> _languageId;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _chapterNumTxt;
  ResourceContainer _smallCoinsContainer;
  Engyn::Ref<Lanternfold::GUIControl::UIViewController> _livesPopupTemplate;
  float _eventFadeDuration = 0.5f;
  int _showEventCount = 0;
  std::function<void()> _onTrophiesButtonAnimationFinished;
  // The elements' clip players, taken on the bar's first frame.
  struct Clips {
    Engyn::Ref<Engyn::LegacyAnimation> Dictionary, BonusWords, Butterfly, Settings, SettingsBis, Language,
        Trophies, Calendar, BoardPoints, Stars, PlayerPoints, Lives;
  };
  void TakeClips();
  // Calls the action once the clip has stopped playing (at once when it is not playing).
  Engyn::Routine AfterClip(Engyn::Ref<Engyn::LegacyAnimation> clip, std::function<void()> action);
  Clips _clips;
  std::vector<Engyn::Ref<MultiplayerScoreController>> _multiplayerScoreControllers;
  bool _warned = false;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  Engyn::Action<> _gameLoaded;
  Engyn::Subscription _languageChanged;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _levelLabel;
  Engyn::Ref<Engyn::SceneObject> _butterflyPointsContainer;
  bool _gameplayState = false;
  std::shared_ptr<PlayerModel> _player;
  Engyn::Subscription _modified;
  bool _interactable = true;
};
