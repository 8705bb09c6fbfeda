#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Engyn {
class LegacyAnimation;
class Transform;
}  // namespace Engyn
namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::Locale {
class ILocalizationManager;
}
class BonusWordsPopupController;
class GameModel;
class MapModel;
class MultiplayerScoreController;
class PlayerModel;
class TopBarView;
struct ResourceContainer;

// The top bar's parts. Each is made with the bar, works on the bar that owns it and keeps its
// own state; the bar wires them (see TopBarView.hpp).

// The services the bar is given when a screen sets it up, or at its first frame (Services::Inject),
// all optional: a bar without the root shows its template as it is.
struct TopBarServices {
  std::shared_ptr<PlayerModel> Player;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> AppEvents;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> Localization;
  std::shared_ptr<GameModel> Game;
  std::shared_ptr<MapModel> Map;
};

// The resource counters, which follow the player's wallet; the level event's points in place of
// the board's, and the duel screens' small coin counter.
class TopBarCounters {
 public:
  explicit TopBarCounters(TopBarView& bar) : _bar(bar) {}
  TopBarCounters(const TopBarCounters&) = delete;
  TopBarCounters& operator=(const TopBarCounters&) = delete;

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
  const ResourceContainer& SmallCoinsContainer() const;
  // Writes the wallet's amounts into the counters: plain digits, after the ExtraKey's text.
  void UpdateView();
  void RefreshCounters() { UpdateView(); }
  // The counters follow the wallet from here on (the bar's first frame), until Stop.
  void Follow();
  void Stop() { _modified.Reset(); }

 private:
  // The icon and amount to `shown` (1 or 0); the background to its template's own alpha or 0.
  void FadeContainer(const ResourceContainer& container, bool shown);

  TopBarView& _bar;
  int _showEventCount = 0;
  Engyn::Subscription _modified;
  // The backgrounds' alpha as the template set it, taken before their first fade.
  std::map<QPResourcesUtils::ResourceType, float> _backgroundAlpha;
};

// The elements' clips: the bar's fade in and out, the board's gameplay state, the dictionary
// button's shrink and growth, and the actions run once a button's appearance has played.
class TopBarClips {
 public:
  static constexpr float kDictionaryDisappearDuration = 0.3f;
  // The bar fades in, and out (its input off while out); the elements' default clips play forward
  // from their start, or backwards from their end.
  static constexpr float kAppearDuration = 0.2f;

  explicit TopBarClips(TopBarView& bar) : _bar(bar) {}
  TopBarClips(const TopBarClips&) = delete;
  TopBarClips& operator=(const TopBarClips&) = delete;

  // The elements' clip players, taken on the bar's first frame.
  void Take();
  // The waits for the trophies' and the calendar's appearance.
  void StartWaits();
  void OnAppear();
  void OnDisappear();
  // The board's bar: the second settings button's and the language button's clips backwards.
  void PrepareGameplayState();
  bool GameplayState() const { return _gameplayState; }
  // The dictionary button back (grown over the same time as it shrinks, and pressable again):
  // the board calls it once a word is found, so the button leads to the definitions.
  void MakeDictionaryAppear();
  void MakeDictionaryDisappear(bool instant = false);
  // The trophies button swells and settles.
  void BumpMultiplayerContainer();
  void SetOnTrophiesAnimationFinishedAction(std::function<void()> action);
  void SetOnCalendarAnimationFinishAction(std::function<void()> action);
  void CalendarButtonAnimationFinished();

 private:
  // Calls the action once the clip has stopped playing (at once when it is not playing).
  static Engyn::Routine AfterClip(Engyn::Ref<Engyn::LegacyAnimation> clip, std::function<void()> action);

  TopBarView& _bar;
  Engyn::Ref<Engyn::LegacyAnimation> _dictionary, _bonusWords, _butterfly, _settings, _settingsBis, _language,
      _trophies, _calendar, _boardPoints, _stars, _playerPoints, _lives;
  std::function<void()> _onTrophiesButtonAnimationFinished;
  bool _gameplayState = false;
};

// What the bar's buttons open: the settings, the lives, the score, the languages, the duel's and
// the level event's tutorials, the calendar's, the store and the bonus words.
class TopBarOpens {
 public:
  static constexpr const char* MultiplayerTutorialTemplate = "Tutorials/PopupTutorialMultiplayerVariant";
  static constexpr const char* TournamentTutorialTemplate = "Tutorials/PopupTutorialTournamentVariant";

  explicit TopBarOpens(TopBarView& bar) : _bar(bar) {}
  TopBarOpens(const TopBarOpens&) = delete;
  TopBarOpens& operator=(const TopBarOpens&) = delete;

  void OnSettingPressed();
  void OnLivesPressed();
  void OnScorePressed();
  void OnLanguagesPressed();
  void OnMultiplayerTrophiesPressed();
  void OnEventPressed();
  void OnCalendarStarsPressed();
  // The buy action: pushes the store popup, opened from the top bar.
  void OnBuyButtonPressed();
  // The popup pushed, unless it is on top already, for the saved level (or the highest level not
  // completed, variant 0); the bar's shown event raised with it.
  void OnBonusWordsPressed();
  void SetOnBonusWordPopupShownAction(std::function<void(BonusWordsPopupController&)> action);

 private:
  TopBarView& _bar;
};
