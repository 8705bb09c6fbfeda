/*
 * Visited ids are found by linear search, which VisitPopup runs first so that a repeat visit
 * changes nothing.
 */
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"

#include <algorithm>

bool TutorialPopupsHistoryModel::HasAlreadyVisitedPopup(const std::string& popupId) const {
  return std::find(_visitedPopups.begin(), _visitedPopups.end(), popupId) != _visitedPopups.end();
}

void TutorialPopupsHistoryModel::VisitPopup(const std::string& popupId) {
  if (!HasAlreadyVisitedPopup(popupId)) _visitedPopups.push_back(popupId);
}
