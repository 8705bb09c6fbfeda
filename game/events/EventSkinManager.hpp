#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engyn/core/Object.hpp"

// A bundle remembered on the device: its name and version.
struct StoredBundleData {
  std::string Id;
  int32_t Version = 0;
};

// The skins' pictures last chosen, remembered so the next start can show them before anything is
// downloaded. Until the skins' downloads are built nothing is remembered.
class EventSkinManager : public Engyn::Object {
 public:
  const std::optional<StoredBundleData>& SplashScreen() const { return _splashScreen; }

 protected:
  std::optional<StoredBundleData> _splashScreen;
};
