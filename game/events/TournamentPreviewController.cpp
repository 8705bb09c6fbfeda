/*
 * Keeps a list of announced tournaments sorted by start, so that the next one to come is the first
 * entry that has not started. Both AddNewTournament forms end in the one that filters and inserts,
 * and GetFirstActivePreview relies on the order it keeps. Started entries stay listed and are
 * skipped by comparing with the clock at each question.
 */
#include "game/events/TournamentPreviewController.hpp"

#include <algorithm>

#include "framework/utils/TimeUtils.hpp"

void TournamentPreviewController::AddNewTournament(const std::string& tournamentId, int64_t startTimestamp,
                                                   int64_t previewTime, const std::string& uiConfig) {
  TournamentPreviewData data;
  data.PreviewTime = previewTime;
  data.StartTimestamp = startTimestamp;
  data.TournamentId = tournamentId;
  data.UiConfig = uiConfig;
  AddNewTournament(std::move(data));
}

void TournamentPreviewController::AddNewTournament(TournamentPreviewData data) {
  // A start equal to now is still accepted, matching the >= in GetFirstActivePreview.
  if (data.StartTimestamp < Lanternfold::Utils::TimeUtils::Timestamp()) return;
  for (const auto& listed : _previews)
    if (listed.TournamentId == data.TournamentId) return;
  // Entries that arrive in start order are simply appended, and a tie with the last one goes after
  // it.
  if (_previews.empty() || data.CompareTo(&_previews.back()) >= 0) {
    _previews.push_back(std::move(data));
    return;
  }
  // The binary search needs the list sorted. With starts 10, 20 and 30, a new 20 goes before the
  // listed 20.
  auto at = std::lower_bound(_previews.begin(), _previews.end(), data,
                             [](const TournamentPreviewData& listed, const TournamentPreviewData& added) {
                               return listed.CompareTo(&added) < 0;
                             });
  _previews.insert(at, std::move(data));
}

std::optional<TournamentPreviewData> TournamentPreviewController::GetFirstActivePreview() const {
  const int64_t now = Lanternfold::Utils::TimeUtils::Timestamp();
  for (const auto& preview : _previews)
    if (preview.StartTimestamp >= now) return preview;
  return std::nullopt;
}
