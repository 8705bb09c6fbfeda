#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/utils/EnumUtils.hpp"
#include "game/store/ProductData.hpp"

// One row of the store list: a product with the kind of cell that shows it, or a section title.
class StoreListData {
 public:
#define MG_STORE_LIST_DATA_TYPE_VALUES(X) \
  X(STORE_ITEM, 0)                        \
  X(ONE_TIME, 1)                          \
  X(PACK, 2)                              \
  X(ONE_TIME_PACK, 3)                     \
  X(TIMED, 4)                             \
  X(TITLE, 5)                             \
  X(SUBSCRIPTION, 6)                      \
  X(NONE, 7)
  ORLATH_DESCRIBED_NESTED_ENUM(DataType, int32_t, MG_STORE_LIST_DATA_TYPE_VALUES)
#undef MG_STORE_LIST_DATA_TYPE_VALUES

  StoreListData(DataType type, std::string title) : ItemType(type), Title(std::move(title)) {}
  StoreListData(DataType type, ::ProductData productData)
      : ItemType(type), ProductData(std::move(productData)) {}

  DataType ItemType = DataType::NONE;
  ::ProductData ProductData;
  // A localisation key (title rows).
  std::string Title;

  static DataType ProductTypeToStoreListType(const ::ProductData& productData);
  static std::string TitleFromProductData(const ::ProductData& productData);
  // Whether `b` continues the section of `a`, the row before it. Not symmetric: a one-time pack
  // continues one-time and pack runs, but two one-time packs in a row start two sections.
  static bool AreDataTypeEqual(DataType a, DataType b);

  // The rows of products in display order: a title row at the start of each run of matching
  // kinds, then each product's row. Subscription rows are left out while the feature is off:
  // their cell hides itself and asks for a rebuild, which would make the same row again.
  static std::vector<StoreListData> BuildRows(const std::vector<::ProductData>& products,
                                              bool subscriptionsEnabled);
};
