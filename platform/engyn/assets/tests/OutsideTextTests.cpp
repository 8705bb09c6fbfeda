// The data-file readers' errors carry the file's text in its logged form only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/engyn/assets/AudioFiles.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/SceneFiles.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/assets/TextureFiles.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using namespace Engyn;

// A megabyte string that starts with a terminal escape and is never closed.
std::string HostileString() {
  // 1 << 20 is 1,048,576 letters, far above the 600-byte limit checked below. The control bytes
  // stand at the front, where even a shortened quotation would include them.
  return "\"\x1b]0;owned\x07" + std::string(1 << 20, 'a');
}

void Write(const fs::path& file, const std::string& text) {
  // Binary mode keeps the PNG bytes from being altered as line ends on Windows. The temporary
  // stream closes at the end of the statement, so the file is complete on return.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

TEST(DataFileErrors, AMegabyteOfHostileTextGivesAShortInertMessage) {
  HeadlessHost host;
  Testing::TempFolder folder{"outside_text"};
  {
    Ref<Texture2D> pixel = Texture2D::Create(1, 1, "pixel");
    const auto png = pixel->EncodeToPNG();
    // Built from a range, so zero bytes inside the image do not cut the string short.
    Write(folder / "pixel.png", std::string(png.begin(), png.end()));
  }
  Write(folder / "pixel.png.json", "{\"pivot\": " + HostileString());
  Write(folder / "beep.ogg.json", "{\"length\": " + HostileString());
  fs::create_directories(folder / "scenes");
  Write(folder / "scenes" / SceneFiles::BuildListFile, "[" + HostileString());

  struct Case {
    const char* name;
    // Deferred so that each read runs inside the try block of the loop.
    std::function<void()> read;
  };
  const Case cases[] = {
      {"template", [] { DataFiles::ReadTemplate("{\"root\": " + HostileString(), "t.tpl.json"); }},
      {"template key",
       [] {
         DataFiles::ReadTemplate(R"({"\u001b]0;owned\u0007)" + std::string(1 << 20, 'k') + "\": 1}",
                                 "t.tpl.json");
       }},
      {"texture key",
       [&] {
         Write(folder / "pixel.png.json", R"({"\u001b[2J)" + std::string(1 << 20, 'k') + "\": 1}");
         detail::ReadTexture(folder / "pixel.png", "pixel");
       }},
      {"build list", [&] { SceneFiles::ReadBuildList(folder / "scenes"); }},
      {"texture meta", [&] { detail::ReadTexture(folder / "pixel.png", "pixel"); }},
      {"audio meta", [&] { detail::ReadAudioClip(folder / "beep.ogg", "beep"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string message;
    try {
      c.read();
    } catch (const std::exception& e) {
      message = e.what();
    }
    // The message stays empty if the read returns normally, so this catches a read that wrongly
    // succeeds.
    ASSERT_FALSE(message.empty()) << "the read fails";
    // The printed excerpt is cut too, so a failure here does not flood the test output.
    EXPECT_LT(message.size(), 600u) << message.substr(0, 600);
    EXPECT_EQ(message.find('\x1b'), std::string::npos);
    EXPECT_EQ(message.find('\x07'), std::string::npos);
  }
}

}  // namespace
