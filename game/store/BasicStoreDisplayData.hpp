#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/attributes/Attr.hpp"
#include "game/store/StoreProductType.hpp"

class IResourcesReward;
class StoreModel;

// How the store shows a product: the part every kind shares. Each kind sets ProductType when made.
class BasicStoreDisplayData {
 public:
  virtual ~BasicStoreDisplayData() = default;

  // Fills the shared fields from one configuration row and answers its store id. Without a
  // reward in the catalogue only the id, picture and description are set.
  static std::string ParseBasicData(
      BasicStoreDisplayData& display,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data,
      const StoreModel& storeModel);

  StoreProductType ProductType = StoreProductType::STORE_ITEM;
  std::string StoreId;
  bool Enabled = false;
  // The gold the reward holds; 0 when a title is configured.
  int64_t RewardAmount = 0;
  std::string ImageName;
  std::string Description;
  // None when not configured.
  std::optional<std::string> Title;
  bool NoAds = false;
  std::shared_ptr<IResourcesReward> Reward;
};
