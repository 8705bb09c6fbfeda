#pragma once
#include "framework/attributes/AttrDic.hpp"
#include "framework/tutorial/TutorialManagerModel.hpp"

namespace Lanternfold::Tutorial {

// The player's tutorial record, section "tutorial" of the save: "finished_tutorials" (names in
// the order finished) and "tutorial_checkpoints" (name to checkpoint step). Older saves hold one
// "active_tutorial" with its "last_checkpoint" instead; they are written back in the new form.
class TutorialPlayerModel : public TutorialManagerModel {
 public:
  static constexpr const char* kFinishedTutorialsKey = "finished_tutorials";
  static constexpr const char* kTutorialCheckpointsKey = "tutorial_checkpoints";
  static constexpr const char* kActiveTutorialKey = "active_tutorial";
  static constexpr const char* kLastCheckpointKey = "last_checkpoint";

  // A value of the wrong kind, here or inside, reads as empty with one log line.
  void Deserialize(const Attributes::AttrDic& dic);
  // The saved section as found: none reads as an empty section, another kind as empty with a log line.
  void Deserialize(const Attributes::AttrPtr<Attributes::Attr>& section);
  Attributes::AttrPtr<Attributes::Attr> Serialize() const;
  void Reset();

  const std::vector<std::string>& CompletedTutorials() const { return _completedTutorials; }
  const std::map<std::string, std::string>& TutorialCheckpoints() const { return _tutorialCheckpoints; }
};

}  // namespace Lanternfold::Tutorial
