#pragma once

// The mode data of a level (a marker).
class SpecificMode {
 public:
  virtual ~SpecificMode() = default;
};
