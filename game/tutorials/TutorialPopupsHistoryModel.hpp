#pragma once
#include <string>
#include <vector>

#include "platform/engyn/core/Object.hpp"

// The one-time explanation popups the player has already seen, by id, in the order first seen
// (saved as "tutorial_popups_history"). Ids are only ever added.
class TutorialPopupsHistoryModel : public Engyn::Object {
 public:
  TutorialPopupsHistoryModel() = default;
  // Adopts the ids as given (the parser hands them over unique and non-empty).
  explicit TutorialPopupsHistoryModel(std::vector<std::string> visitedPopups)
      : _visitedPopups(std::move(visitedPopups)) {}

  bool HasAlreadyVisitedPopup(const std::string& popupId) const;
  // Records the popup as shown (once).
  void VisitPopup(const std::string& popupId);
  // The ids in the order they were added (for the serialiser).
  const std::vector<std::string>& GetEnumerator() const { return _visitedPopups; }

 private:
  // A handful of ids: a list keeps their order and is searched faster than a map at this size.
  std::vector<std::string> _visitedPopups;
};

// The ids of the popups that record themselves in the history.
namespace TutorialPopupIds {
inline constexpr const char* Calendar = "id_calendar_tutorial_popup";
inline constexpr const char* Multiplayer = "id_multiplayer_tutorial_popup";
inline constexpr const char* Achievements = "id_achievements_tutorial_popup";
inline constexpr const char* Vanity = "id_vanity_tutorial_popup";
inline constexpr const char* PiggyBank = "id_piggy_bank_tutorial_popup";
}  // namespace TutorialPopupIds
