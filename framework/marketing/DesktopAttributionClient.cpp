/*
 * Answers init by handing the text of a local file to the stored conversion callback.
 */
#include "framework/marketing/DesktopAttributionClient.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include "framework/base/Log.hpp"

namespace Lanternfold::Marketing {

namespace {
constexpr const char* kTag = "DesktopAttributionClient";
}

void DesktopAttributionClient::init(const std::string&, const std::string&) {
  // A call before CreateCallbackObject has stored a callback does not use up the one delivery.
  if (_delivered || !_onConversionData) return;
  // Set before the file is looked at, so a missing or oversized file also counts as delivered and
  // is not tried again.
  _delivered = true;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(_fixture, error);
  if (error || size > MaxFixtureBytes) {
    Base::Log::w(kTag, "No attribution fixture read from " + _fixture.string());
    return;
  }
  std::ifstream in(_fixture, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  _onConversionData(text);
}

}  // namespace Lanternfold::Marketing
