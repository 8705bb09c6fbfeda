#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/events/TournamentPreviewData.hpp"
#include "platform/engyn/core/Object.hpp"

// The tournaments announced and not started yet, in start order, one per identifier; entries are
// never removed.
class TournamentPreviewController : public Engyn::Object {
 public:
  void AddNewTournament(const std::string& tournamentId, int64_t startTimestamp, int64_t previewTime,
                        const std::string& uiConfig);
  // Ignored when it has started (its start before now) or its identifier is listed.
  void AddNewTournament(TournamentPreviewData data);
  // The earliest entry that has not started; none when every one has.
  std::optional<TournamentPreviewData> GetFirstActivePreview() const;
  const std::vector<TournamentPreviewData>& Previews() const { return _previews; }

 private:
  std::vector<TournamentPreviewData> _previews;
};
