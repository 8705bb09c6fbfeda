#pragma once
#include <cstdint>
#include <string>

#include "game/shell/Tid.hpp"
#include "platform/engyn/core/Action.hpp"

// Where a feature stands in its schedule, as its title and map icons show it.
enum class FeatureIconState {
  FEATURE_ACTIVE_READY_TO_COLLECT,
  FEATURE_INACTIVE_READY_TO_COLLECT,
  FEATURE_ACTIVE,
  PREVIEW,
  FEATURE_FINISHED,
};

// A live-ops feature as the map's and the title's buttons see it: its schedule, its gating, the
// pictures and texts of its current row, its state and its popup.
class IFeatureIconComponent {
 public:
  virtual ~IFeatureIconComponent() = default;
  virtual std::string IconGameObjectName() const = 0;
  virtual int64_t RemainingScheduleSeconds() const = 0;
  virtual int64_t RemainingSchedulePreviewSeconds() const = 0;
  virtual int32_t MinLevel() const = 0;
  virtual bool IsActive() const = 0;
  virtual bool IsScheduleInPreview() const = 0;
  virtual bool IsScheduleRunning() const = 0;
  virtual bool IsUnlocked() const = 0;
  virtual bool IsRewardToCollect() const = 0;
  virtual std::string IconAsset() const = 0;
  virtual std::string RibbonAsset() const = 0;
  virtual Tid RibbonTextTid() const = 0;
  virtual Tid RibbonTextCollectTid() const = 0;
  virtual Tid RibbonTextPreviewTid() const = 0;
  virtual FeatureIconState State() const = 0;
  virtual void OpenFeaturePopup() = 0;
  // Called when a button of the feature is shown.
  virtual void OnAppeared() = 0;

  // Raised with the state each time it is set, also when it did not change (its add and remove
  // are the event's).
  Engyn::Event<FeatureIconState> UpdateState;
};
