#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/base/Liveness.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/events/ui/EventPopup.hpp"
#include "game/events/ui/EventsRankingController.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class CounterComponent;
class GameModel;
class IEventsRankingLoader;
class PlayerEventTournamentModel;
class PlayerModel;
class TournamentEventModel;
namespace Lanternfold::Connectivity {
class ISessionWatcher;
}

// The events button's tournament work: its look from the player's record, the text under it,
// the player's position, and what a press opens. Made and owned by the button; the loads it
// starts stop with it, and a late answer writes nothing.
class TournamentEventButtonSetter {
 public:
  using LoaderFactory = std::function<std::shared_ptr<IEventsRankingLoader>()>;

  static constexpr const char* kEventNewTid = "event_new";
  static constexpr const char* kResultsTid = "event_results";
  static constexpr const char* kOfflineTid = "event_offline";
  static constexpr const char* kOfflinePopupTitle = "event_offline_popup_title";
  static constexpr const char* kOfflinePopupDescription = "event_offline_popup_description";
  static constexpr const char* kOfflinePopupButton = "event_offline_popup_button";
  static constexpr const char* kPositionFormat = "#{0}";

  // The button's widgets the setter writes.
  struct ButtonParts {
    Engyn::Ref<Engyn::Image> Background;
    Engyn::Ref<Engyn::Image> Ribbon;
    Engyn::Ref<CounterComponent> TimeLeftCounter;
    Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> TimerText;
    Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> RibbonText;
    Engyn::Ref<Engyn::TextLabel> PositionText;
  };
  // The templates a press may open.
  struct ClickTemplates {
    Engyn::Ref<EventPopup> EventPopupTemplate;
    Engyn::Ref<EventsRankingController> RankingTemplate;
    Engyn::Ref<EditProfilePopupController> EditProfileTemplate;
  };

  // Without a loader factory, each load makes the game's ranking loader.
  TournamentEventButtonSetter(Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> stack,
                              std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> sessionWatcher,
                              std::shared_ptr<GameModel> gameModel, LoaderFactory makeLoader = {});
  ~TournamentEventButtonSetter();
  TournamentEventButtonSetter(const TournamentEventButtonSetter&) = delete;
  TournamentEventButtonSetter& operator=(const TournamentEventButtonSetter&) = delete;

  // A finished tournament record still to settle, with the session watcher of the services root.
  static bool MustHandleOldSave(const PlayerModel& playerModel, const GameModel& gameModel,
                                std::shared_ptr<PlayerEventTournamentModel>& eventTournamentModel);

  // `model` is the running tournament, none for an unsettled finished one; the look is the record's.
  void SetButtonAssets(const std::shared_ptr<TournamentEventModel>& model,
                       const std::shared_ptr<PlayerEventTournamentModel>& playerEvent,
                       const ButtonParts& parts);
  void SetTimer(const std::shared_ptr<TournamentEventModel>& model,
                const std::shared_ptr<PlayerEventTournamentModel>& playerEvent, const ButtonParts& parts);
  void SetPosition(int32_t position, const Engyn::Ref<Engyn::TextLabel>& positionText);
  // A press of the events button; `hideButton` runs after a ranking press when given.
  void OnCLick(const ClickTemplates& templates, const std::shared_ptr<TournamentEventModel>& model,
               const std::shared_ptr<PlayerEventTournamentModel>& eventPlayerModel, PlayerModel& playerModel,
               const ButtonParts& parts, const std::function<void()>& hideButton);
  // Every load in flight forgotten.
  void Stop();

  const std::optional<int32_t>& ShownPosition() const { return _shownPosition; }
  bool Online() const;

 private:
  void SetupTimeCounter(const std::shared_ptr<TournamentEventModel>& model, const ButtonParts& parts);
  static void ShowTimerKey(const ButtonParts& parts, const char* key);
  void CheckAndPushEventRanking(const PlayerModel& playerModel,
                                const Engyn::Ref<EditProfilePopupController>& editor);
  void PushEventRanking();
  std::shared_ptr<IEventsRankingLoader> Load(std::shared_ptr<IEventsRankingLoader>& slot,
                                             std::function<void(int32_t position)> onPosition);

  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
  std::shared_ptr<GameModel> _gameModel;
  LoaderFactory _makeLoader;
  Engyn::Ref<EventsRankingController> _eventsRankingController;
  // One loader per purpose: a new load of the same purpose replaces the one before.
  std::shared_ptr<IEventsRankingLoader> _positionLoader;
  std::shared_ptr<IEventsRankingLoader> _resultsLoader;
  std::shared_ptr<IEventsRankingLoader> _rankingLoader;
  Engyn::Subscription _counterEnded;
  std::optional<int32_t> _shownPosition;
  Liveness _life;
};
