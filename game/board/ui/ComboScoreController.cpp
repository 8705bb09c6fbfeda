/*
 * Turns combo events into the display's state. Init sets whether combos count at all, the first
 * OnCombo of a run plays the intro, and OnComboStop ends the run, after which further stops do
 * nothing until the next combo.
 */
#include "game/board/ui/ComboScoreController.hpp"

#include <algorithm>

#include "framework/base/Log.hpp"

void ComboScoreController::Init(bool comboEnabled) {
  _comboEnabled = comboEnabled;
  if (_visualsContainer) _visualsContainer->SetActive(comboEnabled);
  SetVisualState(0);
}

void ComboScoreController::OnCombo(int combo) {
  if (!_comboEnabled) return;
  if (!_comboActive) {
    if (_comboScoreAnimator) _comboScoreAnimator->PlayIntro();
    _comboActive = true;
  }
  if (_comboScoreAnimator) _comboScoreAnimator->PlayOnCombo();
  // Steps count from 1 and visuals from 0: with 5 visuals, combo 1 shows visual 0 and combo 9
  // stays on visual 4.
  SetVisualState(std::min(MaxComboScore() - 1, combo - 1));
}

void ComboScoreController::OnComboStop(bool comboBreak) {
  if (!_comboActive) return;
  if (_comboScoreAnimator) {
    if (comboBreak)
      _comboScoreAnimator->PlayBreak();
    else
      _comboScoreAnimator->PlayExit();
  }
  _comboActive = false;
}

void ComboScoreController::ResetCombo(bool comboBreak) {
  if (_comboEnabled) OnComboStop(comboBreak);
}

void ComboScoreController::SetVisualState(int index) {
  // Leaving here also keeps the clamp below from getting an upper bound of -1.
  if (_scoreVisualImages.empty()) {
    if (!_loggedNoVisual)
      Lanternfold::Base::Log::e("ComboScoreController", "No combo score visual: no score state is shown",
                                this);
    _loggedNoVisual = true;
    _visualState = -1;
    return;
  }
  const int last = MaxComboScore() - 1;
  index = std::clamp(index, 0, last);
  _visualState = index;
  for (int i = 0; i <= last; ++i)
    if (const auto& visual = _scoreVisualImages[static_cast<size_t>(i)]) visual->SetActive(i == index);
  if (_comboLabel) _comboLabel->SetActive(index != last);
}
