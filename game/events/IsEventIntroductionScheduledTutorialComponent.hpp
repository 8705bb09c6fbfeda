#pragma once
#include <memory>

#include "framework/base/Liveness.hpp"
#include "game/tutorials/ITutorialComponent.hpp"
#include "platform/engyn/core/Action.hpp"

class EventModel;
class EventsModel;
class PlayerEventsModel;
class TournamentEventModel;

// The tutorial condition that introduces a new tournament: it waits, through added and requested
// events, until a tournament the player has not opened asks for its introduction.
class IsEventIntroductionScheduledTutorialComponent : public ITutorialComponent {
 public:
  IsEventIntroductionScheduledTutorialComponent(std::shared_ptr<EventsModel> events,
                                                std::shared_ptr<PlayerEventsModel> records);
  ~IsEventIntroductionScheduledTutorialComponent() override;

  void Start() override;
  bool Completed() const override { return _completed; }
  void SetCompleted(bool completed) override { _completed = completed; }
  void Reset() override;

 private:
  void OnEventChanged();
  void Follow(const std::shared_ptr<EventModel>& event);
  void OnTryTriggerTutorial(TournamentEventModel& tournament);
  bool NeedsIntroduction(const TournamentEventModel& tournament) const;
  void UnsubscribeAll();

  std::shared_ptr<EventsModel> _events;
  std::shared_ptr<PlayerEventsModel> _records;
  Engyn::Subscription _eventAdded;
  Engyn::Subscription _eventRequested;
  Engyn::Subscription _tutorialRequest;
  bool _completed = false;
  Liveness _life;
};
