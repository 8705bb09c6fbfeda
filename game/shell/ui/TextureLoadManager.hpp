#pragma once
#include <functional>
#include <string>
#include <utility>

#include "game/shell/ShowSpinner.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Image;
}

// Puts a picture named by the game into a UI image: from the built-in resources, or from the
// picture bundle "<name>_png" of the bundles folder, whose asset "<name>" holds the PNG.
class TextureLoadManager {
 public:
  // Success and error callbacks are optional. A name that cannot name a bundle file loads
  // nothing and takes the failure path; the loading spinner is not drawn.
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
};
