/*
 * Computes word frequency figures in one pass over the word buttons and writes them straight to
 * the labels. No figure is kept in a member, so the export reads back the label texts and gives
 * what UpdateStats last wrote.
 */
#include "game/level-editor/ui/LevelEditorStatsController.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/base/Format.hpp"
#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/ui/EditorNumbers.hpp"
#include "game/level-editor/ui/WordButtonController.hpp"

void LevelEditorStatsController::UpdateStats(const std::vector<Engyn::Ref<WordButtonController>>& wordButtons,
                                             const std::string& longestBoardWord) {
  int32_t count = 0;
  float sum = 0, main = 0, lowest = std::numeric_limits<float>::max();
  for (const auto& button : wordButtons) {
    // The null test comes first because the later tests call through the button.
    if (!button || button->State() != WordButtonController::WordState::BOARD || !button->Word()) continue;
    const float frequency = button->Word()->Frequency;
    ++count;
    sum += frequency;
    lowest = std::min(lowest, frequency);
    // If several counted buttons carry this text, the last one wins.
    if (button->Word()->Text == longestBoardWord) main = frequency;
  }
  // Frequencies 2, 4 and 6 give count 3, sum 12 and average 4.
  const float average = count == 0 ? std::numeric_limits<float>::quiet_NaN() : sum / float(count);
  if (_numBoardWordsLabel) _numBoardWordsLabel->SetText(std::to_string(count));
  if (_avgFreqLabel) _avgFreqLabel->SetText(EditorNumbers::FormatNumber(average));
  if (_mainFreqLabel) _mainFreqLabel->SetText(EditorNumbers::FormatNumber(main));
  if (_lowestFreqLabel) _lowestFreqLabel->SetText(EditorNumbers::FormatNumber(lowest));
}

// The order is average, main, lowest; a missing label adds empty text, so the later values keep
// their places.
std::string LevelEditorStatsController::ExportStats() const {
  auto text = [](const Engyn::Ref<Engyn::TextLabel>& label) { return label ? label->Text() : std::string(); };
  return Lanternfold::Utils::Format("%{0}%{1}%{2}", text(_avgFreqLabel), text(_mainFreqLabel),
                                    text(_lowestFreqLabel));
}
