#pragma once
#include <memory>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/map/ui/WeekDayController.hpp"
#include "game/modes/daily/ui/CalendarDayController.hpp"
#include "game/modes/daily/ui/CalendarDayState.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

class DailyPuzzleCollection;
class DailyPuzzleModel;
class GameModel;
class PlayerModel;

// The calendar's month: a row of weekday names over a grid of seven columns (Sunday first) and
// six rows of day cells, laid out once in the calendar's area and refilled at every display.
// Today comes up selected; the grid keeps the selected day and tells when the player picks another.
class CalendarViewFiller : public Engyn::Behaviour {
  ENGYN_TYPE(CalendarViewFiller, (Engyn::Behaviour))
 public:
  // The services it is given where it starts (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<CalendarViewFiller>& d);
  static constexpr int kColumns = 7;
  static constexpr int kRows = 6;
  static constexpr float kHorizontalGapShare = 0.05f;
  static constexpr float kVerticalGapShare = 0.07f;
  static constexpr float kDayDrop = 30.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_calendarArea", _calendarArea);
    v("_dayTemplate", _dayTemplate);
    v("_weekDayHeaderArea", _weekDayHeaderArea);
    v("_weekDayTemplate", _weekDayTemplate);
  }

  void DisplayMonth(int month, int year);
  // None when no day is selected or the selected day has no puzzle.
  std::shared_ptr<DailyPuzzleModel> SelectedPuzzle() const;

  // The steps of a display, in order.
  void Init();
  void Clear();
  void ResizeTemplates(float columnWidth, float rowHeight);
  void SpawnWeekDays(Engyn::Vector2 initialPosition, float horizontalStep);
  Engyn::Ref<WeekDayController> SpawnWeekDay(int weekDay, Engyn::Vector2 position);
  void SpawnDays(int month, int year, Engyn::Vector2 initialPosition, float horizontalStep,
                 float verticalStep);
  Engyn::Ref<CalendarDayController> SpawnDay(int day, int stars, bool played, CalendarDayState state,
                                             Engyn::Vector2 position,
                                             std::shared_ptr<DailyPuzzleModel> puzzle);
  CalendarDayState GetDaySpawnState(const Lanternfold::Utils::DateTime& date,
                                    const Lanternfold::Utils::DateTime& today,
                                    const std::shared_ptr<DailyPuzzleModel>& puzzle) const;
  void OnDaySelected(CalendarDayController& calendarDayController);
  void ActivateHierarchy();

  Engyn::Event<CalendarDayController&> OnNewDaySelected;

  const std::vector<Engyn::Ref<Engyn::SceneObject>>& SpawnedObjects() const { return _spawnedObjects; }
  const std::vector<Engyn::Ref<Engyn::SceneObject>>& WeekDayObjects() const { return _weekDayObjects; }
  const std::vector<Engyn::Ref<Engyn::TextLabel>>& WeekDayLabels() const { return _weekDayLabels; }
  const std::vector<Engyn::Ref<Engyn::TextLabel>>& DayLabels() const { return _dayLabels; }
  const Engyn::Ref<CalendarDayController>& CurrentlySelectedDay() const { return _currentlySelectedDay; }
  Engyn::Vector2 InitialDaySpawnPosition() const { return _initialDaySpawnPosition; }
  Engyn::Vector2 InitialWeekDaySpawnPosition() const { return _initialWeekDaySpawnPosition; }
  float SpawnStepHorizontal() const { return _spawnStepHorizontal; }
  float SpawnStepVertical() const { return _spawnStepVertical; }
  bool Initialized() const { return _initialized; }
  const Engyn::Ref<CalendarDayController>& DayTemplate() const { return _dayTemplate; }
  const Engyn::Ref<WeekDayController>& WeekDayTemplate() const { return _weekDayTemplate; }

 protected:
  void OnDestroy() override;

 private:
  // Under the calendar area, set up, at scale 1, inset from the area's left and top edges.
  void Place(Engyn::Transform& transform, Engyn::Vector2 position);
  void RunFontEqualizer(std::vector<Engyn::Ref<Engyn::TextLabel>> labels);

  std::vector<Engyn::Ref<Engyn::SceneObject>> _spawnedObjects;
  std::vector<Engyn::Ref<Engyn::SceneObject>> _weekDayObjects;
  std::vector<Engyn::Ref<Engyn::TextLabel>> _weekDayLabels;
  std::vector<Engyn::Ref<Engyn::TextLabel>> _dayLabels;
  Engyn::Ref<Engyn::RectTransform> _calendarArea;
  Engyn::Ref<CalendarDayController> _dayTemplate;
  Engyn::Ref<Engyn::RectTransform> _weekDayHeaderArea;
  Engyn::Ref<WeekDayController> _weekDayTemplate;
  Engyn::Ref<CalendarDayController> _currentlySelectedDay;
  std::shared_ptr<DailyPuzzleCollection> _dailyPuzzles;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<GameModel> _gameModel;
  bool _initialized = false;
  Engyn::Vector2 _initialDaySpawnPosition;
  Engyn::Vector2 _initialWeekDaySpawnPosition;
  float _spawnStepHorizontal = 0.f;
  float _spawnStepVertical = 0.f;
  std::vector<Engyn::Subscription> _daySubscriptions;
};
