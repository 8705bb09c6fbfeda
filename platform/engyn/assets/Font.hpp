#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// A font resource (.font.json): the file names of its faces, e.g.
//   {"regular": "DejaVuSans.ttf", "bold": "DejaVuSans-Bold.ttf",
//    "italic": "DejaVuSans-Oblique.ttf", "boldItalic": "DejaVuSans-BoldOblique.ttf"}
// Only "regular" is required. Face files are plain file names, looked up by the text layout in
// the font's own folder and the system's font folders; a name with a separator or ".." is
// refused, so a font from a download cannot reach other files. Loading reads no face file.
class Font final : public EngineObject {
  ENGYN_TYPE(Font, (EngineObject))
 public:
  enum Face { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };
  static constexpr const char* DefaultPath = "Fonts/Default";

  // Throws SerializationError naming `fileForMessages` when the text is not a font file.
  static Ref<Font> FromJson(std::string_view json, std::string name, std::string fileForMessages,
                            std::filesystem::path folder = {});
  // True for a plain file name: not empty, no '/', '\\' or NUL, not "." or "..", no "..".
  static bool IsSafeFaceName(std::string_view name);

  // The face's file name; a missing face falls back to regular (bold italic to bold, then
  // italic).
  const std::string& FaceFile(Face face) const;
  bool HasFace(Face face) const { return !_faces[face].empty(); }
  // The folder the .font.json lies in (empty for fonts made from text).
  const std::filesystem::path& Folder() const { return _folder; }
  // The material every label of this font shares (made on first use).
  Ref<Material> SharedMaterial() const;

 private:
  std::array<std::string, 4> _faces;
  std::filesystem::path _folder;
  mutable Ref<Material> _material;
};

}  // namespace Engyn
