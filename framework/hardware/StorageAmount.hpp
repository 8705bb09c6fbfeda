#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Lanternfold::Hardware {

// Each step is a factor of 1,024.
enum class StorageUnit : int32_t { Bytes = 0, KiloBytes = 1, MegaBytes = 2, GigaBytes = 3 };

std::string_view StorageUnitName(StorageUnit unit);

// A size with its unit.
struct StorageAmount {
  uint64_t Amount = 0;
  StorageUnit Unit = StorageUnit::Bytes;

  StorageAmount() = default;
  StorageAmount(uint64_t amount, StorageUnit unit) : Amount(amount), Unit(unit) {}

  // The amount in the target unit: a smaller unit multiplies, a larger one divides rounding down.
  [[nodiscard]] uint64_t ToAmount(StorageUnit target) const;
  [[nodiscard]] uint64_t Bytes() const { return ToAmount(StorageUnit::Bytes); }
  [[nodiscard]] StorageAmount Transform(StorageUnit target) const { return {ToAmount(target), target}; }
  // "[100 MegaBytes]".
  [[nodiscard]] std::string ToString() const;

  bool operator==(const StorageAmount&) const = default;

  template <class V>
  void Fields(V& v) {
    v("Amount", Amount);
    v("Unit", Unit);
  }
};

}  // namespace Lanternfold::Hardware
