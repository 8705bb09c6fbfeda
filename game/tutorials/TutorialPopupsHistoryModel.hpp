#pragma once
#include "game/model/RawPlayerSection.hpp"

// The tutorial popups already shown, section "tutorial_popups_history"; kept as read until the
// tutorials are installed.
class TutorialPopupsHistoryModel : public Engyn::Object {
 public:
  RawPlayerSection Section;
};
