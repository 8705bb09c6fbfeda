// The "event_skin" device preference: any text reads without throwing, as two entries that
// write back and read again to the same ids and versions.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "game/events/EventSkinManager.hpp"
#include "platform/engyn/app/Prefs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog::Install();
  const std::string text(reinterpret_cast<const char*>(data), size);
  Engyn::Prefs::SetCurrent(std::make_shared<Engyn::Prefs>());
  Engyn::Prefs::Current().SetString(EventSkinManager::kPreferenceKey, text);
  const auto skins = std::make_shared<EventSkinManager>(
      [](const std::string&, std::function<void()>, std::function<void()>) {});
  for (const auto& entry : {skins->SplashScreen(), skins->Logo()}) {
    FuzzCheck(entry.has_value(), "a read entry is missing");
    const StoredBundleData again = StoredBundleData::Parse(entry->Serialize());
    FuzzCheck(again.Id == entry->Id && again.Version == entry->Version, "an entry changed when written");
  }
  return 0;
}
