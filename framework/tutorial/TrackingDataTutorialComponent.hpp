/*
 * Carries a tracking data source and a clear flag for others to read, and does no work over time
 * itself.
 */
#pragma once
#include <memory>

#include "framework/tutorial/ITrackingDataTutorialComponent.hpp"
#include "framework/tutorial/TutorialComponentAttribute.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

class TrackingDataTutorialComponent : public Engyn::Object, public ITrackingDataTutorialComponent {
 public:
  static constexpr TutorialActionAttribute Action{
      {"Tracking Data Action", "Its data is applied to the event tracking tutorial observer"}};

  // Completes within Start, so there is nothing to wait for; only Reset makes it incomplete again.
  void Start() override { _completed = true; }
  bool Completed() const override { return _completed; }
  void Reset() override { _completed = false; }
  bool ClearAdditionalTrackingData() const override { return _clearAdditionalTrackingData; }
  std::shared_ptr<IAdditionalTrackingDataSource> AdditionalTrackingDataSource() const override {
    return _additionalTrackingDataSource;
  }

  bool _clearAdditionalTrackingData = false;
  // May be null: it starts empty, and the reader stores null for a null entry.
  std::shared_ptr<IAdditionalTrackingDataSource> _additionalTrackingDataSource;

 private:
  bool _completed = false;
};

}  // namespace Lanternfold::Tutorial
