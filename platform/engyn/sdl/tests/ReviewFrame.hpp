#pragma once
// Review frames: real frames of the off-screen host written as PNG files for a person to open.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/SdlTextLayout.hpp"

namespace Engyn {

// Draws one more frame and writes it to frames/<name>.png under the current folder, printing
// its path; the path, or "" when it could not be written.
inline std::string WriteReviewFrame(SdlHost& sdl, HeadlessHost& host, const std::string& name) {
  sdl.BeginFrame();
  host.Step();
  sdl.EndFrame(false);
  Ref<Texture2D> shot = sdl.Capture();
  if (!shot) return "";
  std::string error;
  std::vector<uint8_t> png = shot->EncodeToPNG(error);
  const std::filesystem::path file = std::filesystem::current_path() / "frames" / (name + ".png");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) return "";
  std::cout << "frame: " << file.string() << "\n";
  return file.string();
}

// Whether the fonts the frames are drawn with are installed.
inline bool ReviewFontsInstalled() {
  SdlTextLayout fonts;
  return !fonts.FacePath(nullptr, FontStyle::Normal).empty();
}

}  // namespace Engyn
