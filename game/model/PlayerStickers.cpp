/*
 * Checks a sticker's cost against the player's stars and records unlocks; checking spends nothing.
 */
#include "game/model/PlayerStickers.hpp"

#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/StickerModel.hpp"

bool PlayerStickers::IsStickerReadyToUnlock(const StickerModel& sticker) const {
  return _player.Resources().Get(QPResourcesUtils::ResourceType::STAR) >= static_cast<int64_t>(sticker.Cost);
}

void PlayerStickers::SetLastStickerUnlocked(int32_t stickerIndex) {
  // Unlocking sticker 4 makes 5 the next one.
  _nextStickerToUnlock = stickerIndex + 1;
  _player.MarkChanged();
}
