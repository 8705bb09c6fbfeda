/*
 * Loads a PNG and an optional JSON file beside it into a texture and a sprite covering all of it.
 * The settings start from defaults and each key found replaces one. Problems end in a
 * SerializationError that starts with the file at fault; for a bad value it adds the JSON path, as
 * in "x.png.json: /pivot/1: expected a number, not string".
 */
#include "platform/engyn/assets/TextureFiles.hpp"

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Engyn::detail {

namespace {
using Json = nlohmann::ordered_json;

[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& what) {
  throw SerializationError(file + ": " + path + ": " + what);
}

float Number(const Json& v, const std::string& file, const std::string& path) {
  if (!v.is_number()) Fail(file, path, std::string("expected a number, not ") + v.type_name());
  return v.get<float>();
}

// The length must match exactly. The index is added to the path, so a bad third entry of "/border"
// is reported at "/border/2".
void Floats(const Json& v, const std::string& file, const std::string& path, float* out, size_t n) {
  if (!v.is_array() || v.size() != n)
    Fail(file, path, "expected a list of " + std::to_string(n) + " numbers");
  for (size_t i = 0; i < n; ++i) out[i] = Number(v[i], file, path + "/" + std::to_string(i));
}
}  // namespace

LoadedTexture ReadTexture(const std::filesystem::path& png, const std::string& name) {
  const std::string file = png.string();
  std::string error;
  // The pixels may stay undecoded; the size, which the sprite needs below, is known either way.
  Ref<Texture2D> texture = Texture2D::FromPngOnFirstUse(ReadWholeFile(png), name, error);
  if (!texture) throw SerializationError(file + ": " + error);

  float ppu = Sprite::DefaultPixelsPerUnit;
  Vector2 pivot{0.5f, 0.5f};
  Vector4 border;
  std::filesystem::path metaPath = png;
  // Appends to the whole name instead of replacing the extension: "cat.png" gives "cat.png.json".
  metaPath += ".json";
  std::error_code ec;
  // With an error code this overload does not throw; a path that cannot be examined counts as
  // having no meta file.
  if (std::filesystem::is_regular_file(metaPath, ec)) {
    const std::string meta = metaPath.string();
    const std::string text = ReadWholeFile(metaPath);
    Json doc;
    try {
      doc = Json::parse(text);
    } catch (const Json::exception& e) {
      throw SerializationError(meta + ": not valid JSON: " + detail::JsonErrorText(e));
    }
    // Must come before the loop, as key() works only on the members of an object.
    if (!doc.is_object()) Fail(meta, "/", "expected an object");
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      const std::string path = "/" + LoggedText(it.key());
      if (it.key() == "pixelsPerUnit") {
        ppu = Number(*it, meta, path);
        // Negated so that NaN, for which each comparison is false, is refused too.
        if (!(ppu > 0.f)) Fail(meta, path, "pixels per unit must be above 0");
      } else if (it.key() == "pivot") {
        float p[2];
        Floats(*it, meta, path, p, 2);
        pivot = {p[0], p[1]};
      } else if (it.key() == "border") {
        float b[4];
        Floats(*it, meta, path, b, 4);
        for (float x : b)
          if (!(x >= 0.f)) Fail(meta, path, "border sizes are 0 or more");
        border = {b[0], b[1], b[2], b[3]};
      } else {
        // A misspelt key stops the load instead of silently leaving the default in place.
        Fail(meta, path, "unknown key \"" + LoggedText(it.key()) + "\"");
      }
    }
  }
  Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  Ref<Sprite> sprite = Sprite::Create(texture, whole, pivot, ppu, border);
  return {texture, sprite};
}

}  // namespace Engyn::detail
