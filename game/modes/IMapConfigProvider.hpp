#pragma once
#include <memory>

class MapModel;

// The map model that the board and the map of a mode use.
class IMapConfigProvider {
 public:
  virtual ~IMapConfigProvider() = default;
  virtual std::shared_ptr<::MapModel> MapModel() = 0;
};
