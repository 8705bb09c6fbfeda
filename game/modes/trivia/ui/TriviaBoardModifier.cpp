/*
 * Picks the board's background name afresh at each call, so a change of active bucket shows at the
 * next query.
 */
#include "game/modes/trivia/ui/TriviaBoardModifier.hpp"

#include "game/features/TriviaBucket.hpp"
#include "game/features/TriviaBucketManager.hpp"

std::string TriviaBoardModifier::BackgroundName() const {
  const auto bucket = _bucketManager ? _bucketManager->ActiveBucket() : nullptr;
  return bucket && !bucket->BoardBackground.empty() ? bucket->BoardBackground : kDefaultBackground;
}
