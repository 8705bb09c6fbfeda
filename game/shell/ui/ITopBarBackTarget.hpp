#pragma once

// A screen that answers the top bar's back button itself (the board, the map, the calendar). The
// bar asks the screen on top for it, so the bar names none of the screens it sits on; a screen
// without it is popped.
class ITopBarBackTarget {
 public:
  virtual ~ITopBarBackTarget() = default;
  virtual void OnTopBarBack() = 0;
};
