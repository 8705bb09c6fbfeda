#pragma once
#include <cstdint>
#include <string>

#include "game/map/IFeatureIconComponent.hpp"
#include "platform/engyn/core/Object.hpp"

// The icon of a feature whose own subsystem does not run it yet: it has finished, is never active,
// has nothing to collect, shows nothing, and its state never changes.
class FinishedFeatureIconComponent : public Engyn::Object, public IFeatureIconComponent {
 public:
  std::string IconGameObjectName() const override { return {}; }
  int64_t RemainingScheduleSeconds() const override { return 0; }
  int64_t RemainingSchedulePreviewSeconds() const override { return 0; }
  int32_t MinLevel() const override { return 0; }
  bool IsActive() const override { return false; }
  bool IsScheduleInPreview() const override { return false; }
  bool IsScheduleRunning() const override { return false; }
  bool IsUnlocked() const override { return false; }
  bool IsRewardToCollect() const override { return false; }
  std::string IconAsset() const override { return {}; }
  std::string RibbonAsset() const override { return {}; }
  Tid RibbonTextTid() const override { return {}; }
  Tid RibbonTextCollectTid() const override { return {}; }
  Tid RibbonTextPreviewTid() const override { return {}; }
  FeatureIconState State() const override { return FeatureIconState::FEATURE_FINISHED; }
  void OpenFeaturePopup() override {}
  void OnAppeared() override {}
};
