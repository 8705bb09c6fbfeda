#pragma once
#include <memory>
#include <span>

#include "framework/utils/IUpdateScheduler.hpp"

namespace Lanternfold::Utils {

// Shortcuts that register on unscaled game time.
class UpdateSchedulerExtension {
 public:
  // Each element every pass; nothing for an empty list.
  static void Add(IUpdateScheduler& scheduler, std::span<const std::shared_ptr<IUpdateable>> elements) {
    for (const auto& elm : elements) scheduler.Add(elm, UpdateableTimeMode::GameTimeUnscaled, 0);
  }
  static void Add(IUpdateScheduler& scheduler, std::shared_ptr<IUpdateable> elm, float interval) {
    scheduler.Add(std::move(elm), UpdateableTimeMode::GameTimeUnscaled, interval);
  }
  static void Add(IUpdateScheduler& scheduler, std::shared_ptr<IDeltaUpdateable<float>> elm, float interval) {
    scheduler.Add(std::move(elm), UpdateableTimeMode::GameTimeUnscaled, interval);
  }
  // The interval in milliseconds.
  static void Add(IUpdateScheduler& scheduler, std::shared_ptr<IDeltaUpdateable<int>> elm, int interval) {
    scheduler.Add(std::move(elm), UpdateableTimeIntMode::GameTimeUnscaled, interval);
  }
};

}  // namespace Lanternfold::Utils
