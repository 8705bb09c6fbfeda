#include "framework/io/ImageUtils.hpp"

#include <exception>
#include <stdexcept>
#include <vector>

#include "framework/io/FileUtils.hpp"

namespace Lanternfold::IO {

std::optional<Base::Error> ImageUtils::SaveTextureToFile(const Engyn::Ref<Engyn::Texture2D>& texture,
                                                         const std::string& fileName) {
  try {
    if (!texture) throw std::invalid_argument("The texture is null or destroyed.");
    std::string error;
    std::vector<uint8_t> png = texture->EncodeToPNG(error);
    if (png.empty()) throw std::runtime_error(error);
    FileUtils::WriteAllBytes(fileName, png);
    return std::nullopt;
  } catch (const std::exception& e) {
    return Base::Error("Could not write the file. " + std::string(e.what()));
  }
}

}  // namespace Lanternfold::IO
