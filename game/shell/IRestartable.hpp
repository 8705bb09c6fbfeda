#pragma once

// A service that puts itself back to its first state when the game restarts, at the end of the
// frame in which the restart was announced.
class IRestartable {
 public:
  virtual ~IRestartable() = default;
  virtual void OnRestart() = 0;
};
