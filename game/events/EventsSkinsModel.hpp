#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/ConfigRowsModel.hpp"
#include "game/shell/SpineAssetData.hpp"

// One skin of the live events: its id, its time window and the squirrel's skeleton files.
struct EventSkinData {
  std::string Id;
  // Seconds; a missing bound leaves that side open.
  std::optional<int64_t> StartTimestamp;
  std::optional<int64_t> EndTimestamp;
  ::SpineAssetData SquirrelAssetData;
  // The bundle name of the skin's splash picture ("splash_screen"), empty when it names none.
  std::string SplashScreen;

  // start <= now < end; a skin with neither bound has no window and is never active.
  bool IsActive(int64_t now) const;
};

// The skins of the live events: the "liveops_skin" rows, and the skins read from them in
// configuration order (the list of skins may also come as the list's first item).
class EventsSkinsModel : public ConfigRowsModel {
 public:
  static constexpr const char* kDefaultSkinId = "default";

  explicit EventsSkinsModel(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& list);

  // The squirrel shipped with the game: what the "default" skin shows when the configuration
  // names no squirrel for it (the downloaded bundles are not there yet).
  static SpineAssetData BuiltInSquirrel();

  // The first skin whose window holds now, else the default skin.
  const EventSkinData& CurrentSkinData() const;
  const EventSkinData& CurrentSkinData(int64_t now) const;
  // The skin "default"; one of the shipped look when the configuration has none.
  const EventSkinData& DefaultSkinData() const { return _default; }
  const std::vector<EventSkinData>& Skins() const { return _skins; }

 private:
  std::vector<EventSkinData> _skins;
  EventSkinData _default;
};
