#include "framework/hardware/IosNetworkInfo.hpp"

#include <algorithm>
#include <exception>

#include "framework/hardware/InfoToStringExtension.hpp"
#include "framework/hardware/IosHardwareBridge.hpp"

namespace Lanternfold::Hardware {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// A host, optionally with ":port": letters, digits, '.', '-', '_' and the brackets of an IPv6 host.
bool IsHostAndPort(std::string_view text) {
  if (text.empty()) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_' || c == ':' || c == '[' || c == ']';
  });
}

}  // namespace

INetworkInfoStatus IosNetworkInfo::StatusOf(std::string_view text) {
  const std::string name = Lower(text);
  if (name == "wifi" || name == "reachableviawifi" || name == "1")
    return INetworkInfoStatus::ReachableViaWiFi;
  if (name == "wwan" || name == "cellular" || name == "reachableviawwan" || name == "2")
    return INetworkInfoStatus::ReachableViaWWAN;
  if (name == "none" || name == "notreachable" || name == "0") return INetworkInfoStatus::NotReachable;
  return INetworkInfoStatus::Unknown;
}

INetworkInfoStatus IosNetworkInfo::Connectivity() {
  return StatusOf(IosHardwareBridge::LFEngynHardwareGetNetworkConnectivity());
}

std::optional<std::string> IosNetworkInfo::Proxy() {
  try {
    const std::string host = IosHardwareBridge::LFEngynHardwareGetNetworkProxy();
    if (!IsHostAndPort(host)) return std::nullopt;
    return "http://" + host;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> IosNetworkInfo::IpAddress() {
  std::string address = IosHardwareBridge::LFEngynHardwareGetNetworkIpAddress();
  if (address.empty()) return std::nullopt;
  return address;
}

std::string IosNetworkInfo::ToString() const {
  return InfoToStringExtension::ToString(const_cast<IosNetworkInfo&>(*this));
}

}  // namespace Lanternfold::Hardware
