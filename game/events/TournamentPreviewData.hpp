#pragma once
#include <cstdint>
#include <string>

// A tournament announced before its start: when its preview may show and whose look it takes.
struct TournamentPreviewData {
  // Earlier start first: negative, zero or positive (the starts compared as 64-bit numbers); 1
  // against none.
  int CompareTo(const TournamentPreviewData* other) const {
    if (!other) return 1;
    return StartTimestamp < other->StartTimestamp ? -1 : (StartTimestamp > other->StartTimestamp ? 1 : 0);
  }

  int64_t PreviewTime = 0;
  int64_t StartTimestamp = 0;
  std::string TournamentId;
  std::string UiConfig;
};
