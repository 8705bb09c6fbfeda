/*
 * Declares a cell that is driven from outside: its owner calls Setup, subscribes to OnSelected and
 * calls UnSelect when another day takes over. Scene references and colours are reached by name
 * through Fields, while the accessors hand out the scene references and the puzzle given to Setup.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "game/modes/daily/ui/CalendarDayState.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// A forward declaration is enough here, because shared_ptr can be held and passed without the full
// type.
class DailyPuzzleModel;

// One day of the calendar's month: its number, the stars won, whether it was ever completed, and
// whether it can be or is selected.
class CalendarDayController : public Engyn::Behaviour {
  ENGYN_TYPE(CalendarDayController, (Engyn::Behaviour))
 public:
  // Calls v with a name and a reference for each bound field, base class first. _puzzle and
  // _selected are not among them, as Setup and the selection calls set those at run time.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_inMonthBackground", _inMonthBackground);
    v("_label", _label);
    v("_playedOnce", _playedOnce);
    v("_sameDayTextColor", _sameDayTextColor);
    v("_sameMonthTextColor", _sameMonthTextColor);
    v("_unselectableDaysMonthColor", _unselectableDaysMonthColor);
    v("_selectable", _selectable);
    v("_selectionButton", _selectionButton);
    v("_star1", _star1);
    v("_star2", _star2);
    v("_star3", _star3);
    v("_todayBackground", _todayBackground);
  }

  // The puzzle may be null. Listeners on the selection button are replaced, so those added from
  // elsewhere before this call are lost.
  void Setup(int32_t day, int32_t stars, bool played, CalendarDayState state,
             std::shared_ptr<DailyPuzzleModel> dayPuzzle);
  void DisplayStars(int32_t starAmount);
  // The player's choice of this day: shown selected, then OnSelected.
  void Select();
  // Gives the cell the look of a selectable day. It raises no event, so a listener of OnSelected
  // can call it on another cell without starting a second round.
  void UnSelect();

  // Raised on each Select, even when the day was already selected, so listeners have to filter
  // repeats themselves.
  Engyn::Event<CalendarDayController&> OnSelected;

  const std::shared_ptr<DailyPuzzleModel>& Puzzle() const { return _puzzle; }
  bool IsSelected() const { return _selected; }
  const Engyn::Ref<Engyn::TextLabel>& DayNumberLabel() const { return _label; }
  const Engyn::Ref<Engyn::Button>& SelectionButton() const { return _selectionButton; }
  const Engyn::Ref<Engyn::SceneObject>& PlayedOnce() const { return _playedOnce; }
  const Engyn::Ref<Engyn::SceneObject>& SelectableMark() const { return _selectable; }
  const Engyn::Ref<Engyn::SceneObject>& TodayBackground() const { return _todayBackground; }
  const Engyn::Ref<Engyn::SceneObject>& InMonthBackground() const { return _inMonthBackground; }
  // Indexes 0 and 1 give the first two stars; any other value, negative ones included, gives the
  // third.
  const Engyn::Ref<Engyn::SceneObject>& Star(int index) const {
    return index == 0 ? _star1 : index == 1 ? _star2 : _star3;
  }

 private:
  void SetLabelColor(const Engyn::Color& color);

  Engyn::Ref<Engyn::SceneObject> _inMonthBackground;
  Engyn::Ref<Engyn::TextLabel> _label;
  Engyn::Ref<Engyn::SceneObject> _playedOnce;
  // Label colours for a selected, a selectable and an unselectable day, in that order.
  Engyn::Color _sameDayTextColor = Engyn::Color::white();
  Engyn::Color _sameMonthTextColor = Engyn::Color::black();
  Engyn::Color _unselectableDaysMonthColor = Engyn::Color::black();
  Engyn::Ref<Engyn::SceneObject> _selectable;
  Engyn::Ref<Engyn::Button> _selectionButton;
  Engyn::Ref<Engyn::SceneObject> _star1;
  Engyn::Ref<Engyn::SceneObject> _star2;
  Engyn::Ref<Engyn::SceneObject> _star3;
  Engyn::Ref<Engyn::SceneObject> _todayBackground;
  std::shared_ptr<DailyPuzzleModel> _puzzle;
  bool _selected = false;
};
