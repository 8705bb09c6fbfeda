#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/base/Liveness.hpp"
#include "game/modes/ui/StandardStartLevelPopupHandler.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

class BoardSceneController;
class EventModel;
class EventsModel;
class GameModel;
class PlayerModel;
class TopBarView;
class TournamentEventModel;
class WordData;
class WordPreview;

// The start of a level played while a tournament is current or next. A level that joins the
// running tournament earns a point for every word found, on the board or as a bonus word, when the
// point's particle reaches the top bar's counter; a won level adds them to the score.
class TournamentStartLevelPopupHandler : public StandardStartLevelPopupHandler {
 public:
  static constexpr const char* kEventFinishedInLevelTid = "event_finished_in_level";

  TournamentStartLevelPopupHandler(std::shared_ptr<OfferPopupUIHandler> offerPopupUIHandler,
                                   std::shared_ptr<TournamentEventModel> eventModel,
                                   std::shared_ptr<PlayerModel> playerModel,
                                   std::shared_ptr<GameModel> gameModel);
  ~TournamentStartLevelPopupHandler() override;

  void OnLevelStart(BoardSceneController& boardSceneController) override;
  // Whether the level joined the tournament.
  bool TryLaunchEvent(BoardSceneController& boardSceneController, const EventsModel& eventsModel,
                      const Engyn::Ref<WordPreview>& preview);
  // Drops the word and combo subscriptions; the level-success ones stay.
  void UnregisterEvents();

  // A won level's points added to the score: (points, new score, tournament id).
  Engyn::Event<int64_t, int64_t, const std::string&>& OnPointsGiven() { return _onPointsGiven; }
  Engyn::Event<>& OnTournamentFinished() { return _onTournamentFinished; }
  const Liveness& Life() const { return _life; }

 private:
  void OnWordFoundSignal(const WordData& wordData);
  void AddParticle();
  void OnStartComboAnimation();
  void OnEndComboAnimation();
  void OnLevelSuccessBeforeAnimations();
  void OnLevelSuccess();
  Engyn::Routine StartEndEventCoroutine(std::shared_ptr<EventModel> runningEvent);
  void ShowEventFinishedPopup();
  TopBarView* TopBar() const;
  Engyn::Ref<WordPreview> Preview() const;

  std::shared_ptr<TournamentEventModel> _eventModel;
  std::shared_ptr<PlayerModel> _playerModel;
  Engyn::WeakRef<BoardSceneController> _boardSceneController;
  Engyn::Routine _endEventCoroutine;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<TournamentEventModel> _tournamentEventModel;
  std::string _tournamentId;
  Engyn::Subscription _wordFound, _bonusWord, _comboStart, _comboEnd, _levelSuccessBefore, _victoryEnded;
  Engyn::Event<int64_t, int64_t, const std::string&> _onPointsGiven;
  Engyn::Event<> _onTournamentFinished;
  Liveness _life;  // last: ends the routines' guards first
};
