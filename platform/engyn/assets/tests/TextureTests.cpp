// Textures and PNG files, sprites with their meta files, materials, and the data-file parts
// that rectangles and layers add.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/assets/PngCodec.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/assets/tests/TestTypes.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Layers.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace {

using namespace Engyn;
namespace fs = std::filesystem;

// Neighbouring pixels differ in colour and alpha, so a shifted or flipped picture does not compare
// equal. The colours wrap past 255: at x = 7, 7 * 40 = 280 is stored as 24.
std::vector<uint8_t> Checker(int w, int h) {
  Ref<Texture2D> t = Texture2D::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t->SetPixel32(x, y,
                    Color32(static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 40), 7,
                            static_cast<uint8_t>((x + y) % 2 ? 255 : 128)));
  return t->EncodeToPNG();
}

void Write(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  // Binary mode keeps bytes that look like line ends from being translated, which would damage a
  // PNG. The temporary stream closes at the end of the statement, so the file is complete when the
  // next line runs.
  std::ofstream(p, std::ios::binary) << bytes;
}
void Write(const fs::path& p, const std::vector<uint8_t>& bytes) {
  Write(p, std::string(bytes.begin(), bytes.end()));
}

// A resources folder of its own for each test.
struct TextureFixture : testing::Test {
  HeadlessHost host;
  fs::path root;
  TextureFixture() {
    Lanternfold::Tests::RegisterTestTypes();
    // The folder carries the test's name, so tests running side by side do not share files. It is
    // emptied first in case an earlier run stopped before its cleanup.
    root = fs::path(testing::TempDir()) /
           ("textures_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  // The body of the destructor runs before the members go, so the folder is removed while the host
  // is still up.
  ~TextureFixture() override { fs::remove_all(root); }
  // Tests call this after writing their files, so the folder is complete when it becomes the
  // resource root.
  void Use() { Resources::SetRoot(root); }
};

TEST(Png, RoundTripKeepsPixelsAndRowsRunFromTheBottom) {
  HeadlessHost host;
  Ref<Texture2D> t = Texture2D::Create(3, 2, "tile");
  t->SetPixel32(0, 0, Color32(255, 0, 0, 255));  // bottom left
  t->SetPixel32(2, 1, Color32(0, 0, 255, 100));  // top right
  t->SetPixel(1, 1, Color(0, 1, 0, 0.5f));
  // Writing outside the picture does nothing, while reading outside it, checked further down,
  // gives the nearest edge pixel.
  t->SetPixel32(9, 9, Color32(1, 2, 3, 4));  // outside: ignored
  std::vector<uint8_t> png = t->EncodeToPNG();
  ASSERT_GT(png.size(), 8u);

  std::string error;
  Ref<Texture2D> back = Texture2D::FromPng(png, "back", error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->Name(), "back");
  EXPECT_EQ(back->Width(), 3);
  EXPECT_EQ(back->Height(), 2);
  EXPECT_TRUE(std::equal(t->GetPixels32().begin(), t->GetPixels32().end(), back->GetPixels32().begin()));
  EXPECT_EQ(back->GetPixel32(0, 0), Color32(255, 0, 0, 255));
  // (-5, 99) is clamped to x = 0 and y = 1, the top left pixel of a 3 x 2 picture.
  EXPECT_EQ(back->GetPixel32(-5, 99), back->GetPixel32(0, 1)) << "clamped to the edge";

  // The decoder's rows: the first row of the file is the top one.
  PngCodec::Image image;
  ASSERT_TRUE(PngCodec::Decode(png, image, error));
  // Index 5 is 1 * 3 + 2, the pixel at x = 2 in the second row. It holds the top right colour, so
  // the decoded pixels already run from the bottom row up, as the texture's do.
  EXPECT_EQ(image.pixels[5], Color32(0, 0, 255, 100));

  // LoadImage takes the new size; a bad file leaves the texture as it was.
  Ref<Texture2D> target = Texture2D::Create(1, 1);
  ASSERT_TRUE(target->LoadImage(png, error));
  EXPECT_EQ(target->Width(), 3);
  uint32_t version = target->Version();
  std::vector<uint8_t> junk(20, 0x42);
  EXPECT_FALSE(target->LoadImage(junk, error));
  EXPECT_EQ(target->Width(), 3);
  // An unchanged version tells whoever watches it that there is nothing new to take over after the
  // failed load.
  EXPECT_EQ(target->Version(), version);
}

TEST(Png, TruncatedCorruptAndOversizedFilesFailCleanly) {
  std::vector<uint8_t> good = Checker(4, 4);
  // The header declares another size, with its checksum made right, so only the bound refuses it.
  auto resized = [&](uint32_t w, uint32_t h) {
    std::vector<uint8_t> png = good;
    // PNG numbers are stored with the highest byte first: the shifts are 24, 16, 8 and 0.
    auto put32 = [&](size_t at, uint32_t v) {
      for (int i = 0; i < 4; ++i) png[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    };
    // The header's data starts at byte 16, after the 8 signature bytes, the chunk's 4 length bytes
    // and its 4 type bytes. Width comes first, then height at 20.
    put32(16, w);
    put32(20, h);
    uint32_t crc = 0xffffffffu;  // over "IHDR" and its 13 bytes
    for (size_t i = 12; i < 29; ++i) {
      crc ^= png[i];
      // One bit of the CRC-32 that PNG uses, lowest bit first. The expression 0u - (crc & 1u) is
      // all ones when that bit is set and zero otherwise, so the constant is mixed in without a
      // branch.
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    // The checksum follows the 13 data bytes, at 16 + 13 = 29, and is stored inverted.
    put32(29, ~crc);
    return png;
  };
  // At 4 bytes a pixel this would take 1.6 GB. The file behind the header is still the 4 x 4 one,
  // so the refusal has to come from the declared size.
  std::vector<uint8_t> huge = resized(20000, 20000);
  std::vector<uint8_t> wide = resized(16385, 1);
  std::vector<uint8_t> many = resized(16384, 16385);  // both sides in bounds, over 2^28 pixels
  std::vector<uint8_t> corrupt = good;
  // Here no checksum is put right, unlike in `resized`. The last 12 bytes are left alone: they are
  // the empty end chunk, made of length, type and checksum.
  for (size_t i = 40; i < corrupt.size() - 12; ++i) corrupt[i] ^= 0x5a;

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* error;
  };
  const Case cases[] = {
      {"empty", {}, "not a PNG"},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'm', 'o', 's', 's'}, "not a PNG"},
      {"signature only", std::vector<uint8_t>(good.begin(), good.begin() + 8), "damaged PNG"},
      {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2), "damaged PNG"},
      {"corrupt data", corrupt, "damaged PNG"},
      {"too large", huge, "larger than"},
      {"too wide", wide, "larger than"},
      {"too many pixels", many, "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PngCodec::Image image;
    std::string error;
    // A failed decode must leave no pixels behind, so a caller cannot mistake half a picture for a
    // whole one.
    EXPECT_FALSE(PngCodec::Decode(c.bytes, image, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_TRUE(image.pixels.empty());
    // Decoding on first use fails at once, with the same words.
    std::string later;
    // Decoding later puts off the pixels, not the checks: a file with a bad signature, size or
    // checksum is refused right here, so no texture exists for it.
    EXPECT_FALSE(Texture2D::FromPngOnFirstUse(std::string(c.bytes.begin(), c.bytes.end()), c.what, later));
    EXPECT_EQ(later, error);
  }
  std::string error;
  std::vector<uint8_t> out;
  EXPECT_FALSE(PngCodec::Encode(0, 5, {}, out, error));
  std::vector<Color32> two(2);
  // A 3 x 3 picture needs nine pixels and gets two. Encode reports the mismatch instead of reading
  // past the end.
  EXPECT_FALSE(PngCodec::Encode(3, 3, two, out, error));
}

TEST(Png, DecodedOnFirstUseGivesThePixelsFromPng) {
  const std::vector<uint8_t> png = Checker(5, 3);
  std::string error;
  Ref<Texture2D> now = Texture2D::FromPng(png, "now", error);
  Ref<Texture2D> later = Texture2D::FromPngOnFirstUse(std::string(png.begin(), png.end()), "later", error);
  ASSERT_TRUE(now && later) << error;
  // The size is asked for before any pixel, so it must be right while the picture may still be
  // undecoded.
  EXPECT_EQ(later->Width(), 5);
  EXPECT_EQ(later->Height(), 3);
  EXPECT_EQ(later->GetPixel32(4, 2), now->GetPixel32(4, 2));
  ASSERT_EQ(later->GetPixels32().size(), now->GetPixels32().size());
  EXPECT_TRUE(std::equal(now->GetPixels32().begin(), now->GetPixels32().end(), later->GetPixels32().begin()));
  // Every way in decodes first: a change keeps the rest of the picture, an encode gives it back.
  Ref<Texture2D> changed =
      Texture2D::FromPngOnFirstUse(std::string(png.begin(), png.end()), "changed", error);
  // This is the first use of the texture. If the write did not decode first, pixel (1, 0) would be
  // lost, or a later decode would undo the change at (0, 0).
  changed->SetPixel32(0, 0, Color32(1, 2, 3, 4));
  EXPECT_EQ(changed->GetPixel32(1, 0), now->GetPixel32(1, 0));
  EXPECT_EQ(changed->GetPixel32(0, 0), Color32(1, 2, 3, 4));
  Ref<Texture2D> encoded =
      Texture2D::FromPngOnFirstUse(std::string(png.begin(), png.end()), "encoded", error);
  EXPECT_EQ(encoded->EncodeToPNG(), now->EncodeToPNG());
  Ref<Texture2D> replaced =
      Texture2D::FromPngOnFirstUse(std::string(png.begin(), png.end()), "replaced", error);
  // Fifteen pixels fill the 5 x 3 picture exactly. A decode after the replacement must not bring
  // the old pixels back.
  const std::vector<Color32> blank(15, Color32(9, 9, 9, 9));
  EXPECT_TRUE(replaced->SetPixels32(blank));
  EXPECT_EQ(replaced->GetPixel32(2, 1), Color32(9, 9, 9, 9));
}

TEST(Png, DamagedPixelsInIntactChunksAreLoggedWhenFirstUsed) {
  HeadlessHost host;
  std::vector<uint8_t> png = Checker(4, 4);
  // The compressed pixels garbled with every chunk's checksum made right again.
  size_t at = 8;
  for (;;) {
    // Each chunk is a 4-byte length with the highest byte first, a 4-byte type, the data and a
    // 4-byte checksum. The walk starts at 8, just past the signature, and each step is 12 + length
    // bytes.
    const uint32_t length = uint32_t{png[at]} << 24 | uint32_t{png[at + 1]} << 16 |
                            uint32_t{png[at + 2]} << 8 | uint32_t{png[at + 3]};
    if (std::string(png.begin() + at + 4, png.begin() + at + 8) == "IDAT") {
      // The first two data bytes are the zlib header and stay as they are, so the damage lies in
      // the compressed stream behind it.
      for (size_t i = at + 8 + 2; i < at + 8 + length; ++i) png[i] ^= 0x5a;
      uint32_t crc = 0xffffffffu;
      // The checksum covers the type and the data but not the length, so it runs from at + 4 to
      // the end of the data.
      for (size_t i = at + 4; i < at + 8 + length; ++i) {
        crc ^= png[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
      }
      for (int i = 0; i < 4; ++i) png[at + 8 + length + i] = static_cast<uint8_t>(~crc >> (24 - 8 * i));
      break;
    }
    at += 12 + length;
  }
  // Confirms that the repaired checksums pass, so the failures below come from the compressed data
  // alone.
  ASSERT_TRUE(PngCodec::ChunksIntact(png));
  std::string error;
  ASSERT_FALSE(PngCodec::Decode(png, *std::make_unique<PngCodec::Image>(), error));
  Ref<Texture2D> t = Texture2D::FromPngOnFirstUse(std::string(png.begin(), png.end()), "garbled", error);
  ASSERT_TRUE(t);
  // Creating the texture finds nothing wrong, because the chunk checks pass. The first pixel read
  // decodes, logs the error and leaves 4 * 4 = 16 clear pixels.
  EXPECT_EQ(host.Log().Count(LogType::Error), 0u);
  EXPECT_EQ(t->GetPixel32(1, 1), Color32(0, 0, 0, 0));
  EXPECT_EQ(t->GetPixels32().size(), 16u);
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "The picture 'garbled' could not be decoded: damaged PNG"));
}

TEST_F(TextureFixture, OnePngGivesTheTextureAndTheSpriteShapedByItsMeta) {
  // Three files share the resource path "UI/panel": the picture, its meta and a text. The type
  // passed to Load decides which of the assets is returned.
  Write(root / "UI/panel.png", Checker(8, 6));
  Write(root / "UI/panel.png.json",
        std::string(R"({"pixelsPerUnit": 50, "pivot": [0, 1], "border": [2, 1, 3, 0]})"));
  Write(root / "UI/plain.png", Checker(2, 2));
  Write(root / "UI/panel.json", std::string("{\"a text\": 1}"));
  Use();

  Ref<Texture2D> tex = Resources::Load<Texture2D>("UI/panel");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->Name(), "panel");
  EXPECT_EQ(tex->Width(), 8);
  Ref<Sprite> sprite = Resources::Load<Sprite>("UI/panel");
  ASSERT_TRUE(sprite);
  // The sprite refers to the very texture that Load returned, not to a second decoded copy.
  EXPECT_EQ(sprite->Texture(), tex);
  EXPECT_EQ(sprite->GetRect(), Rect(0, 0, 8, 6));
  EXPECT_EQ(sprite->PixelsPerUnit(), 50.f);
  EXPECT_EQ(sprite->Pivot(), Vector2(0, 1));
  // The border list is read in the order x, y, z, w, so [2, 1, 3, 0] puts 2 in x and 3 in z.
  EXPECT_EQ(sprite->Border().x, 2.f);
  EXPECT_EQ(sprite->Border().z, 3.f);
  EXPECT_EQ(Resources::Load<Sprite>("UI/panel"), sprite) << "the same instance every time";
  EXPECT_EQ(Resources::Load<TextAsset>("UI/panel")->Text(), "{\"a text\": 1}")
      << "the .json beside it is a text";

  Ref<Sprite> plain = Resources::Load<Sprite>("UI/plain");
  ASSERT_TRUE(plain);
  // Without a meta file a sprite gets 100 pixels per unit and a pivot in its middle.
  EXPECT_EQ(plain->PixelsPerUnit(), 100.f);
  EXPECT_EQ(plain->Pivot(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(Resources::PathOf(*plain), "UI/plain");

  for (const ResourceEntry& e : Resources::Entries())
    EXPECT_NE(e.path, "UI/panel.png") << "the meta is no text asset";
  EXPECT_TRUE(Resources::UnknownFiles().empty());

  // A template refers to both through "res:".
  Ref<SceneObject> t = DataFiles::ReadTemplate(
      R"({"root": {"components": [{"$type": "Lanternfold.Tests.SpriteHolder", "_sprite": "res:UI/panel", "_texture": "res:UI/plain"}]}})",
      "Holder.tpl.json");
  auto holder = t->GetComponent<Lanternfold::Tests::SpriteHolder>();
  EXPECT_EQ(holder->_sprite, sprite);
  EXPECT_EQ(holder->_texture, Resources::Load<Texture2D>("UI/plain"));
}

TEST_F(TextureFixture, BadImagesAndMetaFilesFailNamingTheFile) {
  std::vector<uint8_t> good = Checker(4, 4);
  // Thirty bytes reach just into the header's checksum, so the signature is right and the file
  // still breaks off. That is why this one is "damaged" while the text file is "not a PNG".
  Write(root / "cut.png", std::vector<uint8_t>(good.begin(), good.begin() + 30));
  Write(root / "text.png", std::string("not an image at all"));
  Write(root / "meta.png", good);
  Write(root / "meta.png.json", std::string(R"({"pivot": [0.5], "ppu": 1})"));
  Write(root / "ppu.png", good);
  Write(root / "ppu.png.json", std::string(R"({"pixelsPerUnit": 0})"));
  Write(root / "lonely.png.json", std::string("{}"));
  Use();
  struct Case {
    const char* path;
    const char* error;
  };
  // The meta is read along with its picture, so a mistake in it fails the texture as well. The
  // message names the meta file and the path inside it.
  for (Case c : {Case{"cut", "cut.png: damaged PNG"}, Case{"text", "text.png: not a PNG file"},
                 Case{"meta", "meta.png.json: /pivot: expected a list of 2 numbers"},
                 Case{"ppu", "ppu.png.json: /pixelsPerUnit: pixels per unit must be above 0"}}) {
    SCOPED_TRACE(c.path);
    try {
      Resources::LoadOrThrow(c.path, AssetKind::Texture);
      ADD_FAILURE() << "loaded";
    } catch (const SerializationError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
    // Load gives an empty Ref for the same files where LoadOrThrow throws.
    EXPECT_FALSE(Resources::Load<Sprite>(c.path));
  }
  ASSERT_EQ(Resources::UnknownFiles().size(), 1u);
  // A meta with no picture beside it belongs to nothing and is reported as unknown.
  EXPECT_EQ(Resources::UnknownFiles()[0].filename(), "lonely.png.json");
}

// A damaged picture does not refuse the templates that show it: their fields hold none (a plain
// image), said in one error line naming the file, however many templates and fields refer to it.
// A missing picture and a damaged non-picture still fail the read.
TEST_F(TextureFixture, ADamagedPictureReadsAsNoneWithOneErrorLine) {
  Write(root / "UI" / "broken.png", std::string("not an image at all"));
  Write(root / "UI" / "fine.png", Checker(2, 2));
  // The closing brace is missing, so this asset fails as JSON. It serves for the damaged file that
  // is not a picture.
  Write(root / "Settings" / "Bad.asset.json", std::string("{\"$type\": \"Lanternfold.Tests.GameSettings\""));
  Use();
  host.Log().Clear();
  const std::string holder =
      R"({"root": {"components": [{"$type": "Lanternfold.Tests.SpriteHolder", "_sprite": "res:UI/broken", "_texture": "res:UI/broken"}]}})";
  for (const char* file : {"One.tpl.json", "Two.tpl.json"}) {
    SCOPED_TRACE(file);
    Ref<SceneObject> t;
    ASSERT_NO_THROW(t = DataFiles::ReadTemplate(holder, file));
    auto h = t->GetComponent<Lanternfold::Tests::SpriteHolder>();
    ASSERT_TRUE(h);
    EXPECT_FALSE(h->_sprite);
    EXPECT_FALSE(h->_texture);
  }
  const std::vector<std::string> errors = host.Log().Messages(LogType::Error);
  // Two templates with two fields each refer to the picture four times, yet one line is logged. It
  // names the first template that met the damage.
  ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("The picture \"res:UI/broken\" could not be loaded ("), std::string::npos);
  EXPECT_NE(errors[0].find("broken.png: not a PNG file"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("One.tpl.json shows it plain"), std::string::npos) << errors[0];

  struct Case {
    std::string fields, error;
  };
  for (const Case& c : std::vector<Case>{
           {R"("_sprite": "res:UI/gone")", "unknown reference \"res:UI/gone\""},
           {R"("_sprite": "res:UI/fine", "_texture": "res:UI/gne")", "unknown reference \"res:UI/gne\""}}) {
    SCOPED_TRACE(c.fields);
    try {
      DataFiles::ReadTemplate(
          R"({"root": {"components": [{"$type": "Lanternfold.Tests.SpriteHolder", )" + c.fields + "}]}}",
          "Three.tpl.json");
      ADD_FAILURE() << "read";
    } catch (const SerializationError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
  try {
    DataFiles::ReadTemplate(
        R"({"root": {"components": [{"$type": "Lanternfold.Tests.Mover", "_settings": "res:Settings/Bad"}]}})",
        "Four.tpl.json");
    ADD_FAILURE() << "read";
  } catch (const SerializationError& e) {
    EXPECT_NE(std::string(e.what()).find("reference \"res:Settings/Bad\" could not be loaded"),
              std::string::npos)
        << e.what();
  }
  // The failed reads above throw and log nothing, so the count is still the one line from before.
  EXPECT_EQ(host.Log().Messages(LogType::Error).size(), 1u);
}

TEST(Material, PropertiesAndKeywords) {
  HeadlessHost host;
  Lanternfold::Tests::RegisterTestTypes();
  Ref<ScriptableObject> asset = DataFiles::ReadAsset(
      R"({"$type": "Material", "shader": "UI/Greyscale", "floats": [{"name": "_Amount", "value": 0.5}],
          "colors": [{"name": "_Tint", "value": [1, 0, 0]}], "keywords": ["GREY"]})",
      "Grey", "Grey.asset.json");
  Ref<Material> m = RefCast<Material>(asset);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Shader(), "UI/Greyscale");
  EXPECT_EQ(m->GetFloat("_Amount"), 0.5f);
  EXPECT_EQ(m->GetFloat("_Missing"), 0.f);
  // Three numbers are enough for a colour; alpha is then 1.
  EXPECT_EQ(m->GetColor("_Tint"), Color(1, 0, 0, 1));
  // Unset properties have fallbacks: 0 for a float and white for a colour.
  EXPECT_EQ(m->GetColor("_Missing"), Color::white());
  EXPECT_TRUE(m->IsKeywordEnabled("GREY"));
  m->SetFloat("_Amount", 1);
  m->SetFloat("_Blur", 2);
  // The keyword is already on, and the one disabled next was never on. Neither call changes the
  // set, so the count stays at 1.
  m->EnableKeyword("GREY");
  m->DisableKeyword("NONE");
  EXPECT_EQ(m->GetFloat("_Amount"), 1.f);
  EXPECT_TRUE(m->HasFloat("_Blur"));
  EXPECT_EQ(m->Keywords().size(), 1u);
  m->DisableKeyword("GREY");
  EXPECT_FALSE(m->IsKeywordEnabled("GREY"));
}

TEST(DataFileRects, AnchoredPositionsSurviveNestingAndLayersGoByName) {
  HeadlessHost host;
  Lanternfold::Tests::RegisterTestTypes();
  fs::path root = fs::path(testing::TempDir()) / "rect_templates";
  fs::remove_all(root);
  Write(root / "Close.tpl.json", std::string(R"({"root": {"name": "Close", "layer": "UI", "components": [
      {"$type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
       "sizeDelta": [40, 40], "anchoredPosition": [-8, -8]}]}})"));
  Write(root / "Popup.tpl.json", std::string(R"({"root": {"name": "Popup", "components": [
      {"$type": "RectTransform", "sizeDelta": [300, 200]}],
      "children": [{"template": "res:Close", "name": "CloseA"},
                   {"name": "Old", "components": [{"$type": "RectTransform", "localPosition": [10, 20, 0]}]},
                   {"name": "Big", "layer": 3, "components": [{"$type": "RectTransform", "sizeDelta": [600, 400]}],
                    "children": [{"template": "res:Close", "name": "CloseB"}]}]}})"));
  Resources::SetRoot(root);
  Ref<SceneObject> popup = Resources::Load<SceneObject>("Popup");
  ASSERT_TRUE(popup) << (host.Log().Entries().empty() ? "" : host.Log().Entries().back().message);
  // The path must exist and lead to a RectTransform, since neither is checked here.
  auto rect = [&](const char* path) -> RectTransform& {
    return static_cast<RectTransform&>(*popup->GetTransform().Find(path));
  };
  EXPECT_EQ(rect("CloseA").AnchoredPosition(), Vector2(-8, -8));
  // Close hangs from its parent's top right corner. Popup is 300 x 200 with its pivot in the
  // middle, so that corner is at (150, 100), and the offset of -8 gives (142, 92).
  EXPECT_EQ(rect("CloseA").LocalPosition(), Vector3(142, 92, 0));
  // The same template under Big, which is 600 x 400: the corner is at (300, 200), which gives
  // (292, 192).
  EXPECT_EQ(rect("Big/CloseB").LocalPosition(), Vector3(292, 192, 0));
  EXPECT_EQ(rect("Old").AnchoredPosition(), Vector2(10, 20)) << "a local position still reads";
  // The layer comes from the nested template, where it is given by name, and survives the nesting.
  // Big gives its layer as a number, which reads too.
  EXPECT_EQ(rect("CloseA").GetSceneObject().Layer(), Layers::UI);
  EXPECT_EQ(rect("Big").GetSceneObject().Layer(), 3);
  // Copies under parents of other sizes keep the corner.
  Ref<SceneObject> close = Resources::Load<SceneObject>("Close");
  Ref<SceneObject> wide = SceneObject::Create("Wide");
  wide->AddComponent<RectTransform>()->SetSizeDelta({1000, 500});
  Ref<SceneObject> c = Instantiate(close, &wide->GetTransform(), false);
  // Half of 1000 x 500 is (500, 250), less 8 on each side. Copying the template's own local
  // position instead would put the copy in the wrong place.
  EXPECT_EQ(c->GetTransform().LocalPosition(), Vector3(492, 242, 0));

  try {
    // An unknown layer name fails the read. The message gives the path to the child by its index
    // in the list, here 0.
    DataFiles::ReadTemplate(R"({"root": {"children": [{"name": "A", "layer": "Nope"}]}})", "Bad.tpl.json");
    ADD_FAILURE() << "loaded";
  } catch (const SerializationError& e) {
    EXPECT_NE(std::string(e.what()).find("Bad.tpl.json: /root/children/0/layer: unknown layer \"Nope\""),
              std::string::npos)
        << e.what();
  }
  fs::remove_all(root);
}

}  // namespace
