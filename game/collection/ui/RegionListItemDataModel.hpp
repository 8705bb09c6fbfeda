#pragma once
#include <memory>
#include <utility>

#include "game/shell/ProgressState.hpp"

class RegionDataModel;

// One region card's data: the region and the state it shows.
struct RegionListItemDataModel {
  RegionListItemDataModel() = default;
  RegionListItemDataModel(std::shared_ptr<RegionDataModel> data, ProgressState progress)
      : Data(std::move(data)), Progress(progress) {}

  std::shared_ptr<RegionDataModel> Data;
  ProgressState Progress = ProgressState::NONE;
};
