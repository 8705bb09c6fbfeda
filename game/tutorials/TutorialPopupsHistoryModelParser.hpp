#pragma once
#include <memory>

#include "framework/attributes/Attr.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"

// Reads and writes the "tutorial_popups_history" section:
// {"visited_tutorial_popups": [{"id": "..."}, ...]}.
class TutorialPopupsHistoryModelParser {
 public:
  static constexpr const char* _kvisitedPopupsListKey = "visited_tutorial_popups";
  static constexpr const char* _kPopupIdKey = "id";

  // Never fails: a section of the wrong kind reads empty (one log line); empty ids are dropped,
  // a repeated id is logged and kept once, and a plain text entry (older saves) is read as its id.
  std::shared_ptr<TutorialPopupsHistoryModel> Deserialize(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) const;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize(
      const TutorialPopupsHistoryModel& model) const;
};
