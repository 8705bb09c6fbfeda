#pragma once
#include <memory>

#include "game/map/ILivesTrackingManager.hpp"
#include "platform/engyn/core/Object.hpp"

class TrackingManager;

// Sends the lives' changes as economy events of "lives", with the board in play and the change's
// source as category.
class LivesTrackingManager : public Engyn::Object, public ILivesTrackingManager {
 public:
  explicit LivesTrackingManager(std::shared_ptr<TrackingManager> trackingManager)
      : _trackingManager(std::move(trackingManager)) {}

  void TrackLivesChange(int64_t changeAmount, LivesChangeSource category) override;
  void SetBoardTracker(std::weak_ptr<IBoardTrackingInfoHelper> boardTrackingInfoHelper) override {
    _boardTrackingInfoHelper = std::move(boardTrackingInfoHelper);
  }
  std::shared_ptr<IBoardTrackingInfoHelper> BoardTracker() const { return _boardTrackingInfoHelper.lock(); }

 private:
  std::shared_ptr<TrackingManager> _trackingManager;
  std::weak_ptr<IBoardTrackingInfoHelper> _boardTrackingInfoHelper;
};
