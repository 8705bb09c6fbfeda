#pragma once
#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

// The player's tutorial state: finished tutorials and checkpoints (section "tutorial"). Until the
// tutorial framework reads them, the two values are kept as read.
class TutorialPlayerModel : public Engyn::Object {
 public:
  static constexpr const char* kFinishedTutorialsKey = "finished_tutorials";
  static constexpr const char* kTutorialCheckpointsKey = "tutorial_checkpoints";

  void Deserialize(const Attributes::AttrDic& dic);
  Attributes::AttrPtr<Attributes::Attr> Serialize() const;

 private:
  Attributes::AttrPtr<Attributes::Attr> _finishedTutorials;
  Attributes::AttrPtr<Attributes::Attr> _tutorialCheckpoints;
};

}  // namespace Lanternfold::Tutorial
