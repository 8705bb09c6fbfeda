/*
 * Numbers the kinds of store product; a zero-initialised value reads as STORE_ITEM, so NONE has to
 * be set explicitly.
 */
#pragma once
#include <cstdint>

enum class StoreProductType : int32_t {
  STORE_ITEM = 0,
  OFFER_ITEM = 1,
  TIMED_OFFER_ITEM = 2,
  SUBSCRIPTION_ITEM = 3,
  NONE = 4
};
