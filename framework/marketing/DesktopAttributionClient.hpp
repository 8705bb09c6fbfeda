#pragma once
#include <filesystem>
#include <string>

#include "framework/marketing/IAttributionClient.hpp"

namespace Lanternfold::Marketing {

// The desktop's development form: nothing is sent anywhere; the service's start delivers the
// conversion text of a local file once, as the service would after an install.
class DesktopAttributionClient : public EmptyAttributionClient {
 public:
  // A fixture larger than this is no conversion answer and is not read.
  static constexpr std::uintmax_t MaxFixtureBytes = 1 << 20;

  explicit DesktopAttributionClient(std::filesystem::path fixture) : _fixture(std::move(fixture)) {}

  void init(const std::string& key, const std::string& callbackObject) override;
  void CreateCallbackObject(const std::string& name, TextCallback onConversionData,
                            TextCallback onInviteLink) override {
    _onConversionData = std::move(onConversionData);
  }
  void DestroyCallbackObject(const std::string&) override { _onConversionData = nullptr; }

 private:
  std::filesystem::path _fixture;
  TextCallback _onConversionData;
  bool _delivered = false;
};

}  // namespace Lanternfold::Marketing
