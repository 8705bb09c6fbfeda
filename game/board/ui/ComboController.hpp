#pragma once
#include <cstdint>

#include "platform/engyn/scene/Behaviour.hpp"

// The run of board words found without an invalid word between them. For now it only counts the
// run; the messages, the score display and the travel points come with the combos' own screen.
class ComboController : public Engyn::Behaviour {
  ENGYN_TYPE(ComboController, (Engyn::Behaviour))
 public:
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled) { _enabled = enabled; }
  // Called with 1 for each newly found board word; nothing while disabled.
  void ValidWords(int32_t wordsCount) {
    if (wordsCount == 0 || !_enabled) return;
    _comboCount += wordsCount;
  }
  // No travel-points particle flies yet.
  bool IsAnimating() const { return false; }
  void ResetCombo() { StopCombo(false); }
  void BreakCombo() { StopCombo(true); }
  int32_t ComboCount() const { return _comboCount; }

 private:
  void StopCombo(bool comboBreak) {
    (void)comboBreak;
    _comboCount = 0;
  }

  int32_t _comboCount = 0;
  bool _enabled = false;
};
