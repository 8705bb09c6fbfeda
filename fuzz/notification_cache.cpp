// The title's tracking of delivered local notifications on a "nextNotif" text: any text is either
// left as it is or written back as a cache that parses, holding no item whose time has passed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/FuzzCheck.hpp"
#include "game/ads-notifications/CacheNotificationCollectionModel.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "platform/engyn/app/Prefs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  constexpr int64_t now = 1'700'000'000;
  Engyn::Prefs::SetCurrent(std::make_shared<Engyn::Prefs>());
  Engyn::Prefs::Current().SetString(TitleStartPopups::kNextNotifKey, text);
  const bool readable = !text.empty() && CacheNotificationCollectionModel::Parse(text).has_value();
  TitleStartPopups::TrackNotifications(now, std::string("/daily"));
  const std::string after = Engyn::Prefs::Current().GetString(TitleStartPopups::kNextNotifKey);
  if (!readable) {
    FuzzCheck(after == text, "a cache that does not read is left alone");
    return 0;
  }
  const auto written = CacheNotificationCollectionModel::Parse(after);
  FuzzCheck(written.has_value(), "the written cache parses");
  for (const auto& item : written->Items)
    FuzzCheck(!item.HasTime || item.Model.TimeMilli >= now, "no passed notification is kept");
  return 0;
}
