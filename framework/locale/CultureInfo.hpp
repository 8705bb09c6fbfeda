#pragma once
#include <string>
#include <string_view>

#include "framework/base/Format.hpp"

namespace Lanternfold::Locale {

// A formatting culture, named like "en-US": the separators the composite formatter uses for its
// numbers. The empty name is the platform's current culture, which is the invariant one here.
class CultureInfo {
 public:
  CultureInfo() = default;
  // A name without its own separators formats as the invariant culture.
  explicit CultureInfo(std::string_view name);

  const std::string& Name() const { return _name; }
  bool IsCurrentCulture() const { return _name.empty(); }
  const Utils::NumberFormat& NumberFormat() const { return *_format; }

  bool operator==(const CultureInfo& o) const { return _name == o._name; }

 private:
  std::string _name;
  const Utils::NumberFormat* _format = &Utils::NumberFormat::Invariant();
};

}  // namespace Lanternfold::Locale
