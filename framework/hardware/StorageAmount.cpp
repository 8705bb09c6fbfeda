#include "framework/hardware/StorageAmount.hpp"

namespace Lanternfold::Hardware {

std::string_view StorageUnitName(StorageUnit unit) {
  switch (unit) {
    case StorageUnit::Bytes:
      return "Bytes";
    case StorageUnit::KiloBytes:
      return "KiloBytes";
    case StorageUnit::MegaBytes:
      return "MegaBytes";
    case StorageUnit::GigaBytes:
      return "GigaBytes";
  }
  return "";
}

uint64_t StorageAmount::ToAmount(StorageUnit target) const {
  const int d = static_cast<int>(Unit) - static_cast<int>(target);
  // Shifts of 64 bits or more are undefined; a unit outside the enumeration cannot give less.
  if (d >= 7 || d <= -7) return d > 0 && Amount ? UINT64_MAX : 0;
  if (d > 0) return Amount << (10 * d);
  return Amount >> (10 * -d);
}

std::string StorageAmount::ToString() const {
  return "[" + std::to_string(Amount) + " " + std::string(StorageUnitName(Unit)) + "]";
}

}  // namespace Lanternfold::Hardware
