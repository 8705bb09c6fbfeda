#pragma once

// The running tutorials. None is built yet, so none is ever active.
class ITutorialManager {
 public:
  virtual ~ITutorialManager() = default;
  // A tutorial is showing: screens hold their automatic popups back meanwhile.
  virtual bool HasActive() const { return false; }
};
