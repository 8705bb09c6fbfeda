// Font files from bundles and downloads: any input loads or fails with a serialization error,
// and a loaded font names only plain face file names.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/assets/Font.hpp"
#include "platform/engyn/core/Exceptions.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    Engyn::Ref<Engyn::Font> font = Engyn::Font::FromJson(text, "fuzz", "fuzz.font.json");
    for (int f = 0; f < 4; ++f)
      FuzzCheck(Engyn::Font::IsSafeFaceName(font->FaceFile(static_cast<Engyn::Font::Face>(f))),
                "unsafe face name");
  } catch (const Engyn::SerializationError&) {
  }
  return 0;
}
