/*
 * The shared formatter is given a non-const object, hence the casts: the getters of both types are
 * not const members.
 */
#include "framework/hardware/EmptyMemoryInfo.hpp"

#include "framework/hardware/InfoToStringExtension.hpp"

namespace Lanternfold::Hardware {

std::string EmptyMemoryInfo::ToString() const {
  return InfoToStringExtension::ToString(const_cast<EmptyMemoryInfo&>(*this));
}

std::string EmptyStorageInfo::ToString() const {
  return InfoToStringExtension::ToString(const_cast<EmptyStorageInfo&>(*this));
}

}  // namespace Lanternfold::Hardware
