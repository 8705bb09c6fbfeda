#pragma once
#include <string>

#include "platform/engyn/core/Object.hpp"

// A configured region of the rescue collection.
class RegionDataModel : public Engyn::Object {
 public:
  std::string Id;
};
