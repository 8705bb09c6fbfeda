/*
 * Stands in for the refilling lives with constant answers, so callers of the three lives
 * interfaces work unchanged while nothing is stored, timed or tracked.
 */
#pragma once
#include <cstdint>

#include "game/map/ILivesDataProvider.hpp"
#include "game/map/ILivesManager.hpp"
#include "game/map/ILivesManagerAdmin.hpp"
#include "platform/engyn/core/Object.hpp"

// The lives of this build: always 5 of 5, so every level can be played; no change has any effect.
class LivesManagerEmpty : public Engyn::Object,
                          public ILivesManager,
                          public ILivesManagerAdmin,
                          public ILivesDataProvider {
 public:
  // Serves as both maximum and current count, so a caller comparing the two sees full lives.
  static constexpr int64_t _kLivesAmount = 5;
  // Not 0, so a caller may divide by it.
  static constexpr int64_t _kRefillTime = 1;

  bool CanPlay() const override { return true; }
  void AddLive(LivesChangeSource) override {}
  void AddLives(int64_t, LivesChangeSource) override {}
  void FillLives(LivesChangeSource) override {}
  void SubtractLive(LivesChangeSource) override {}
  // Taking lives leaves the count at 5, so playing costs nothing.
  void SubtractLives(int64_t, LivesChangeSource) override {}

  void SetLives(int64_t) override {}
  void SetMaxLives(int64_t) override {}
  void SetSecondsToRefill(int64_t) override {}
  void ResetMaxLives() override {}
  void ResetSecondsToRefill() override {}
  void ResetLastRefillTime() override {}
  void AlmostRefill() override {}

  int64_t MaxLives() const override { return _kLivesAmount; }
  int64_t CurrentLives() const override { return _kLivesAmount; }
  int64_t SecondsToRefill() const override { return _kRefillTime; }
  // Together with the 0 timestamp below, this tells callers that no refill is pending.
  int64_t RemainingSecondsToRefill() const override { return 0; }
  int64_t NextRefillTimestamp() const override { return 0; }
  // Never raised.
  Engyn::Event<>& OnLivesUpdated() override { return _onLivesUpdated; }

 private:
  // Exists because the interface hands out a reference: listeners can still be added, they just
  // hear nothing.
  Engyn::Event<> _onLivesUpdated;
};
