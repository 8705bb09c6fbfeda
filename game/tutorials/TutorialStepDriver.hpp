#pragma once
#include <cstddef>
#include <memory>
#include <vector>

class ITutorialComponent;

// Runs the components of one tutorial in order: the first is started with the driver, each next
// one once the one before it is completed. The tutorial is completed when the last one is.
class TutorialStepDriver {
 public:
  using Components = std::vector<std::shared_ptr<ITutorialComponent>>;

  explicit TutorialStepDriver(Components components) : _components(std::move(components)) {}

  // Starts the first component (none: completed at once).
  void Start();
  // Moves past every component completed now, starting the next one; call it each tick.
  void Update();
  // Resets every component and starts again from the first at the next Start.
  void Reset();

  bool Started() const { return _started; }
  bool Completed() const { return _started && _current >= _components.size(); }
  // The index of the component watched now (the count once completed).
  size_t CurrentIndex() const { return _current; }

 private:
  Components _components;
  size_t _current = 0;
  bool _started = false;
};
