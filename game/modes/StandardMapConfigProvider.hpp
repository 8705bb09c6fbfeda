#pragma once
#include <memory>

#include "game/modes/IMapConfigProvider.hpp"

// Hands out the map model it was given.
class StandardMapConfigProvider : public IMapConfigProvider {
 public:
  explicit StandardMapConfigProvider(std::shared_ptr<::MapModel> mapModel) : _mapModel(std::move(mapModel)) {}
  std::shared_ptr<::MapModel> MapModel() override { return _mapModel; }

 private:
  std::shared_ptr<::MapModel> _mapModel;
};
