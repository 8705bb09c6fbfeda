#pragma once

// A condition or action of a tutorial step, made by type from the tutorial's data: started when the
// step begins watching it, read until it is completed, reset when the step resets or stops.
class ITutorialComponent {
 public:
  virtual ~ITutorialComponent() = default;
  virtual void Start() = 0;
  virtual bool Completed() const = 0;
  virtual void SetCompleted(bool completed) = 0;
  virtual void Reset() = 0;
};
