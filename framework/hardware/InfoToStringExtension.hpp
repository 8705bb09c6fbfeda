#pragma once
#include <string>

#include "framework/hardware/INetworkInfo.hpp"

namespace Lanternfold::Hardware {

class IAppInfo;
class IDeviceInfo;
class IMemoryInfo;
class IStorageInfo;

// The readable dumps of the facts, which the implementations return from ToString. Every fact is
// read anew; a companion that is none leaves its section out of the device dump.
class InfoToStringExtension {
 public:
  static std::string ToString(IAppInfo& info);
  static std::string ToString(IDeviceInfo& info);
  static std::string ToString(IMemoryInfo& info);
  static std::string ToString(IStorageInfo& info);
  static std::string ToString(INetworkInfo& info);
  static std::string StatusName(INetworkInfoStatus status);
};

}  // namespace Lanternfold::Hardware
