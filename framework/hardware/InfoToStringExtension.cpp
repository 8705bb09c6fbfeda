/*
 * Builds the text dumps as "label: value" lines, separated by newlines with none at the end. The
 * device dump is the outer one: it writes its own facts, then adds a titled section for each
 * companion through the matching overload. The parameters are non-const references because the
 * interfaces' getters are not const.
 */
#include "framework/hardware/InfoToStringExtension.hpp"

#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/hardware/IMemoryInfo.hpp"
#include "framework/hardware/IStorageInfo.hpp"

namespace Lanternfold::Hardware {

namespace {
// Gives the word that follows the advertising id in the device dump, as in "idfa: abc True".
const char* BoolText(bool value) {
  return value ? "True" : "False";
}
}  // namespace

std::string InfoToStringExtension::StatusName(INetworkInfoStatus status) {
  // There is no default case, so a compiler that checks enum switches can point out an enumerator
  // added later but not named here. A value of 7 would fall through to the end and give "7".
  switch (status) {
    case INetworkInfoStatus::NotReachable:
      return "NotReachable";
    case INetworkInfoStatus::ReachableViaWiFi:
      return "ReachableViaWiFi";
    case INetworkInfoStatus::ReachableViaWWAN:
      return "ReachableViaWWAN";
    case INetworkInfoStatus::Unknown:
      return "Unknown";
  }
  // A value outside the enumeration shows its number.
  return std::to_string(static_cast<int32_t>(status));
}

std::string InfoToStringExtension::ToString(IAppInfo& info) {
  return "seed id: " + info.SeedId() + "\nid: " + info.Id() + "\nStore id: " + info.StoreId() +
         "\nversion: " + info.Version() + "\nshort version: " + info.ShortVersion() +
         "\nlanguage: " + info.Language() + "\ncountry: " + info.Country();
}

std::string InfoToStringExtension::ToString(IDeviceInfo& info) {
  // Some lines join two facts with a space: platform "android" and version "14" give "platform:
  // android 14".
  std::string text = "string: " + info.String() + "\nuid: " + info.Uid() + "\nidfa: " + info.AdvertisingId() +
                     " " + BoolText(info.AdvertisingIdEnabled()) + "\nplatform: " + info.Platform() + " " +
                     info.PlatformVersion() + "\narchitecture: " + info.Architecture();
  // The local shared pointer keeps the companion alive while its section is built, and the getter
  // is called once for both the null test and the use.
  if (auto app = info.AppInfo()) text += "\napp:\n" + ToString(*app);
  if (auto memory = info.MemoryInfo()) text += "\nmemory:\n" + ToString(*memory);
  if (auto storage = info.StorageInfo()) text += "\nstorage:\n" + ToString(*storage);
  if (auto network = info.NetworkInfo()) text += "\nnet:\n" + ToString(*network);
  return text;
}

// The figures are plain byte counts without a unit, so a 0 may also mean that the fact could not
// be told.
std::string InfoToStringExtension::ToString(IMemoryInfo& info) {
  return "total memory: " + std::to_string(info.TotalMemory()) +
         "\nfree memory: " + std::to_string(info.FreeMemory()) +
         "\nused memory: " + std::to_string(info.UsedMemory()) +
         "\nactive memory: " + std::to_string(info.ActiveMemory());
}

std::string InfoToStringExtension::ToString(IStorageInfo& info) {
  return "total storage: " + std::to_string(info.TotalStorage()) +
         "\nfree storage: " + std::to_string(info.FreeStorage()) +
         "\nused storage: " + std::to_string(info.UsedStorage());
}

std::string InfoToStringExtension::ToString(INetworkInfo& info) {
  // A missing proxy or address leaves its label with nothing after it, so this dump has three
  // lines in either case.
  return "conectivity: " + StatusName(info.Connectivity()) + "\nproxy: " + info.Proxy().value_or("") +
         "\nip address: " + info.IpAddress().value_or("");
}

}  // namespace Lanternfold::Hardware
