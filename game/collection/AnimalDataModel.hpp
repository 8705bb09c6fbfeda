#pragma once
#include <cstdint>
#include <string>

#include "platform/engyn/core/Object.hpp"

// A configured animal of the rescue collection, as far as the player model reads it.
class AnimalDataModel : public Engyn::Object {
 public:
  std::string Id;
  std::string RegionId;
  int32_t PiecesCount = 0;
  int64_t Score = 0;
  // The name of its picture (in the picture bundle of that name + "_png").
  std::string PictureBundle;
};
