#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Liveness.hpp"
#include "platform/engyn/core/Object.hpp"

struct EventSkinData;

// A bundle remembered on the device: its name and version.
struct StoredBundleData {
  StoredBundleData() = default;
  StoredBundleData(std::string id, int32_t version) : Id(std::move(id)), Version(version) {}
  // {"id", "version"}; a missing or malformed entry reads as an empty id and version 0.
  static StoredBundleData Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data);
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize() const;

  std::string Id;
  int32_t Version = 0;
};

// The skins' pictures last chosen, remembered in the device preference "event_skin" so the next
// start can show them before anything is downloaded. Each entry changes only once its own
// download has succeeded.
class EventSkinManager : public Engyn::Object {
 public:
  static constexpr const char* kPreferenceKey = "event_skin";
  static constexpr const char* kPictureExtension = "_png";
  // Loads the bundle `name + kPictureExtension`, then one of the two actions (none when no load
  // could start).
  using Download = std::function<void(const std::string& name, std::function<void()> onSuccess,
                                      std::function<void()> onError)>;

  // Reads the preference; the bundle downloader by default.
  explicit EventSkinManager(Download download = {});

  // Chooses the skin's splash and logo, with their catalogue versions, and downloads both.
  virtual void DownloadAndStoreDataInDevice(const EventSkinData& skin);

  const std::optional<StoredBundleData>& SplashScreen() const { return _splashScreen; }
  const std::optional<StoredBundleData>& Logo() const { return _logo; }
  // The catalogue's version of the bundle `name + kPictureExtension`; 1 when it is not listed.
  static int32_t CatalogueVersion(const std::string& name);

 protected:
  std::optional<StoredBundleData> _splashScreen;
  std::optional<StoredBundleData> _logo;

 private:
  void Fetch(StoredBundleData chosen, std::optional<StoredBundleData> EventSkinManager::*entry);
  void WritePreference() const;

  Download _download;
  Liveness _life;
};
