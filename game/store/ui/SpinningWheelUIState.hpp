#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "platform/engyn/scene/Behaviour.hpp"

class ISpinningWheelManager;
class SpinningWheelTheme;

// What the wheel popup offers the player now.
enum class SpinningWheelVisualState : int32_t { READY_TO_SPIN = 0, WATCH_AD_TO_SPIN = 1, NO_MORE_SPINS = 2 };

class ISpinningWheelUIStateModifier {
 public:
  virtual ~ISpinningWheelUIStateModifier() = default;
  virtual void ModifyVisuals(SpinningWheelVisualState state) = 0;
};

class ISpinningWheelStateComponentController {
 public:
  virtual ~ISpinningWheelStateComponentController() = default;
  virtual void UpdateVisualState(SpinningWheelVisualState state) = 0;
};

class SpinningWheelUIHelper {
 public:
  // A ticket first, then a video spin, else nothing left.
  static SpinningWheelVisualState GetVisualState(const SpinningWheelTheme& theme,
                                                 ISpinningWheelManager& manager);
};

// Tells every state component below it (inactive ones too, so a part hidden by one state hears
// the next).
class SpinningWheelUIStateController : public Engyn::Behaviour, public ISpinningWheelUIStateModifier {
  ENGYN_TYPE(SpinningWheelUIStateController, (Engyn::Behaviour))
 public:
  void ModifyVisuals(SpinningWheelVisualState state) override;
};

// One part of the popup, shown exactly in the states its template lists.
class SpinningWheelStateComponentController : public Engyn::Behaviour,
                                              public ISpinningWheelStateComponentController {
  ENGYN_TYPE(SpinningWheelStateComponentController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_activeStates", _activeStates);
  }

  void UpdateVisualState(SpinningWheelVisualState state) override;

 private:
  // The states as the enumeration's numbers.
  std::vector<int32_t> _activeStates;
  std::set<int32_t> _activeStatesSet;
  bool _initialized = false;
};
