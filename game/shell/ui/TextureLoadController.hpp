#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Lanternfold::AssetBundlesClient {
class AssetBundleManager;
}

// Loads a picture bundle's picture into the image of its object (one controller per image),
// with the loading spinner meanwhile and a default picture on error. Added at run time.
class TextureLoadController : public Engyn::Behaviour {
  ENGYN_TYPE(TextureLoadController, (Engyn::Behaviour))
 public:
  // Replaces the stored path, actions and flags; a load already under way still reports here.
  void LoadTexture(const std::string& path, const Engyn::Ref<Engyn::Image>& image, bool showSpinner,
                   float factorScale, std::function<void()> successCallback,
                   std::function<void()> errorCallback, const std::string& defaultpath = "");

  const Engyn::Ref<Engyn::SceneObject>& Spinner() const { return _spinner; }

 protected:
  void OnDisable() override;

 private:
  void CreateSpinner();
  void OnSuccess(const Engyn::Ref<Engyn::Texture2D>& texture);
  void OnError();
  void Download(const std::string& path, bool withErrorStep);

  std::shared_ptr<Lanternfold::AssetBundlesClient::AssetBundleManager> _assetBundleManager;
  Engyn::Ref<Engyn::Image> _image;
  float _scaleFactor = 0.5f;
  std::string _path;
  std::string _defaultPath;
  std::function<void()> _successCallback;
  std::function<void()> _errorCallback;
  bool _showSpinner = false;
  Engyn::Ref<Engyn::SceneObject> _spinner;
  Engyn::Ref<Engyn::Image> _spinnerImage;

 public:
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<TextureLoadController>& d);
};
