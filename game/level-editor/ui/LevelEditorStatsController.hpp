#pragma once
#include <string>
#include <vector>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class WordButtonController;

// The statistics of the words selected for the board.
class LevelEditorStatsController : public Engyn::Behaviour {
  ENGYN_TYPE(LevelEditorStatsController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_avgFreqLabel", _avgFreqLabel);
    v("_lowestFreqLabel", _lowestFreqLabel);
    v("_mainFreqLabel", _mainFreqLabel);
    v("_numBoardWordsLabel", _numBoardWordsLabel);
  }

  // Count, average (not a number when none is selected), the wheel word's frequency (0 when
  // absent) and the lowest (the largest finite float when none is selected).
  void UpdateStats(const std::vector<Engyn::Ref<WordButtonController>>& wordButtons,
                   const std::string& longestBoardWord);
  std::string ExportStats() const;

 private:
  Engyn::Ref<Engyn::TextLabel> _avgFreqLabel;
  Engyn::Ref<Engyn::TextLabel> _lowestFreqLabel;
  Engyn::Ref<Engyn::TextLabel> _mainFreqLabel;
  Engyn::Ref<Engyn::TextLabel> _numBoardWordsLabel;
};
