/*
 * Fills the calendar with cells for a requested month and tracks which one is selected.
 * DisplayMonth drives it: Init removes the old day cells and, the first time, measures the area
 * and sizes the templates; the weekday row and the days are then cloned from those templates. A
 * click travels from a cell's OnSelected to OnDaySelected, which clears the former choice and
 * raises OnNewDaySelected. The selection made while spawning raises nothing, so a caller reads it
 * through SelectedPuzzle or CurrentlySelectedDay.
 */
#include "game/modes/daily/ui/CalendarViewFiller.hpp"

#include "framework/dependency/Services.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/YearMonthDay.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/shell/ui/FontEqualizer.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

using Lanternfold::Utils::DateTime;

namespace {

// The month indexes the table, so it must be 1 to 12; SpawnDays checks that first. Century years
// are leap only when divisible by 400: February has 29 days in 2000 but 28 in 1900.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace

void CalendarViewFiller::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<CalendarViewFiller>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&CalendarViewFiller::_playerModel, OptionalDependency());
  d.Field(&CalendarViewFiller::_gameModel, OptionalDependency());
}

void CalendarViewFiller::DisplayMonth(int month, int year) {
  Init();
  SpawnWeekDays(_initialWeekDaySpawnPosition, _spawnStepHorizontal);
  SpawnDays(month, year, _initialDaySpawnPosition, _spawnStepHorizontal, _spawnStepVertical);
}

std::shared_ptr<DailyPuzzleModel> CalendarViewFiller::SelectedPuzzle() const {
  return _currentlySelectedDay ? _currentlySelectedDay->Puzzle() : nullptr;
}

void CalendarViewFiller::Init() {
  // Clearing happens at each display, while everything below the check runs once, so sizes and
  // steps come from the first measurement.
  Clear();
  if (_initialized) return;
  // Room for a month at most: 6 rows of 7 days and a weekday row.
  _spawnedObjects.reserve(49);
  _weekDayLabels.reserve(kColumns);
  _weekDayObjects.reserve(kColumns);
  _dayLabels.reserve(kRows * kColumns);
  Lanternfold::Dependency::Services::Inject(*this);
  _dailyPuzzles = _gameModel ? _gameModel->DailyPuzzles() : nullptr;
  if (_dayTemplate) _dayTemplate->GetSceneObject().SetActive(false);
  if (_weekDayTemplate) _weekDayTemplate->GetSceneObject().SetActive(false);

  const float header = _weekDayHeaderArea ? TransformExtension::Size(*_weekDayHeaderArea).y : 0.f;
  Engyn::Vector2 area = _calendarArea ? TransformExtension::Size(*_calendarArea) : Engyn::Vector2();
  area.y -= header;
  // Seven cells and six gaps fill the width exactly. In an area 700 wide the gaps take 35 in
  // total, a cell is 95 and the step about 100.83, so the last column starts at 605 and ends at
  // 700.
  const Engyn::Vector2 gaps(area.x * kHorizontalGapShare, area.y * kVerticalGapShare);
  const Engyn::Vector2 spacing(gaps.x / 6.f, gaps.y / 6.f);
  const float cellWidth = (area.x - gaps.x) / kColumns;
  const float cellHeight = (area.y - gaps.y) / kRows;
  ResizeTemplates(cellWidth, cellHeight);
  _spawnStepHorizontal = cellWidth + spacing.x;
  _spawnStepVertical = cellHeight + spacing.y;
  _initialWeekDaySpawnPosition = Engyn::Vector2(0.f, 0.f);
  _initialDaySpawnPosition = Engyn::Vector2(0.f, header);
  _initialized = true;
}

// Coroutines and subscriptions go before the cells they refer to are destroyed. The weekday cells
// are kept, since the names are the same for every month.
void CalendarViewFiller::Clear() {
  StopAllCoroutines();
  _daySubscriptions.clear();
  for (const auto& object : _spawnedObjects)
    if (object) Engyn::Destroy(object);
  _spawnedObjects.clear();
  _dayLabels.clear();
}

// Runs before any cloning, so that the cells copied from the templates come out at the right size.
void CalendarViewFiller::ResizeTemplates(float columnWidth, float rowHeight) {
  const float header = _weekDayHeaderArea ? TransformExtension::Size(*_weekDayHeaderArea).y : 0.f;
  if (_dayTemplate)
    if (auto* rect = dynamic_cast<Engyn::RectTransform*>(&_dayTemplate->GetTransform()))
      TransformExtension::SetSize(*rect, Engyn::Vector2(columnWidth, rowHeight));
  if (_weekDayTemplate)
    if (auto* rect = dynamic_cast<Engyn::RectTransform*>(&_weekDayTemplate->GetTransform()))
      TransformExtension::SetSize(*rect, Engyn::Vector2(columnWidth, header));
}

void CalendarViewFiller::ActivateHierarchy() {
  TransformExtension::ActivateHierarchy(GetTransform());
}

// Takes the labels by value, so the coroutine has its own list and Clear can empty _dayLabels
// meanwhile. On an inactive object nothing is started.
void CalendarViewFiller::RunFontEqualizer(std::vector<Engyn::Ref<Engyn::TextLabel>> labels) {
  if (GetSceneObject().ActiveInHierarchy())
    StartCoroutine(FontEqualizer::EqualizeFontSizesCoroutine(std::move(labels)));
}

// The y value is an inset from the top, so larger values lie lower. Activation comes last and is
// needed because Init switches the templates off.
void CalendarViewFiller::Place(Engyn::Transform& transform, Engyn::Vector2 position) {
  transform.SetLocalScale(Engyn::Vector3(1.f, 1.f, 1.f));
  if (auto* rect = dynamic_cast<Engyn::RectTransform*>(&transform)) {
    const Engyn::Rect parent = rect->ParentRect();
    rect->SetInsetAndSizeFromParentEdge(Engyn::RectTransform::Edge::Left, position.x, parent);
    rect->SetInsetAndSizeFromParentEdge(Engyn::RectTransform::Edge::Top, position.y, parent);
  }
  transform.GetSceneObject().SetActive(true);
}

void CalendarViewFiller::SpawnWeekDays(Engyn::Vector2 initialPosition, float horizontalStep) {
  // Clear leaves these labels alone, so once they exist later displays skip the weekday row.
  if (!_weekDayLabels.empty() || !_weekDayTemplate) return;
  if (!GetSceneObject().ActiveInHierarchy()) ActivateHierarchy();
  for (int weekDay = 0; weekDay < kColumns; ++weekDay) {
    auto cell = SpawnWeekDay(weekDay, initialPosition + Engyn::Vector2(weekDay * horizontalStep, 0.f));
    if (!cell) continue;
    _weekDayObjects.push_back(Engyn::Ref<Engyn::SceneObject>(&cell->GetSceneObject()));
    if (auto label = cell->DayNameLabel()) _weekDayLabels.push_back(label);
  }
  RunFontEqualizer(_weekDayLabels);
}

Engyn::Ref<WeekDayController> CalendarViewFiller::SpawnWeekDay(int weekDay, Engyn::Vector2 position) {
  Engyn::Ref<WeekDayController> cell = Engyn::Instantiate(_weekDayTemplate, _calendarArea.Get(), false);
  if (!cell) return {};
  cell->Setup(weekDay);
  Place(cell->GetTransform(), position);
  return cell;
}

// The held selection is asked first; today counts as selected only while none is held. With today
// the 15th, the 14th is selectable if it has a puzzle, the 15th comes up selected even without
// one, and the 16th is unselectable.
CalendarDayState CalendarViewFiller::GetDaySpawnState(const DateTime& date, const DateTime& today,
                                                      const std::shared_ptr<DailyPuzzleModel>& puzzle) const {
  const auto day = YearMonthDay::FromDateTime(date);
  if (_currentlySelectedDay) {
    const auto& selected = _currentlySelectedDay->Puzzle();
    if (selected && YearMonthDay::FromDateTime(selected->Date()) == day) return CalendarDayState::Selected;
  } else if (day == YearMonthDay::FromDateTime(today)) {
    return CalendarDayState::Selected;
  }
  if (day > YearMonthDay::FromDateTime(today) || !puzzle) return CalendarDayState::UnSelectable;
  return CalendarDayState::Selectable;
}

void CalendarViewFiller::SpawnDays(int month, int year, Engyn::Vector2 initialPosition, float horizontalStep,
                                   float verticalStep) {
  if (!GetSceneObject().ActiveInHierarchy()) ActivateHierarchy();
  // The old selection must be gone before the loop, because GetDaySpawnState would otherwise not
  // pick today. A month that does not contain today therefore starts with no selection.
  _currentlySelectedDay = nullptr;
  if (month < 1 || month > 12) return;
  const int days = DaysInMonth(year, month);
  // Number of empty columns before day 1. With a skip of 4, row 0 holds days 1 to 3 and day 4
  // opens row 1. The worst case, a skip of 6 with 31 days, needs 37 of the 42 places.
  const int skip = DateTime(year, month, 1).DayOfWeek();
  const DateTime today = DateUtils::NowLocal();
  const auto& daily = _playerModel ? _playerModel->Features.GetPlayerDailyPuzzleModel() : nullptr;
  int day = 1;
  for (int row = 0; row < kRows && day <= days; ++row) {
    for (int column = row == 0 ? skip : 0; column < kColumns && day <= days; ++column, ++day) {
      const DateTime date(year, month, day);
      auto puzzle = _dailyPuzzles ? _dailyPuzzles->GetPuzzleForDay(date) : nullptr;
      int32_t stars = 0;
      bool played = false;
      if (daily && puzzle) {
        played = daily->IsDailyPuzzlePlayed(puzzle.get());
        daily->IsDailyPuzzleFinished(puzzle.get(), stars);
      }
      // Has to be worked out before the puzzle is moved into SpawnDay below.
      const CalendarDayState state = GetDaySpawnState(date, today, puzzle);
      const Engyn::Vector2 position =
          initialPosition + Engyn::Vector2(column * horizontalStep, row * verticalStep + kDayDrop);
      auto cell = SpawnDay(day, stars, played, state, position, std::move(puzzle));
      if (!cell) continue;
      _spawnedObjects.push_back(Engyn::Ref<Engyn::SceneObject>(&cell->GetSceneObject()));
      if (cell->DayNumberLabel()) _dayLabels.push_back(cell->DayNumberLabel());
    }
  }
  RunFontEqualizer(_dayLabels);
}

Engyn::Ref<CalendarDayController> CalendarViewFiller::SpawnDay(int day, int stars, bool played,
                                                               CalendarDayState state,
                                                               Engyn::Vector2 position,
                                                               std::shared_ptr<DailyPuzzleModel> puzzle) {
  Engyn::Ref<CalendarDayController> cell = Engyn::Instantiate(_dayTemplate, _calendarArea.Get(), false);
  if (!cell) return {};
  cell->Setup(day, stars, played, state, std::move(puzzle));
  Place(cell->GetTransform(), position);
  // Recorded at once, since the state of the days still to be spawned depends on it.
  if (cell->IsSelected()) _currentlySelectedDay = cell;
  Engyn::WeakRef<CalendarViewFiller> self(Engyn::Ref<CalendarViewFiller>(this));
  _daySubscriptions.push_back(cell->OnSelected.Subscribe([self](CalendarDayController& selected) {
    if (auto grid = self.Lock()) grid->OnDaySelected(selected);
  }));
  return cell;
}

void CalendarViewFiller::OnDaySelected(CalendarDayController& calendarDayController) {
  // A click on the day already selected stops here, so OnNewDaySelected is raised only for a real
  // change.
  if (_currentlySelectedDay.Get() == &calendarDayController) return;
  if (_currentlySelectedDay) _currentlySelectedDay->UnSelect();
  _currentlySelectedDay = Engyn::Ref<CalendarDayController>(&calendarDayController);
  OnNewDaySelected.Raise(calendarDayController);
}

void CalendarViewFiller::OnDestroy() {
  _daySubscriptions.clear();
}
