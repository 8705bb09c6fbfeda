#pragma once

namespace Lanternfold::Tutorial {

// A trigger or an action of a tutorial: started when the tutorial begins to wait on it, read
// until completed, reset when the tutorial moves on or stops. Components live in the
// configuration and are reused by every run, so Start sets up and Reset tears down.
class ITutorialComponent {
 public:
  virtual ~ITutorialComponent() = default;
  virtual void Start() = 0;
  virtual bool Completed() const = 0;
  virtual void Reset() = 0;
};

}  // namespace Lanternfold::Tutorial
