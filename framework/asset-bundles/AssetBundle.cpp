/*
 * Reads the assets of one bundle folder and gives the same object again while it is still alive.
 * LoadAsset checks the name and the type, looks in the weak map _loaded, and has Read try the
 * files when it finds nothing live there. A picture can also be decoded elsewhere: PictureBytes
 * hands out the file's bytes, and Hold records the finished texture under the key LoadAsset uses,
 * so Held and later loads find it. The map keeps nothing alive; an asset lives as long as its
 * users hold it.
 */
#include "framework/asset-bundles/AssetBundle.hpp"

#include <exception>
#include <initializer_list>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/io/FileUtils.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::AssetBundlesClient {

std::shared_ptr<Engyn::EngineObject> AssetBundle::LoadAsset(std::string_view assetName,
                                                            const Engyn::TypeInfo& type,
                                                            std::string& error) const {
  error.clear();
  if (!AssetBundleManager::IsSafeName(assetName)) {
    error = "The bundle or asset name cannot name a file";
    return nullptr;
  }
  const bool picture = type == Engyn::TypeOf<Engyn::Texture2D>();
  if (!picture && type != Engyn::TypeOf<Engyn::TextAsset>()) {
    error = "Assets of type " + type.FullName() + " are not loaded from bundles";
    return nullptr;
  }
  // The type is part of the key, so a picture and a text asset both named "logo" do not replace
  // each other.
  const std::string key = type.FullName() + "/" + std::string(assetName);
  if (auto it = _loaded.find(key); it != _loaded.end()) {
    // An expired or destroyed object counts as absent: its entry is erased and the file is read
    // again.
    if (std::shared_ptr<Engyn::EngineObject> kept = it->second.lock(); kept && !kept->IsDestroyed())
      return kept;
    _loaded.erase(it);
  }
  std::shared_ptr<Engyn::EngineObject> asset = Read(assetName, picture, error);
  if (asset) _loaded[key] = asset;
  return asset;
}

namespace {
// Must give the same key LoadAsset builds for a Texture2D, or Held and Hold would miss its
// entries.
std::string PictureKey(std::string_view assetName) {
  return Engyn::TypeOf<Engyn::Texture2D>().FullName() + "/" + std::string(assetName);
}
}  // namespace

bool AssetBundle::PictureBytes(std::string_view assetName, std::vector<uint8_t>& bytes,
                               std::string& error) const {
  error.clear();
  if (!AssetBundleManager::IsSafeName(assetName)) {
    error = "The bundle or asset name cannot name a file";
    return false;
  }
  const std::string base = _folder + "/" + std::string(assetName);
  try {
    // The same order as pictureFiles in Read, so both choose the same file when two exist.
    for (const char* extension : {".png", AssetBundleManager::AssetExtension}) {
      const std::string file = base + extension;
      if (!IO::FileUtils::ExistsFile(file)) continue;
      bytes = IO::FileUtils::ReadAllBytes(file);
      return true;
    }
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  error = "No asset " + std::string(assetName) + " in bundle " + _name;
  return false;
}

Engyn::Ref<Engyn::Texture2D> AssetBundle::Held(std::string_view assetName) const {
  if (auto it = _loaded.find(PictureKey(assetName)); it != _loaded.end())
    if (std::shared_ptr<Engyn::EngineObject> kept = it->second.lock(); kept && !kept->IsDestroyed())
      return Engyn::Ref<Engyn::Texture2D>::FromObject(kept);
  return {};
}

// Replaces an entry already there; a null texture or a refused name changes nothing.
void AssetBundle::Hold(std::string_view assetName, const Engyn::Ref<Engyn::Texture2D>& texture) const {
  if (texture && AssetBundleManager::IsSafeName(assetName)) _loaded[PictureKey(assetName)] = texture.Owner();
}

// Expects a name LoadAsset has checked, since it goes straight into the path.
std::shared_ptr<Engyn::EngineObject> AssetBundle::Read(std::string_view assetName, bool picture,
                                                       std::string& error) const {
  const std::string base = _folder + "/" + std::string(assetName);
  const std::initializer_list<const char*> pictureFiles = {".png", AssetBundleManager::AssetExtension};
  const std::initializer_list<const char*> textFiles = {AssetBundleManager::AssetExtension, ".txt", ".json"};
  try {
    // The first file that exists decides, so the order of the extensions is their priority.
    for (const char* extension : picture ? pictureFiles : textFiles) {
      const std::string file = base + extension;
      if (!IO::FileUtils::ExistsFile(file)) continue;
      std::vector<uint8_t> bytes = IO::FileUtils::ReadAllBytes(file);
      if (!picture)
        return Engyn::TextAsset::Create(std::string(assetName), std::string(bytes.begin(), bytes.end()))
            .Owner();
      // Decoded when first drawn or read: a headless or off-screen start never pays for the
      // pixels of the title's backdrop. A damaged header or chunk still fails here.
      std::string decodeError;
      Engyn::Ref<Engyn::Texture2D> texture = Engyn::Texture2D::FromPngOnFirstUse(
          std::string(bytes.begin(), bytes.end()), std::string(assetName), decodeError);
      // A picture file that fails to decode ends the search; the next extension is not tried.
      if (!texture) {
        error = "Asset " + std::string(assetName) + " of bundle " + _name + " is no picture: " + decodeError;
        return nullptr;
      }
      return texture.Owner();
    }
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  error = "No asset " + std::string(assetName) + " in bundle " + _name;
  return nullptr;
}

}  // namespace Lanternfold::AssetBundlesClient
