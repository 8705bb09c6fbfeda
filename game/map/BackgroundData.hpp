#pragma once
#include <string>

// A board background of infinite content: the picture's name and its particle effect (may be empty).
struct BackgroundData {
  std::string Background;
  std::string Particles;
  bool operator==(const BackgroundData&) const = default;
};
