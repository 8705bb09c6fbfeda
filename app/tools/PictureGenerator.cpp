// Draws the game's flat pictures (resource icons, avatars, the gift-box atlas page) and writes
// them as PNG files under a resources folder. Run by scripts/make-pictures; the output is
// committed, so the pictures change only when this file does.
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Color32.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

namespace fs = std::filesystem;
using Engyn::Color32;

// A 5x7 capital-letter font, one string of 7 rows per letter ('#' is ink).
const std::array<std::array<std::string_view, 7>, 26> kLetters = {{
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // A
    {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},  // B
    {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."},  // C
    {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."},  // D
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},  // E
    {"#####", "#....", "#....", "####.", "#....", "#....", "#...."},  // F
    {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"},  // G
    {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // H
    {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."},  // I
    {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."},  // J
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"},  // K
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},  // L
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},  // M
    {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"},  // N
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
    {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},  // P
    {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"},  // Q
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
    {".####", "#....", "#....", ".###.", "....#", "....#", "####."},  // S
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},  // T
    {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // U
    {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."},  // V
    {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."},  // W
    {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"},  // X
    {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."},  // Y
    {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"},  // Z
}};

class Canvas {
 public:
  explicit Canvas(int size) : _size(size), _pixels(static_cast<size_t>(size * size), Color32(0, 0, 0, 0)) {}
  int Size() const { return _size; }
  void Set(int x, int y, Color32 c) {
    if (x >= 0 && y >= 0 && x < _size && y < _size) _pixels[static_cast<size_t>(y * _size + x)] = c;
  }
  // Filled where inside(x, y) holds, x and y from -1 to 1 over the picture.
  template <class F>
  void Fill(Color32 c, F inside) {
    for (int y = 0; y < _size; ++y)
      for (int x = 0; x < _size; ++x) {
        const float u = (2.f * (static_cast<float>(x) + 0.5f)) / static_cast<float>(_size) - 1.f;
        const float v = (2.f * (static_cast<float>(y) + 0.5f)) / static_cast<float>(_size) - 1.f;
        if (inside(u, v)) Set(x, y, c);
      }
  }
  void Circle(Color32 c, float r) {
    Fill(c, [r](float u, float v) { return u * u + v * v <= r * r; });
  }
  void Square(Color32 c, float h) {
    Fill(c, [h](float u, float v) { return std::fabs(u) <= h && std::fabs(v) <= h; });
  }
  void Star(Color32 c, float r) {
    Fill(c, [r](float u, float v) {
      const float a = std::atan2(v, u);
      const float d = std::sqrt(u * u + v * v);
      // Five points: the radius swings between r and r * 0.45.
      const float k = 0.5f + 0.5f * std::cos(5.f * (a - 1.5707963f));
      return d <= r * (0.45f + 0.55f * k * k);
    });
  }
  // Letters centred, each cell `scale` pixels; texture rows count from the bottom.
  void Text(std::string_view text, Color32 c, int scale) {
    const int w = static_cast<int>(text.size()) * 6 * scale - scale;
    const int x0 = (_size - w) / 2;
    const int y0 = (_size - 7 * scale) / 2;
    for (size_t i = 0; i < text.size(); ++i) {
      const char ch = text[i];
      if (ch < 'A' || ch > 'Z') continue;
      const auto& g = kLetters[static_cast<size_t>(ch - 'A')];
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (g[static_cast<size_t>(row)][static_cast<size_t>(col)] == '#')
            for (int dy = 0; dy < scale; ++dy)
              for (int dx = 0; dx < scale; ++dx)
                Set(x0 + static_cast<int>(i) * 6 * scale + col * scale + dx,
                    _size - 1 - (y0 + row * scale + dy), c);
    }
  }
  bool Write(const fs::path& file) const {
    Engyn::Ref<Engyn::Texture2D> t = Engyn::Texture2D::Create(_size, _size, file.stem().string());
    t->SetPixels32(_pixels);
    std::string error;
    std::vector<uint8_t> png = t->EncodeToPNG(error);
    if (png.empty()) {
      std::fprintf(stderr, "%s: %s\n", file.string().c_str(), error.c_str());
      return false;
    }
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
  }

 private:
  int _size;
  std::vector<Color32> _pixels;
};

enum class Shape { Circle, Square, Star };

struct Icon {
  const char* name;
  Shape shape;
  Color32 colour;
  const char* letters;
};

const Color32 kInk(255, 255, 255, 255);

Canvas DrawIcon(const Icon& icon, int size) {
  Canvas c(size);
  const Color32 rim(static_cast<uint8_t>(icon.colour.r * 3 / 5), static_cast<uint8_t>(icon.colour.g * 3 / 5),
                    static_cast<uint8_t>(icon.colour.b * 3 / 5), 255);
  switch (icon.shape) {
    case Shape::Circle:
      c.Circle(rim, 0.96f);
      c.Circle(icon.colour, 0.84f);
      break;
    case Shape::Square:
      c.Square(rim, 0.9f);
      c.Square(icon.colour, 0.78f);
      break;
    case Shape::Star:
      c.Star(rim, 1.0f);
      c.Star(icon.colour, 0.86f);
      break;
  }
  const int letters = static_cast<int>(std::string_view(icon.letters).size());
  if (letters > 0) c.Text(icon.letters, kInk, std::max(1, size / (letters > 1 ? 16 : 11)));
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
    return 2;
  }
  Engyn::HeadlessHost host;
  const fs::path root = argv[1];
  bool ok = true;

  const Icon icons[] = {
      {"coin_icon", Shape::Circle, Color32(242, 181, 31, 255), "C"},
      {"select_power_up_icon", Shape::Square, Color32(52, 120, 219, 255), "S"},
      {"hint_power_up_icon", Shape::Circle, Color32(46, 168, 92, 255), "H"},
      {"super_hint_power_up_icon", Shape::Circle, Color32(142, 68, 173, 255), "SH"},
      {"star_icon", Shape::Star, Color32(250, 204, 21, 255), ""},
      {"no_ads_icon", Shape::Circle, Color32(214, 48, 49, 255), "AD"},
      {"live_icon", Shape::Circle, Color32(232, 67, 147, 255), "L"},
      {"multiplayer_trophy", Shape::Square, Color32(225, 160, 40, 255), "T"},
      {"spinning_wheel_ticket_icon", Shape::Square, Color32(230, 126, 34, 255), "W"},
      {"trivia_wheel_icon", Shape::Circle, Color32(22, 160, 133, 255), "Q"},
      {"timed_no_ads_icon", Shape::Square, Color32(192, 57, 43, 255), "AD"},
  };
  for (const Icon& icon : icons) {
    ok &= DrawIcon(icon, 96).Write(root / "ResourceIcons" / (std::string(icon.name) + ".png"));
    ok &= DrawIcon(icon, 192).Write(root / "ResourceIcons" / (std::string(icon.name) + "_big.png"));
  }

  // One picture per configured avatar.
  const Icon avatars[] = {
      {"avatar_fox", Shape::Circle, Color32(230, 110, 40, 255), "F"},
  };
  for (const Icon& avatar : avatars)
    ok &= DrawIcon(avatar, 256).Write(root / "Avatars" / (std::string(avatar.name) + ".png"));

  // The gift box's atlas page: a box with a ribbon.
  Canvas gift(256);
  gift.Fill(Color32(60, 110, 200, 255),
            [](float u, float v) { return std::fabs(u) <= 0.8f && v >= -0.8f && v <= 0.5f; });
  gift.Fill(Color32(80, 140, 230, 255),
            [](float u, float v) { return std::fabs(u) <= 0.9f && v > 0.5f && v <= 0.75f; });
  gift.Fill(Color32(250, 210, 60, 255),
            [](float u, float v) { return std::fabs(u) <= 0.12f && v >= -0.8f && v <= 0.75f; });
  gift.Fill(Color32(250, 210, 60, 255), [](float u, float v) {
    const float du = std::fabs(u) - 0.25f, dv = v - 0.85f;
    return du * du + dv * dv * 4.f <= 0.03f;
  });
  ok &= gift.Write(root / "Gift" / "Gifts_Atlas.png");

  std::printf("%s\n", ok ? "pictures written" : "some pictures failed");
  return ok ? 0 : 1;
}
