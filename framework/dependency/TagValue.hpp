#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace Lanternfold::Dependency {

// A tag as the graph records it: no tag reads as the empty text.
class TagValue {
 public:
  TagValue() = default;
  TagValue(std::string value) : _value(std::move(value)) {}
  TagValue(const char* value) : _value(value ? value : "") {}
  TagValue(const std::optional<std::string>& value) : _value(value.value_or(std::string())) {}
  operator const std::string&() const { return _value; }
  const std::string& ToString() const { return _value; }
  bool operator==(const TagValue& o) const { return _value == o._value; }
  size_t Hash() const { return std::hash<std::string>()(_value); }

 private:
  std::string _value;
};

}  // namespace Lanternfold::Dependency
