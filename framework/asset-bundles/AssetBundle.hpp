#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Texture2D;
class TypeInfo;
}  // namespace Engyn

namespace Lanternfold::AssetBundlesClient {

// A bundle loaded on the device: its folder, holding one file per asset. A picture is
// "<asset>.png" or "<asset>.bytes" holding PNG data; a text asset "<asset>.bytes", ".txt" or
// ".json".
class AssetBundle : public Engyn::Object {
 public:
  AssetBundle(std::string name, std::string folder) : _name(std::move(name)), _folder(std::move(folder)) {}

  const std::string& Name() const { return _name; }
  const std::string& Folder() const { return _folder; }

  // The asset as a `type` (Texture2D or TextAsset), or none with `error` set. A name that could
  // leave the folder loads nothing. While an asset loaded before is still alive, it is the one
  // given again (as a bundle's asset is), without reading its file.
  std::shared_ptr<Engyn::EngineObject> LoadAsset(std::string_view assetName, const Engyn::TypeInfo& type,
                                                 std::string& error) const;
  template <class T>
  Engyn::Ref<T> LoadAsset(std::string_view assetName) const {
    std::string error;
    return Engyn::Ref<T>::FromObject(LoadAsset(assetName, Engyn::TypeOf<T>(), error));
  }

  // The PNG bytes of the picture `assetName`, as LoadAsset would read them; false with `error`
  // set when there is none or the name could leave the folder.
  bool PictureBytes(std::string_view assetName, std::vector<uint8_t>& bytes, std::string& error) const;
  // The picture `assetName` while one loaded (or held) before is alive, else none.
  Engyn::Ref<Engyn::Texture2D> Held(std::string_view assetName) const;
  // `texture` is the picture `assetName` from now on, while it lives (a picture decoded
  // elsewhere from this bundle's bytes).
  void Hold(std::string_view assetName, const Engyn::Ref<Engyn::Texture2D>& texture) const;
  // Forgets the assets it gave; those still held elsewhere live on.
  void Unload() { _loaded.clear(); }

 private:
  std::string _name;
  std::string _folder;
  std::shared_ptr<Engyn::EngineObject> Read(std::string_view assetName, bool picture,
                                            std::string& error) const;

  mutable std::map<std::string, std::weak_ptr<Engyn::EngineObject>, std::less<>> _loaded;
};

}  // namespace Lanternfold::AssetBundlesClient
