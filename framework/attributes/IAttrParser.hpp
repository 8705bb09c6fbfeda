/*
 * Declares the interface that reads a tree from bytes or text, with results marked so that
 * dropping one draws a warning.
 */
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "framework/attributes/Attr.hpp"

namespace Lanternfold::Attributes {

class IAttrParser {
 public:
  virtual ~IAttrParser() = default;
  [[nodiscard]] virtual AttrPtr<Attr> Parse(std::span<const uint8_t> data) = 0;
  [[nodiscard]] virtual AttrPtr<Attr> ParseString(std::string_view data) = 0;
};

}  // namespace Lanternfold::Attributes
