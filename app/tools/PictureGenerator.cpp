// Draws the game's flat pictures (resource icons, avatars, the gift-box atlas page, and the
// map's location pictures as picture bundles beside the resources) and writes them as PNG files.
// Run by scripts/make-pictures; the output is committed, so the pictures change only when this
// file does.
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
  explicit Canvas(int size) : Canvas(size, size) {}
  Canvas(int width, int height)
      : _size(width), _height(height), _pixels(static_cast<size_t>(width * height), Color32(0, 0, 0, 0)) {}
  int Size() const { return _size; }
  void Set(int x, int y, Color32 c) {
    if (x >= 0 && y >= 0 && x < _size && y < _height) _pixels[static_cast<size_t>(y * _size + x)] = c;
  }
  // Filled where inside(x, y) holds, x and y from -1 to 1 over the picture (y up).
  template <class F>
  void Fill(Color32 c, F inside) {
    for (int y = 0; y < _height; ++y)
      for (int x = 0; x < _size; ++x) {
        const float u = (2.f * (static_cast<float>(x) + 0.5f)) / static_cast<float>(_size) - 1.f;
        const float v = (2.f * (static_cast<float>(y) + 0.5f)) / static_cast<float>(_height) - 1.f;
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
    Engyn::Ref<Engyn::Texture2D> t = Engyn::Texture2D::Create(_size, _height, file.stem().string());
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
  int _height;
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

// The location pictures: each is the map's background of its location, the board background
// of its levels and an infinite-content background. Flat layers, far to near; v is scaled by
// the picture's height over its width, so round shapes stay round.
constexpr int kLocationWidth = 360;
constexpr int kLocationHeight = 640;
constexpr float kAspect = static_cast<float>(kLocationHeight) / kLocationWidth;

Canvas DrawLocation(std::string_view location) {
  Canvas c(kLocationWidth, kLocationHeight);
  auto all = [](float, float) { return true; };
  auto disc = [](float cx, float cy, float r) {
    return [=](float u, float v) {
      const float du = u - cx, dv = (v - cy) * kAspect;
      return du * du + dv * dv <= r * r;
    };
  };
  // A ridge line: below base + amp * sin(freq * u + phase).
  auto ridge = [](float base, float amp, float freq, float phase) {
    return [=](float u, float v) { return v <= base + amp * std::sin(freq * u + phase); };
  };
  // A triangle standing on `base` with its top at (cx, top).
  auto peak = [](float cx, float halfWidth, float base, float top) {
    return [=](float u, float v) {
      if (v < base || v > top) return false;
      return std::fabs(u - cx) <= halfWidth * (top - v) / (top - base);
    };
  };
  // A row of `count` peaks from x0 on, every `period`-th a little taller (by `rise`).
  auto row = [&](Color32 colour, int count, float x0, float step, float halfWidth, float base, float top,
                 float rise, int period) {
    for (int i = 0; i < count; ++i)
      c.Fill(colour, peak(x0 + step * static_cast<float>(i), halfWidth, base,
                          top + rise * static_cast<float>(i % period)));
  };
  if (location == "forest") {
    c.Fill(Color32(205, 232, 208, 255), all);
    c.Fill(Color32(246, 231, 161, 255), disc(0.45f, 0.62f, 0.22f));
    c.Fill(Color32(127, 176, 138, 255), ridge(0.05f, 0.08f, 3.f, 0.5f));
    row(Color32(63, 110, 78, 255), 7, -1.f, 0.33f, 0.22f, -0.35f, 0.15f, 0.06f, 3);
    c.Fill(Color32(46, 74, 58, 255), ridge(-0.45f, 0.05f, 4.f, 1.f));
    row(Color32(31, 46, 37, 255), 5, -0.9f, 0.45f, 0.2f, -0.8f, -0.3f, -0.05f, 2);
  } else if (location == "lake") {
    c.Fill(Color32(207, 230, 242, 255), all);
    c.Fill(Color32(255, 244, 214, 255), disc(-0.4f, 0.55f, 0.16f));
    c.Fill(Color32(110, 156, 176, 255), ridge(0.12f, 0.1f, 2.5f, 0.f));
    c.Fill(Color32(60, 122, 153, 255), [](float, float v) { return v <= 0.f; });
    for (int i = 0; i < 6; ++i) {
      const float cy = -0.12f - 0.14f * static_cast<float>(i);
      const float cx = (i % 2 ? 0.35f : -0.3f);
      c.Fill(Color32(140, 195, 218, 255), [=](float u, float v) {
        const float du = (u - cx) / 0.35f, dv = (v - cy) / 0.012f;
        return du * du + dv * dv <= 1.f;
      });
    }
    c.Fill(Color32(36, 72, 92, 255), ridge(-0.82f, 0.04f, 5.f, 0.3f));
    row(Color32(22, 48, 61, 255), 9, -0.95f, 0.08f, 0.02f, -0.85f, -0.55f, -0.04f, 3);
  } else if (location == "hills") {
    c.Fill(Color32(243, 233, 200, 255), all);
    c.Fill(Color32(250, 214, 120, 255), disc(0.5f, 0.66f, 0.18f));
    c.Fill(Color32(185, 163, 95, 255), disc(-0.6f, -0.35f, 1.0f));
    c.Fill(Color32(185, 163, 95, 255), disc(0.8f, -0.5f, 0.9f));
    c.Fill(Color32(143, 123, 64, 255), disc(0.1f, -1.05f, 1.1f));
    c.Fill(Color32(90, 74, 46, 255), ridge(-0.75f, 0.06f, 3.f, 2.f));
  } else if (location == "canyon") {
    c.Fill(Color32(247, 217, 181, 255), all);
    c.Fill(Color32(255, 240, 200, 255), disc(-0.3f, 0.6f, 0.15f));
    c.Fill(Color32(192, 103, 63, 255), [](float u, float v) {
      return (v <= 0.15f && u <= -0.35f) || (v <= 0.05f && u >= 0.45f) || v <= -0.15f;
    });
    c.Fill(Color32(142, 74, 46, 255), [](float u, float v) {
      return (v <= -0.05f && u <= -0.55f) || (v <= -0.2f && u >= 0.2f) || v <= -0.45f;
    });
    c.Fill(Color32(106, 59, 42, 255), ridge(-0.72f, 0.03f, 6.f, 0.f));
  } else {
    c.Fill(Color32(214, 218, 240, 255), all);
    c.Fill(Color32(122, 127, 168, 255), peak(-0.45f, 0.75f, -0.2f, 0.55f));
    c.Fill(Color32(122, 127, 168, 255), peak(0.5f, 0.7f, -0.2f, 0.4f));
    c.Fill(Color32(255, 255, 255, 255), peak(-0.45f, 0.2f, 0.35f, 0.55f));
    c.Fill(Color32(255, 255, 255, 255), peak(0.5f, 0.2f, 0.2f, 0.4f));
    c.Fill(Color32(104, 109, 150, 255), [](float, float v) { return v <= -0.2f; });
    c.Fill(Color32(86, 91, 130, 255), peak(0.05f, 0.8f, -0.5f, 0.15f));
    c.Fill(Color32(59, 63, 94, 255), ridge(-0.55f, 0.05f, 3.5f, 1.f));
  }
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

  // The loading spinner: an amber ring with a gap, a darker head at the gap's end.
  Canvas spinner(128);
  spinner.Fill(Color32(232, 176, 74, 255), [](float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    return r >= 0.62f && r <= 0.94f && std::atan2(v, u) < 2.2f;
  });
  spinner.Fill(Color32(176, 122, 36, 255), [](float u, float v) {
    const float r = std::sqrt(u * u + v * v), a = std::atan2(v, u);
    return r >= 0.62f && r <= 0.94f && a >= 1.6f && a < 2.2f;
  });
  ok &= spinner.Write(root / "Shell" / "loading_spinner.png");

  // The letter wheel's white disc, tinted by the wheel, its letters' marks and pulses.
  Canvas disc(256);
  disc.Circle(Color32(255, 255, 255, 255), 0.98f);
  ok &= disc.Write(root / "Board" / "wheel_disc.png");

  // The hint arrow, pointing down (the board tilts it towards its button): a dark rim, a warm fill.
  Canvas arrow(96, 128);
  auto arrowShape = [](float grow) {
    return [grow](float u, float v) {
      const bool shaft = std::fabs(u) <= 0.28f + grow && v >= -0.2f && v <= 0.94f + grow;
      const bool head = v >= -0.96f - grow && v <= -0.1f + grow && std::fabs(u) <= (v + 0.96f + grow) * 1.1f;
      return shaft || head;
    };
  };
  arrow.Fill(Color32(120, 60, 10, 255), arrowShape(0.04f));
  arrow.Fill(Color32(255, 190, 40, 255), arrowShape(-0.04f));
  ok &= arrow.Write(root / "Board" / "hint_arrow.png");

  // The board items' pictures: a brown bag tied at its neck, and a soft disc behind icons.
  Canvas bag(192);
  auto bagShape = [](float grow) {
    return [grow](float u, float v) {
      const float body = u * u / ((0.82f + grow) * (0.82f + grow)) +
                         (v + 0.22f) * (v + 0.22f) / ((0.68f + grow) * (0.68f + grow));
      const bool neck = std::fabs(u) <= 0.2f + grow && v >= 0.3f && v <= 0.62f;
      const bool top = std::fabs(u) <= (v - 0.5f) * 1.3f + grow && v >= 0.5f && v <= 0.92f + grow;
      return body <= 1.f || neck || top;
    };
  };
  bag.Fill(Color32(92, 56, 24, 255), bagShape(0.05f));
  bag.Fill(Color32(176, 118, 60, 255), bagShape(0.f));
  bag.Fill(Color32(230, 180, 70, 255),
           [](float u, float v) { return std::fabs(u) <= 0.26f && std::fabs(v - 0.42f) <= 0.05f; });
  ok &= bag.Write(root / "Board" / "Items" / "bag.png");
  Canvas itemDisc(128);
  itemDisc.Circle(Color32(255, 255, 255, 255), 0.96f);
  ok &= itemDisc.Write(root / "Board" / "Items" / "item_disc.png");

  // The location pictures, as the picture bundles "<name>_png" beside the resources.
  const fs::path bundles = (root / "..").lexically_normal() / "Bundles";
  for (const char* location : {"forest", "lake", "hills", "canyon", "peaks"}) {
    const std::string name = std::string("bg_") + location;
    ok &= DrawLocation(location).Write(bundles / (name + "_png") / (name + ".bytes"));
  }

  std::printf("%s\n", ok ? "pictures written" : "some pictures failed");
  return ok ? 0 : 1;
}
