// Proxy texts from the platform's settings and the environment: parsing never fails badly, what
// it accepts is within bounds and reads back to itself, and no_proxy matching never fails.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/hardware/ProxyAddress.hpp"
#include "fuzz/FuzzCheck.hpp"

using Lanternfold::Hardware::ProxyAddress;

// Splits the input at its first line break: the first line is parsed as a proxy address, once by
// the environment's rules and once by the platform's, and the remainder serves as the no_proxy
// list. A refused address is a valid outcome; an accepted one must keep its bounds and survive
// being written and parsed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const size_t split = text.find('\n');
  const std::string_view first = text.substr(0, split);
  // Without a line break the list is empty and the whole input is the address.
  const std::string_view rest = split == std::string_view::npos ? std::string_view() : text.substr(split + 1);

  for (bool environment : {false, true}) {
    const auto parsed =
        environment ? ProxyAddress::ParseEnvironment(first) : ProxyAddress::ParsePlatform(first);
    if (!parsed) continue;
    FuzzCheck(!parsed->Host.empty() && parsed->Host.size() <= ProxyAddress::MaxHostLength,
              "a host out of bounds");
    FuzzCheck(parsed->Port >= 0 && parsed->Port <= 65535, "a port out of range");
    FuzzCheck(parsed->Scheme == "http" || parsed->Scheme == "https", "a scheme other than http");
    FuzzCheck(parsed->UserInfo.size() <= ProxyAddress::MaxUserInfoLength, "user info out of bounds");
    const std::string written = parsed->ToString();
    // The written form is always read by the environment's rules, so an address accepted from the
    // platform must be written in a form these accept as well.
    const auto again = ProxyAddress::ParseEnvironment(written);
    FuzzCheck(again && again->ToString() == written, "an address does not read back from its written form");
    FuzzCheck(ProxyAddress::NoProxyCovers("*", parsed->Host), "\"*\" does not cover a host");
    (void)ProxyAddress::NoProxyCovers(rest, parsed->Host);
  }
  (void)ProxyAddress::NoProxyCovers(first, rest);
  (void)ProxyAddress::IsLoopback(first);
  return 0;
}
