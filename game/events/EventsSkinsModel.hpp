#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "game/model/ConfigRowsModel.hpp"
#include "game/shell/SpineAssetData.hpp"

class StatelessTimeComponent;
namespace Lanternfold::Utils {
class IUpdateScheduler;
}

// One skin of the live events: its id, its time window, its splash and logo bundles and the
// skeletons of its squirrel and piggy.
struct EventSkinData {
  std::string Id;
  // Seconds; a missing bound leaves that side open.
  std::optional<int64_t> StartTimestamp;
  std::optional<int64_t> EndTimestamp;
  ::SpineAssetData SquirrelAssetData;
  ::SpineAssetData PiggyAssetData;
  // The bundle names of the skin's splash picture ("splash_screen") and logo ("logo"), empty when
  // it names none.
  std::string SplashScreen;
  std::string Logo;

  // start <= now < end; a skin with neither bound has no window and is never active.
  bool IsActive(int64_t now) const;
  bool IsActive() const;
};

// The skins of the live events: the "liveops_skin" rows, and the skins read from them in
// configuration order (the list of skins may also come as the list's first item). Each skin with a
// window watches it and asks for its download when it opens; the current skin is asked for at once.
class EventsSkinsModel : public ConfigRowsModel {
 public:
  static constexpr const char* kDefaultSkinId = "default";
  // Where a skin due is sent: the skin manager of the services by default.
  using DownloadRequest = std::function<void(const EventSkinData&)>;

  explicit EventsSkinsModel(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& list,
                            DownloadRequest request = {},
                            std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> scheduler = nullptr);
  ~EventsSkinsModel() override;

  // The squirrel shipped with the game: what the "default" skin shows when the configuration
  // names no squirrel for it (the downloaded bundles are not there yet).
  static SpineAssetData BuiltInSquirrel();

  // The first skin whose window holds now, else the default skin.
  const EventSkinData& CurrentSkinData() const;
  const EventSkinData& CurrentSkinData(int64_t now) const;
  // The skin "default"; one of the shipped look when the configuration has none.
  const EventSkinData& DefaultSkinData() const { return _default; }
  const std::vector<EventSkinData>& Skins() const { return _skins; }
  // The windows stop watching: a model replaced by a newer configuration asks for nothing more.
  void Stop();

 private:
  void WatchWindows(const std::shared_ptr<Lanternfold::Utils::IUpdateScheduler>& scheduler);
  void RequestDownload(const EventSkinData& skin) const;

  std::vector<EventSkinData> _skins;
  EventSkinData _default;
  DownloadRequest _request;
  std::vector<std::unique_ptr<StatelessTimeComponent>> _windows;
  bool _priming = false;
  Liveness _life;
};
