#pragma once
#include <optional>
#include <string>

#include "framework/base/Error.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::IO {

// Textures to image files.
class ImageUtils {
 public:
  // Encodes the texture as PNG and writes it through FileUtils::WriteAllBytes (atomically).
  // None on success; on any failure an Error "Could not write the file. " + the failure's text.
  static std::optional<Base::Error> SaveTextureToFile(const Engyn::Ref<Engyn::Texture2D>& texture,
                                                      const std::string& fileName);
};

}  // namespace Lanternfold::IO
