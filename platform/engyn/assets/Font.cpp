/*
 * Turns the text of a font file into a Font and picks the face file for a requested style.
 * FromJson checks the fields strictly and stores the names by face number, and FaceFile reads them
 * back with fallbacks.
 */
#include "platform/engyn/assets/Font.hpp"

#include <nlohmann/json.hpp>

#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

Ref<Material> Font::SharedMaterial() const {
  if (!_material) {
    // Made once and kept, so later calls return the same material, named after the font as it was
    // called at that moment.
    _material = ScriptableObject::Create<Material>();
    _material->SetName(Name() + " Material");
  }
  return _material;
}

bool Font::IsSafeFaceName(std::string_view name) {
  // The search covers the whole name, so "a..ttf" is refused too.
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
  return true;
}

Ref<Font> Font::FromJson(std::string_view json, std::string name, std::string fileForMessages,
                         std::filesystem::path folder) {
  auto fail = [&](const std::string& why) { throw SerializationError(fileForMessages + ": " + why); };
  // With exceptions off, malformed text gives a discarded value, which fails below as a
  // SerializationError.
  nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) fail("a font file is a JSON object");
  auto font = std::make_shared<Font>();
  // In the order of the Face enum, because the index found becomes the slot in _faces.
  static constexpr const char* keys[] = {"regular", "bold", "italic", "boldItalic"};
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    int face = -1;
    for (int k = 0; k < 4; ++k)
      if (it.key() == keys[k]) face = k;
    if (face < 0) fail("unknown field \"" + it.key() + "\"");
    if (!it.value().is_string()) fail("\"" + it.key() + "\" is not a file name");
    const std::string& file = it.value().get_ref<const std::string&>();
    if (!IsSafeFaceName(file)) fail("\"" + it.key() + "\" must be a plain file name without folders");
    font->_faces[static_cast<size_t>(face)] = file;
  }
  // Empty names were refused above, so an empty slot means the key was absent.
  if (font->_faces[Regular].empty()) fail("\"regular\" is missing");
  font->_folder = std::move(folder);
  font->SetName(std::move(name));
  return Ref<Font>(std::move(font));
}

const std::string& Font::FaceFile(Face face) const {
  if (!_faces[face].empty()) return _faces[face];
  // With just regular and italic present, bold italic gives the italic file.
  if (face == BoldItalic) {
    if (!_faces[Bold].empty()) return _faces[Bold];
    if (!_faces[Italic].empty()) return _faces[Italic];
  }
  return _faces[Regular];
}

}  // namespace Engyn
