#pragma once
#include <string>
#include <utility>

// The localisation key of a text, as the type of the fields that name one.
class Tid {
 public:
  Tid() = default;
  explicit Tid(std::string value) : _value(std::move(value)) {}
  const std::string& Value() const { return _value; }
  bool operator==(const Tid&) const = default;

 private:
  std::string _value;
};
