/*
 * Remembers which splash and logo bundles were last chosen and downloaded. The constructor fills
 * both entries from the device preference; afterwards a chosen skin goes through Fetch, whose
 * success callback replaces one entry and writes the whole preference back. The two downloads are
 * independent, so one may fail or finish first without changing the other's entry.
 */
#include "game/events/EventSkinManager.hpp"

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/Log.hpp"
#include "game/events/EventsSkinsModel.hpp"
#include "game/shell/BundleDownloader.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/Texture2D.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::AssetBundlesClient::AssetBundleManager;

// Null or non-dictionary input gives an empty id, which stands for nothing remembered.
StoredBundleData StoredBundleData::Parse(const AttrPtr<Attr>& data) {
  if (!data || !data->IsDic()) return {};
  const AttrPtr<AttrDic> dic = data->AsDic();
  // A dictionary or list in place of a value reads as an empty value.
  return StoredBundleData(dic->GetValue("id")->ToString(), dic->GetValue("version")->ToInt());
}

AttrPtr<AttrDic> StoredBundleData::Serialize() const {
  // Uses the same keys as Parse, so the two must change together.
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue("id", Id);
  dic->SetValue("version", Version);
  return dic;
}

namespace {

void DownloadPicture(const std::string& name, std::function<void()> onSuccess,
                     std::function<void()> onError) {
  BundleDownloader<Engyn::Texture2D>(
      name, EventSkinManager::kPictureExtension,
      [onSuccess = std::move(onSuccess)](const Engyn::Ref<Engyn::Texture2D>& texture) {
        // Success is passed on only when a texture arrived, so an empty result never changes the
        // remembered entry.
        if (texture && onSuccess) onSuccess();
      },
      std::move(onError));
}

}  // namespace

EventSkinManager::EventSkinManager(Download download)
    : _download(download ? std::move(download) : Download(DownloadPicture)) {
  AttrPtr<Attr> stored;
  const std::string text = Engyn::Prefs::Current().GetString(kPreferenceKey);
  // A malformed preference reads as nothing remembered.
  if (!text.empty()) {
    try {
      stored = JsonAttrParser().ParseString(text);
    } catch (const std::exception& e) {
      Lanternfold::Base::Log::w(std::string("[EventSkinManager] Unreadable \"event_skin\": ") + e.what());
    }
  }
  // Valid JSON of another shape, such as a list, also counts as nothing remembered.
  const AttrPtr<AttrDic> dic = stored && stored->IsDic() ? stored->AsDic() : nullptr;
  // Parse returns a value even for null, so both optionals are set from here on; test the id, not
  // the optional, to see whether a picture is remembered.
  _splashScreen = StoredBundleData::Parse(dic ? dic->Get("splash_screen") : nullptr);
  _logo = StoredBundleData::Parse(dic ? dic->Get("logo") : nullptr);
}

int32_t EventSkinManager::CatalogueVersion(const std::string& name) {
  auto data = AssetBundleManager::GetAssetBundleParsedData(name + kPictureExtension);
  return data ? data->Version : 1;
}

void EventSkinManager::DownloadAndStoreDataInDevice(const EventSkinData& skin) {
  // The version is read when the download is requested, and that same version is stored on
  // success.
  Fetch(StoredBundleData(skin.SplashScreen, CatalogueVersion(skin.SplashScreen)),
        &EventSkinManager::_splashScreen);
  Fetch(StoredBundleData(skin.Logo, CatalogueVersion(skin.Logo)), &EventSkinManager::_logo);
}

void EventSkinManager::Fetch(StoredBundleData chosen,
                             std::optional<StoredBundleData> EventSkinManager::*entry) {
  // A name that could leave the bundles' folder loads nothing.
  if (chosen.Id.empty() || !AssetBundleManager::IsSafeName(chosen.Id + kPictureExtension)) return;
  // Copied first, since chosen is moved into the callback within the same call.
  const std::string name = chosen.Id;
  _download(name,
            [this, guard = _life.Guard(), chosen = std::move(chosen), entry] {
              // The callback may run after the manager is destroyed, so the guard has to be tested
              // before any member is touched.
              if (!guard) return;
              this->*entry = chosen;
              WritePreference();
            },
            {});
}

// Both entries are written each time, an unset one as an empty id and version 0, so storing a new
// logo keeps the splash already remembered.
void EventSkinManager::WritePreference() const {
  auto dic = MakeAttr<AttrDic>();
  dic->Set("splash_screen", _splashScreen.value_or(StoredBundleData()).Serialize());
  dic->Set("logo", _logo.value_or(StoredBundleData()).Serialize());
  Engyn::Prefs::Current().SetString(kPreferenceKey, JsonAttrSerializer().SerializeString(dic));
}
