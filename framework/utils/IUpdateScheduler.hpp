#pragma once
#include <memory>

#include "framework/utils/IDeltaUpdateable.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "framework/utils/UpdateableTimeIntMode.hpp"
#include "framework/utils/UpdateableTimeMode.hpp"

namespace Lanternfold::Utils {

// Runs registered elements once per frame, or once per interval, on the clock chosen at
// registration. An element (one object, whichever of its interfaces it was added through) has
// one registration at a time: a later Add replaces it. Additions and removals take effect
// between passes. The scheduler holds the elements it runs. Main thread only.
//
// An interval of 0 or less (below 1 for the int form) means every pass. Remove and Contains
// take the element's identity; none is ignored (false).
class IUpdateScheduler {
 public:
  virtual ~IUpdateScheduler() = default;

  virtual void Add(std::shared_ptr<IUpdateable> elm,
                   UpdateableTimeMode mode = UpdateableTimeMode::GameTimeUnscaled, float interval = 0) = 0;
  virtual void Remove(const IUpdateable* elm) = 0;
  virtual bool Contains(const IUpdateable* elm) const = 0;

  virtual void Add(std::shared_ptr<IDeltaUpdateable<float>> elm,
                   UpdateableTimeMode mode = UpdateableTimeMode::GameTimeUnscaled, float interval = 0) = 0;
  virtual void Remove(const IDeltaUpdateable<float>* elm) = 0;
  virtual bool Contains(const IDeltaUpdateable<float>* elm) const = 0;

  virtual void Add(std::shared_ptr<IDeltaUpdateable<int>> elm,
                   UpdateableTimeIntMode mode = UpdateableTimeIntMode::GameTimeUnscaled,
                   int interval = 0) = 0;
  virtual void Remove(const IDeltaUpdateable<int>* elm) = 0;
  virtual bool Contains(const IDeltaUpdateable<int>* elm) const = 0;
};

}  // namespace Lanternfold::Utils
