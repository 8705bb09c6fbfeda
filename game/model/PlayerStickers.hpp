/*
 * Tracks the map's sticker progress as a single index and reports changes to the owning player.
 */
#pragma once
#include <cstdint>

class PlayerModel;
class StickerModel;

// The map's stickers: the next one to unlock.
class PlayerStickers {
 public:
  explicit PlayerStickers(PlayerModel& player) : _player(player) {}
  PlayerStickers(const PlayerStickers&) = delete;
  PlayerStickers& operator=(const PlayerStickers&) = delete;

  // Stores the value as the next index without adding 1, unlike SetLastStickerUnlocked, and does
  // not mark the player changed.
  void Init(int32_t lastStickerUnlocked) { _nextStickerToUnlock = lastStickerUnlocked; }
  bool IsStickerReadyToUnlock(const StickerModel& sticker) const;
  void SetLastStickerUnlocked(int32_t stickerIndex);
  int32_t NextStickerToUnlock() const { return _nextStickerToUnlock; }

 private:
  // A plain reference, so the player must outlive this object.
  PlayerModel& _player;
  int32_t _nextStickerToUnlock = 0;
};
