#pragma once

// What the map asks of the levels of its cells.
class ILevelProvider {
 public:
  virtual ~ILevelProvider() = default;
};
