#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/model/WordValueSet.hpp"

// The bytes of a word-value asset: one serialised generic list of 64-bit integers in the binary
// object format (header, the list's class record, its item array, the end record). Only that one
// layout is read; the bytes come from downloaded bundles, so nothing they name is trusted.
class WordValuesAsset {
 public:
  // The list's items (the first `_size` of its array). Anything but the layout throws
  // Engyn::SerializationError "malformed word-value asset".
  static std::vector<int64_t> Read(std::span<const uint8_t> bytes);
  static WordValueSet ReadSet(std::span<const uint8_t> bytes);
  // `_version` = the count; the array's capacity is the count unless one at least as large is given
  // (the extra items written as 0). A smaller capacity throws Engyn::ArgumentError.
  static std::vector<uint8_t> Write(std::span<const int64_t> values,
                                    std::optional<int32_t> capacity = std::nullopt);
};
