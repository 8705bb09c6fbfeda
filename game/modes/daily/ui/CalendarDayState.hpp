#pragma once

// How a day cell of the calendar comes up.
enum class CalendarDayState { Selected = 0, Selectable = 1, UnSelectable = 2 };
