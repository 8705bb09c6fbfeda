#pragma once
#include <string>

#include "game/model/RawPlayerSection.hpp"

// The tutorial popups already shown, section "tutorial_popups_history"
// ({"visited_tutorial_popups": [ids]}), kept as read and written back whole.
class TutorialPopupsHistoryModel : public Engyn::Object {
 public:
  static constexpr const char* VisitedKey = "visited_tutorial_popups";

  bool HasAlreadyVisitedPopup(const std::string& id) const;
  // Records the popup as shown (once).
  void VisitPopup(const std::string& id);

  RawPlayerSection Section;
};
