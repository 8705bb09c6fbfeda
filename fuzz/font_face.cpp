// Face files from bundles and downloads, as the desktop's text layout reads them (mapped and handed
// to SDL_ttf as memory): any bytes are measured, or fall back to the fixed metrics when they are no
// face, and open at a drawing size or not, without a crash. Skipped when SDL_ttf is missing.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/assets/Font.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/sdl/SdlTextLayout.hpp"

// Every face that cannot be opened is logged: not to the fuzzer's output.
struct Quiet final : Engyn::ILogSink {
  void Write(const Engyn::LogEntry&) override {}
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto previous = Engyn::Debug::SetSink(std::make_shared<Quiet>());
  static_cast<void>(previous);
  static const std::filesystem::path folder = [] {
    std::filesystem::path f =
        std::filesystem::temp_directory_path() / ("mg_fuzz_face_" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
  std::ofstream(folder / "face.ttf", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Engyn::Ref<Engyn::Font> font =
      Engyn::Font::FromJson(R"({"regular": "face.ttf"})", "fuzz", "fuzz.font.json", folder);
  // No system folders: only the input is read.
  std::unique_ptr<Engyn::SdlTextLayout> opened;
  try {
    opened = std::make_unique<Engyn::SdlTextLayout>(std::vector<std::filesystem::path>{});
  } catch (const std::exception&) {
    return 0;  // no SDL_ttf on this machine
  }
  Engyn::SdlTextLayout& layout = *opened;
  for (char32_t c : {U'A', U'g', U' ', U'\u00e9', U'\u4e2d', U'\U0001F600'}) {
    const float advance = layout.Advance(font.Get(), {c, 24.f});
    FuzzCheck(std::isfinite(advance), "an advance that is no number");
  }
  const Engyn::TextLineMetrics metrics = layout.LineMetrics(font.Get(), 24.f, Engyn::FontStyle::Normal);
  FuzzCheck(std::isfinite(metrics.height) && std::isfinite(metrics.ascent),
            "line metrics that are no number");
  (void)layout.FaceAt(font.Get(), Engyn::FontStyle::Normal, 13);
  return 0;
}
