#pragma once
#include <functional>
#include <string>
#include <utility>

#include "game/shell/ShowSpinner.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Image;
class SceneObject;
}  // namespace Engyn

// Puts a picture named by the game into a UI image: from the built-in resources, or from the
// picture bundle "<name>_png" whose asset "<name>" holds it (through the image's
// TextureLoadController, with the shared spinner meanwhile).
class TextureLoadManager {
 public:
  static constexpr const char* SpinnerTemplateName = "Spinner";

  // Success and error callbacks are optional. A picture already shown under that name succeeds
  // at once; the resources road answers at once; a bundle on the device too.
  static void LoadTexture(const std::string& path, const Engyn::Ref<Engyn::Image>& image,
                          ShowSpinner showSpinner = ShowSpinner::FALSE, float factorScale = 0.5f,
                          std::function<void()> successCallback = {},
                          std::function<void()> errorCallback = {}, bool fromResources = false,
                          const std::string& defaultPath = "");
  // The form of the callers that name the spinner by a flag.
  static void LoadTexture(const std::string& path, const Engyn::Ref<Engyn::Image>& image, bool showSpinner,
                          float factorScale, std::function<void()> successCallback,
                          std::function<void()> errorCallback, bool fromResources = false,
                          const std::string& defaultPath = "") {
    LoadTexture(path, image, showSpinner ? ShowSpinner::TRUE : ShowSpinner::FALSE, factorScale,
                std::move(successCallback), std::move(errorCallback), fromResources, defaultPath);
  }

  // An image shown only once its picture is there: `defaultAsset` while offline, else
  // `configAsset`; on failure the image stays disabled.
  static void LoadOptionalImage(const Engyn::Ref<Engyn::Image>& image, const std::string& configAsset,
                                ShowSpinner showSpinner, const std::string& defaultAsset);

  // The shared spinner template of the running engine, once a load asked for it; none before or
  // when the resource is missing.
  static Engyn::Ref<Engyn::SceneObject> SpinnerTemplate();
};
