/*
 * Passes a range and a value to an optional slider and shows the value against the maximum in an
 * optional label.
 */
#include "game/level-editor/ui/BasicProgressBarController.hpp"

#include "framework/base/Format.hpp"
#include "game/level-editor/ui/EditorNumbers.hpp"

namespace LevelEditor {

void BasicProgressBarController::SetMinMaxValues(float minValue, float maxValue) {
  if (_slider) {
    _slider->SetMinValue(minValue);
    _slider->SetMaxValue(maxValue);
  }
  // Comes last because SetValue reads the new maximum for the label.
  SetValue(minValue);
}

void BasicProgressBarController::SetValue(float value) {
  if (_slider) _slider->SetValue(value);
  // Without a slider the value is its own maximum, as in "3 of 3".
  const float max = _slider ? _slider->MaxValue() : value;
  if (_message)
    _message->SetText(Lanternfold::Utils::Format("{0} of {1}", EditorNumbers::FormatNumber(value),
                                                 EditorNumbers::FormatNumber(max)));
}

}  // namespace LevelEditor
