#pragma once
#include <filesystem>
#include <string>

#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"

namespace Engyn::detail {

struct LoadedTexture {
  Ref<Texture2D> texture;
  Ref<Sprite> sprite;  // the whole texture, shaped by the meta file when there is one
};

// Reads "x.png" and its meta file "x.png.json" ({"pixelsPerUnit": 100, "pivot": [0.5, 0.5],
// "border": [left, bottom, right, top]}, every key optional). Both are named `name`. Throws
// SerializationError naming the file (and the JSON path for the meta file) when either does
// not load.
LoadedTexture ReadTexture(const std::filesystem::path& png, const std::string& name);

}  // namespace Engyn::detail
