// Draws the game's flat pictures (resource icons, avatars, the gift-box and squirrel atlas pages,
// the board items' bag, disc, bomb and butterfly, the map's node pictures, the daily puzzle's weekday
// backgrounds, and the map's location, level-node and world-node pictures and the "homescreen"
// picture as picture bundles beside the resources) and writes them as PNG files; with two more
// folders, also the local back end's demo cross-promotion pictures and its icon bundle's frames.
// Run by scripts/make-pictures; the output is committed, so the pictures change only when this
// file does.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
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
  // Laid over what is there with soft edges: each pixel covered by the part of its 4 x 4
  // samples inside(x, y) holds for, x and y in pixels from the bottom left.
  template <class F>
  void FillSoft(Color32 c, F inside) {
    for (int y = 0; y < _height; ++y)
      for (int x = 0; x < _size; ++x) {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx)
            hits += inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.f,
                           static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.f)
                        ? 1
                        : 0;
        if (hits) Over(x, y, c, static_cast<float>(hits) / 16.f);
      }
  }
  // Laid over what is there at `alpha(x, y)` of its own alpha (0 to 1), x and y at pixel centres.
  template <class F>
  void FillAlpha(Color32 c, F alpha) {
    for (int y = 0; y < _height; ++y)
      for (int x = 0; x < _size; ++x) {
        const float a = alpha(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        if (a > 0.f) Over(x, y, c, std::min(1.f, a));
      }
  }
  // Source-over compositing of `c` at `coverage` onto the pixel.
  void Over(int x, int y, Color32 c, float coverage) {
    Color32& d = _pixels[static_cast<size_t>(y * _size + x)];
    const float sa = coverage * static_cast<float>(c.a) / 255.f;
    const float da = static_cast<float>(d.a) / 255.f;
    const float oa = sa + da * (1.f - sa);
    auto mix = [&](uint8_t s, uint8_t t) {
      if (oa <= 0.f) return uint8_t{0};
      const float v = (static_cast<float>(s) * sa + static_cast<float>(t) * da * (1.f - sa)) / oa;
      return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 255.f)));
    };
    d = Color32(mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(std::lround(oa * 255.f)));
  }
  int Height() const { return _height; }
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

// The signed distance in pixels from (x, y) to a rectangle centred at (cx, cy) with half sides
// hw, hh and corners rounded by r: below 0 inside.
float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
  const float qx = std::fabs(x - cx) - (hw - r), qy = std::fabs(y - cy) - (hh - r);
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// A rounded panel for nine-slice drawing: the rectangle fills the picture but a margin, which
// holds its soft shadow (offset 0, -8; spread over `blur`; black at 35 %).
Canvas DrawPanel(int size, float radius, float margin, Color32 fill, bool shadow) {
  Canvas c(size);
  const float half = static_cast<float>(size) / 2.f;
  const float hw = half - margin;
  if (shadow) {
    const float blur = 24.f;
    c.FillAlpha(Color32(0, 0, 0, 89), [=](float x, float y) {
      const float d = RoundedBox(x, y, half, half - 8.f, hw, hw, radius);
      const float t = std::clamp(0.5f - d / blur, 0.f, 1.f);
      return t * t * (3.f - 2.f * t);
    });
  }
  c.FillSoft(fill, [=](float x, float y) { return RoundedBox(x, y, half, half, hw, hw, radius) <= 0.f; });
  return c;
}

// Writes a sprite's nine-slice border beside its picture.
bool WriteBorder(const fs::path& png, int border) {
  fs::path meta = png;
  meta += ".json";
  std::ofstream out(meta);
  const std::string b = std::to_string(border);
  out << "{\"border\": [" << b << ", " << b << ", " << b << ", " << b << "]}\n";
  return static_cast<bool>(out);
}

Color32 Shade(Color32 c, int num, int den);

// The power-ups as flat symbols on a disc with a darker rim, sides in pixels: the hint a light
// bulb, the super hint a bulb with rays, select-a-tile a tile with an arrow pointing at it.
enum class PowerUp { Hint, SuperHint, Select };

Canvas DrawPowerUp(PowerUp kind, int side) {
  Canvas c(side);
  const float s = static_cast<float>(side), h = s / 2.f;
  const Color32 green(0x4E, 0x9A, 0x5B, 255), amber(0xE8, 0xB0, 0x4A, 255), parchment(0xF5, 0xF1, 0xE6, 255);
  const Color32 ink(0x26, 0x26, 0x2F, 255), light(0xF2, 0xF2, 0xEE, 255), tile(0xDC, 0xD3, 0xBE, 255);
  const Color32 disc = kind == PowerUp::Hint ? green : kind == PowerUp::SuperHint ? amber : parchment;
  const Color32 mark = kind == PowerUp::Hint ? light : ink;
  auto circle = [](float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
  };
  c.FillSoft(Shade(disc, 3, 4), circle(h, h, 0.48f * s));
  c.FillSoft(disc, circle(h, h, 0.43f * s));
  if (kind == PowerUp::Select) {
    c.FillSoft(tile, [=](float x, float y) {
      return RoundedBox(x, y, h - 0.06f * s, h + 0.06f * s, 0.17f * s, 0.17f * s, 0.04f * s) <= 0.f;
    });
    c.FillSoft(ink, [=](float x, float y) {
      const float d = RoundedBox(x, y, h - 0.06f * s, h + 0.06f * s, 0.17f * s, 0.17f * s, 0.04f * s);
      return d <= 0.f && d >= -0.025f * s;
    });
    // The arrow from the lower right, its head on the tile's corner.
    c.FillSoft(ink, [=](float x, float y) {
      const float u = (x - h) / s, v = (y - h) / s;  // from the centre, in sides
      const float a = u - 0.05f, b = -v - 0.05f;     // along and across the diagonal
      const float along = (a + b) * 0.7071f, across = (a - b) * 0.7071f;
      const bool shaft = along >= 0.06f && along <= 0.3f && std::fabs(across) <= 0.035f;
      const bool head = along >= -0.03f && along < 0.09f && std::fabs(across) <= (along + 0.03f) * 0.9f;
      return shaft || head;
    });
    return c;
  }
  // The bulb: a round glass, a neck and a screw base.
  const float gy = h + 0.06f * s;
  c.FillSoft(mark, circle(h, gy, 0.2f * s));
  c.FillSoft(mark, [=](float x, float y) {
    const float halfWidth = 0.1f * s + std::max(0.f, (y - (gy - 0.2f * s))) * 0.45f;
    return y <= gy && y >= h - 0.2f * s && std::fabs(x - h) <= std::min(halfWidth, 0.14f * s);
  });
  for (int i = 0; i < 2; ++i) {
    const float y0 = h - 0.235f * s - static_cast<float>(i) * 0.065f * s;
    c.FillSoft(mark, [=](float x, float y) {
      return std::fabs(x - h) <= 0.09f * s && y <= y0 && y >= y0 - 0.04f * s;
    });
  }
  // A shine on the glass.
  c.FillSoft(disc, [=](float x, float y) {
    const float dx = x - (h - 0.08f * s), dy = y - (gy + 0.07f * s);
    return dx * dx + dy * dy <= 0.045f * s * 0.045f * s;
  });
  if (kind == PowerUp::SuperHint)
    for (int ray = 0; ray < 5; ++ray) {
      const float angle = 3.14159265f * (0.1f + 0.2f * static_cast<float>(ray));
      const float dx = std::cos(angle), dy = std::sin(angle);
      c.FillSoft(ink, [=](float x, float y) {
        const float px = x - h, py = y - gy;
        const float along = px * dx + py * dy, across = -px * dy + py * dx;
        return along >= 0.25f * s && along <= 0.34f * s && std::fabs(across) <= 0.022f * s;
      });
    }
  return c;
}

enum class Shape { Circle, Square, Star };

struct Icon {
  const char* name;
  Shape shape;
  Color32 colour;
  const char* letters;
};

const Color32 kInk(255, 255, 255, 255);

// The coin: soft-edged rings (rim, face, a raised inner ring) and a light sheen, no pixel letter,
// so it stays smooth at the size it is drawn for.
Canvas DrawCoin(int size) {
  Canvas c(size);
  const float half = static_cast<float>(size) / 2.f;
  auto ring = [half](float from, float to) {
    return [half, from, to](float x, float y) {
      const float u = x / half - 1.f, v = y / half - 1.f;
      const float r = std::sqrt(u * u + v * v);
      return r >= from && r <= to;
    };
  };
  c.FillSoft(Color32(176, 118, 20, 255), ring(0.f, 0.96f));
  c.FillSoft(Color32(242, 181, 31, 255), ring(0.f, 0.84f));
  c.FillSoft(Color32(214, 150, 24, 255), ring(0.6f, 0.68f));
  c.FillSoft(Color32(250, 214, 120, 255), [half](float x, float y) {
    const float u = x / half - 1.f, v = y / half - 1.f;
    const float du = u + 0.22f, dv = v - 0.26f;
    return du * du + dv * dv * 2.2f <= 0.16f * 0.16f;
  });
  return c;
}

// The cat's food: an orange fish facing left, a forked tail, a fin and a dark eye, outlined.
Canvas DrawFish(int size) {
  Canvas c(size);
  const float half = static_cast<float>(size) / 2.f;
  auto body = [half](float grow) {
    return [half, grow](float x, float y) {
      const float u = x / half - 1.f, v = y / half - 1.f;
      const float du = (u + 0.12f) / (0.62f + grow), dv = v / (0.38f + grow);
      const bool tail = u >= 0.38f - grow && u <= 0.92f + grow && std::fabs(v) <= (u - 0.3f) * 0.95f + grow &&
                        std::fabs(v) >= (u - 0.62f) * 0.9f - grow;
      return du * du + dv * dv <= 1.f || tail;
    };
  };
  c.FillSoft(Color32(150, 70, 20, 255), body(0.07f));
  c.FillSoft(Color32(244, 140, 40, 255), body(0.f));
  c.FillSoft(Color32(252, 196, 110, 255), [half](float x, float y) {
    const float u = x / half - 1.f, v = y / half - 1.f;
    const float du = (u + 0.12f) / 0.46f, dv = (v + 0.16f) / 0.14f;
    return du * du + dv * dv <= 1.f;
  });
  c.FillSoft(Color32(214, 100, 30, 255), [half](float x, float y) {
    const float u = x / half - 1.f, v = y / half - 1.f;
    return v >= 0.2f && v <= 0.5f && u >= -0.2f && u <= 0.2f && v - 0.2f <= (u + 0.2f) * 0.9f;
  });
  c.FillSoft(Color32(38, 38, 47, 255), [half](float x, float y) {
    const float u = x / half - 1.f, v = y / half - 1.f;
    const float du = u + 0.5f, dv = v - 0.06f;
    return du * du + dv * dv <= 0.085f * 0.085f;
  });
  return c;
}

// The cat at one of its three stages (kid, teen, adult): a grey-striped face with pointed ears,
// bigger with each stage; the adult wears an amber collar. Also the event's map icon.
Canvas DrawCat(int stage, int size) {
  Canvas c(size);
  const float scale = 0.62f + 0.17f * static_cast<float>(stage);
  const Color32 fur(150, 150, 160, 255), stripe(96, 96, 110, 255), inner(240, 170, 170, 255);
  const Color32 dark(38, 38, 47, 255), white(250, 248, 240, 255), amber(232, 176, 74, 255);
  const auto ellipse = [scale](float cx, float cy, float rx, float ry) {
    return [=](float u, float v) {
      const float x = u / scale, y = (v + 0.1f) / scale;
      return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1.f;
    };
  };
  for (float side : {-1.f, 1.f}) {
    c.Fill(fur, [=](float u, float v) {
      const float x = u / scale * side, y = (v + 0.1f) / scale;
      return y > 0.1f && y < 0.85f && x > 0.1f + (y - 0.1f) * 0.45f && x < 0.75f - (y - 0.1f) * 0.7f;
    });
    c.Fill(inner, [=](float u, float v) {
      const float x = u / scale * side, y = (v + 0.1f) / scale;
      return y > 0.22f && y < 0.7f && x > 0.22f + (y - 0.22f) * 0.45f && x < 0.62f - (y - 0.22f) * 0.7f;
    });
  }
  if (stage == 2) c.Fill(amber, ellipse(0.f, -0.5f, 0.5f, 0.14f));
  c.Fill(fur, ellipse(0.f, 0.f, 0.7f, 0.58f));
  for (float dx : {-0.16f, 0.f, 0.16f})
    c.Fill(stripe, [=](float u, float v) {
      const float x = u / scale, y = (v + 0.1f) / scale;
      return std::fabs(x - dx) < 0.04f && y > 0.3f && y < 0.55f;
    });
  c.Fill(white, ellipse(0.f, -0.25f, 0.32f, 0.2f));
  for (float side : {-1.f, 1.f}) {
    c.Fill(Color32(120, 190, 110, 255), ellipse(side * 0.26f, 0.08f, 0.12f, 0.13f));
    c.Fill(dark, ellipse(side * 0.26f, 0.08f, 0.05f, 0.11f));
    c.Fill(white, ellipse(side * 0.26f + 0.03f, 0.13f, 0.025f, 0.025f));
  }
  c.Fill(inner, ellipse(0.f, -0.14f, 0.07f, 0.05f));
  c.Fill(dark, [=](float u, float v) {
    const float x = u / scale, y = (v + 0.1f) / scale;
    return std::fabs(y + 0.26f + 0.25f * x * x) < 0.018f && std::fabs(x) < 0.16f;
  });
  return c;
}

// The cat's bowl, filled to `level` (0 to 1) with kibble.
Canvas DrawBowl(float level, int size) {
  Canvas c(size);
  const Color32 rim(180, 78, 78, 255), body(210, 100, 96, 255), kibble(176, 118, 60, 255);
  if (level > 0.f)
    c.Fill(kibble, [level](float u, float v) {
      const float top = -0.2f + 0.45f * level;
      return v > -0.25f && v < top + 0.08f * std::cos(u * 12.f) &&
             u * u * 0.9f + (v + 0.25f) * (v + 0.25f) * 0.2f < 0.5f;
    });
  c.Fill(body, [](float u, float v) {
    return v < -0.2f && v > -0.7f && std::fabs(u) < 0.85f - (-0.2f - v) * 0.4f;
  });
  c.Fill(rim, [](float u, float v) { return std::fabs(v + 0.2f) < 0.06f && std::fabs(u) < 0.86f; });
  return c;
}

Canvas DrawIcon(const Icon& icon, int size) {
  if (std::string_view(icon.name) == "coin_icon") return DrawCoin(size);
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

// The store's product pictures, 256 square, y up: heaps of coins growing with the amount, the
// packs as chests (a band and a clasp in their colours) and the welcome offer as a gift box.
Canvas DrawProduct(std::string_view name) {
  Canvas c(256);
  const Color32 rim(176, 118, 20, 255), face(242, 181, 31, 255), sheen(250, 214, 120, 255);
  auto coin = [&](float cu, float cv, float r) {
    auto disc = [=](float rr) {
      return [=](float u, float v) { return (u - cu) * (u - cu) + (v - cv) * (v - cv) * 2.4f <= rr * rr; };
    };
    // The coin's edge below its face, then the face.
    c.Fill(Shade(rim, 4, 5), [=](float u, float v) { return disc(r)(u, v + 0.09f * r); });
    c.Fill(rim, disc(r));
    c.Fill(face, disc(r * 0.86f));
    c.Fill(sheen, [=](float u, float v) {
      const float du = u - cu + 0.3f * r, dv = v - cv - 0.12f * r;
      return du * du + dv * dv * 6.f <= 0.06f * r * r;
    });
  };
  auto heap = [&](int rows) {
    const float r = 0.3f;
    for (int row = 0; row < rows; ++row) {
      const int n = rows - row;
      for (int i = 0; i < n; ++i)
        coin((static_cast<float>(i) - static_cast<float>(n - 1) / 2.f) * r * 1.5f,
             -0.62f + static_cast<float>(row) * 0.3f, r);
    }
  };
  auto chest = [&](Color32 body, Color32 band, Color32 clasp) {
    const Color32 dark = Shade(body, 3, 5);
    c.Fill(dark, [](float u, float v) { return std::fabs(u) <= 0.86f && v >= -0.74f && v <= 0.34f; });
    c.Fill(body, [](float u, float v) { return std::fabs(u) <= 0.8f && v >= -0.68f && v <= 0.28f; });
    c.Fill(dark, [](float u, float v) {
      return u * u * 0.7f + (v - 0.3f) * (v - 0.3f) * 2.2f <= 0.56f && v >= 0.3f;
    });
    c.Fill(body, [](float u, float v) {
      return u * u * 0.7f + (v - 0.3f) * (v - 0.3f) * 2.2f <= 0.46f && v >= 0.34f;
    });
    c.Fill(band, [](float u, float v) { return std::fabs(u) <= 0.8f && std::fabs(v - 0.3f) <= 0.06f; });
    for (const float x : {-0.5f, 0.5f})
      c.Fill(band, [x](float u, float v) {
        const bool body = v >= -0.68f && v <= 0.3f;
        const bool lid = u * u * 0.7f + (v - 0.3f) * (v - 0.3f) * 2.2f <= 0.46f;
        return std::fabs(u - x) <= 0.07f && (body || lid);
      });
    c.Fill(clasp, [](float u, float v) { return std::fabs(u) <= 0.13f && v >= 0.1f && v <= 0.4f; });
    c.Fill(Shade(clasp, 3, 5), [](float u, float v) { return u * u + (v - 0.2f) * (v - 0.2f) <= 0.0025f; });
  };
  if (name == "gold_small") {
    heap(2);
  } else if (name == "gold_medium") {
    heap(3);
  } else if (name == "gold_large") {
    heap(4);
  } else if (name == "pack_starter") {
    chest(Color32(150, 96, 52, 255), Color32(232, 176, 74, 255), Color32(78, 154, 91, 255));
  } else if (name == "pack_explorer") {
    chest(Color32(44, 69, 54, 255), Color32(232, 176, 74, 255), Color32(180, 78, 78, 255));
  } else if (name == "offer_timed_gate" || name == "offer_timed_followup") {
    chest(Color32(96, 64, 130, 255), Color32(242, 181, 31, 255), Color32(78, 154, 91, 255));
  } else {
    const Color32 box(180, 78, 78, 255), ribbon(232, 176, 74, 255);
    c.Fill(Shade(box, 3, 5),
           [](float u, float v) { return std::fabs(u) <= 0.74f && v >= -0.8f && v <= 0.2f; });
    c.Fill(box, [](float u, float v) { return std::fabs(u) <= 0.68f && v >= -0.74f && v <= 0.14f; });
    c.Fill(Shade(box, 4, 5),
           [](float u, float v) { return std::fabs(u) <= 0.84f && v >= 0.14f && v <= 0.44f; });
    c.Fill(ribbon, [](float u, float v) { return std::fabs(u) <= 0.1f && v >= -0.74f && v <= 0.44f; });
    for (const float side : {-1.f, 1.f})
      c.Fill(ribbon, [side](float u, float v) {
        const float du = u - side * 0.24f, dv = v - 0.6f;
        return du * du + dv * dv * 2.f <= 0.05f;
      });
    c.Fill(Shade(ribbon, 4, 5), [](float u, float v) { return u * u + (v - 0.56f) * (v - 0.56f) <= 0.012f; });
  }
  return c;
}

// The rescue collection's animals: a face over a meadow-coloured ground, square so the jigsaw's
// cells are square. Ears (or tufts, a beak, antlers) tell them apart.
enum class Ears { Long, Pointed, Round, Tufts, Beak, Bulging, Antlers };
struct AnimalLook {
  const char* id;
  Color32 fur, muzzle, ground;
  Ears ears;
  bool stripe;
};

Canvas DrawAnimal(const AnimalLook& a, int size) {
  Canvas c(size);
  c.Fill(a.ground, [](float, float) { return true; });
  c.Fill(Shade(a.ground, 5, 4), [](float u, float v) { return v < -0.55f + 0.08f * std::sin(u * 5.f); });
  const Color32 dark(52, 40, 34, 255), white(250, 248, 240, 255), inner(240, 170, 170, 255);
  const auto ellipse = [](float cx, float cy, float rx, float ry) {
    return [=](float u, float v) {
      return (u - cx) * (u - cx) / (rx * rx) + (v - cy) * (v - cy) / (ry * ry) <= 1.f;
    };
  };
  switch (a.ears) {
    case Ears::Long:
      for (float side : {-1.f, 1.f}) {
        c.Fill(a.fur, ellipse(side * 0.2f, 0.52f, 0.11f, 0.4f));
        c.Fill(inner, ellipse(side * 0.2f, 0.54f, 0.05f, 0.3f));
      }
      break;
    case Ears::Pointed:
      for (float side : {-1.f, 1.f})
        c.Fill(a.fur, [side](float u, float v) {
          const float x = u * side;
          return v > 0.15f && v < 0.75f && x > 0.12f + (v - 0.15f) * 0.4f && x < 0.62f - (v - 0.15f) * 0.55f;
        });
      break;
    case Ears::Round:
      for (float side : {-1.f, 1.f}) {
        c.Fill(a.fur, ellipse(side * 0.4f, 0.38f, 0.16f, 0.16f));
        c.Fill(Shade(a.fur, 3, 4), ellipse(side * 0.4f, 0.38f, 0.08f, 0.08f));
      }
      break;
    case Ears::Tufts:
      for (float side : {-1.f, 1.f})
        c.Fill(Shade(a.fur, 3, 4), [side](float u, float v) {
          const float x = u * side;
          return v > 0.2f && v < 0.7f && x > 0.2f && x < 0.5f - (v - 0.2f) * 0.5f;
        });
      break;
    case Ears::Antlers:
      for (float side : {-1.f, 1.f}) {
        c.Fill(Shade(a.fur, 2, 3), [side](float u, float v) {
          const float x = u * side;
          return (std::fabs(x - 0.25f - (v - 0.3f) * 0.5f) < 0.035f && v > 0.3f && v < 0.85f) ||
                 (std::fabs(v - 0.62f - (x - 0.4f) * 0.6f) < 0.035f && x > 0.38f && x < 0.62f);
        });
        c.Fill(a.fur, ellipse(side * 0.42f, 0.2f, 0.17f, 0.08f));
      }
      break;
    default:
      break;
  }
  c.Fill(a.fur, ellipse(0.f, -0.05f, 0.46f, 0.42f));
  if (a.stripe)
    c.Fill(white, [](float u, float v) { return std::fabs(u) < 0.09f && v > -0.15f && v < 0.37f; });
  c.Fill(a.muzzle, ellipse(0.f, -0.22f, 0.24f, 0.16f));
  const float eyeY = a.ears == Ears::Bulging ? 0.32f : 0.05f;
  for (float side : {-1.f, 1.f}) {
    if (a.ears == Ears::Bulging) c.Fill(a.fur, ellipse(side * 0.22f, eyeY, 0.14f, 0.14f));
    const float r = a.ears == Ears::Tufts ? 0.11f : 0.06f;
    if (a.ears == Ears::Tufts) c.Fill(white, ellipse(side * 0.18f, eyeY, r + 0.04f, r + 0.04f));
    c.Fill(dark, ellipse(side * 0.18f, eyeY, r, r));
    c.Fill(white, ellipse(side * 0.18f + 0.02f, eyeY + 0.02f, r * 0.3f, r * 0.3f));
  }
  if (a.ears == Ears::Beak || a.ears == Ears::Tufts)
    c.Fill(Color32(236, 170, 60, 255), [](float u, float v) {
      return v < -0.08f && v > -0.22f && std::fabs(u) < (v + 0.22f) * 0.6f + 0.02f;
    });
  else
    c.Fill(dark, ellipse(0.f, -0.16f, 0.07f, 0.05f));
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
  } else if (location == "homescreen") {
    // A meadow with a cottage: the picture shown when a region's own cannot be had.
    c.Fill(Color32(198, 226, 240, 255), all);
    c.Fill(Color32(255, 236, 170, 255), disc(0.55f, 0.6f, 0.14f));
    c.Fill(Color32(150, 196, 120, 255), ridge(-0.1f, 0.07f, 2.5f, 0.8f));
    c.Fill(Color32(176, 98, 70, 255),
           [](float u, float v) { return std::fabs(u + 0.3f) <= 0.22f && v >= -0.3f && v <= -0.12f; });
    c.Fill(Color32(120, 60, 48, 255), peak(-0.3f, 0.3f, -0.12f, 0.02f));
    c.Fill(Color32(250, 230, 160, 255),
           [](float u, float v) { return std::fabs(u + 0.3f) <= 0.05f && v >= -0.3f && v <= -0.2f; });
    c.Fill(Color32(98, 156, 88, 255), ridge(-0.45f, 0.05f, 3.5f, 2.f));
    c.Fill(Color32(64, 112, 64, 255), ridge(-0.78f, 0.04f, 5.f, 0.4f));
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

// A map node: a rim, a fill and a light top; pressed, the same a fifth darker and a little
// lower, as if pushed in.
Color32 Shade(Color32 c, int num, int den) {
  auto f = [num, den](uint8_t v) { return static_cast<uint8_t>(std::min(255, v * num / den)); };
  return Color32(f(c.r), f(c.g), f(c.b), c.a);
}

Canvas DrawNode(Color32 fill, bool pressed, int size) {
  // A rim in the level type's colour round a parchment face, where the level number is printed
  // in dark ink (legible whatever the type's colour).
  Canvas c(size);
  const Color32 body = pressed ? Shade(fill, 4, 5) : fill;
  const Color32 face = pressed ? Color32(0xE4, 0xDE, 0xCE, 255) : Color32(0xF5, 0xF1, 0xE6, 255);
  const float s = static_cast<float>(size), h = s / 2.f;
  const float dy = pressed ? -0.02f * s : 0.f;
  auto disc = [](float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
  };
  c.FillSoft(Shade(fill, 1, 2), disc(h, h, 0.47f * s));
  c.FillSoft(body, disc(h, h + dy, 0.42f * s));
  c.FillSoft(face, disc(h, h + dy, 0.33f * s));
  return c;
}

// A location's world node: a badge in the location's colour with its initial.
// A chapter's node: its location's colour in a parchment ring, with a pictogram of the location
// (a fir, waves, hills, a mesa or peaks) in parchment, soft-edged at any size.
Canvas DrawWorldNode(Color32 fill, const std::string& location, int size) {
  Canvas c(size);
  c.Fill(Color32(250, 240, 210, 255), [](float u, float v) { return u * u + v * v <= 0.97f * 0.97f; });
  c.Fill(fill, [](float u, float v) { return u * u + v * v <= 0.84f * 0.84f; });
  c.Fill(Shade(fill, 5, 4), [](float u, float v) { return u * u + v * v <= 0.62f * 0.62f; });
  using Shape = std::function<bool(float, float)>;
  Shape shape;
  if (location == "forest") {
    shape = [](float u, float v) {
      const bool tier = (v >= -0.2f && v <= 0.48f && std::fabs(u) <= (0.48f - v) * 0.55f) ||
                        (v >= -0.36f && v <= 0.18f && std::fabs(u) <= (0.18f - v) * 0.75f);
      return tier || (std::fabs(u) <= 0.06f && v >= -0.48f && v < -0.3f);
    };
  } else if (location == "lake") {
    shape = [](float u, float v) {
      for (const float row : {0.18f, -0.04f, -0.26f})
        if (std::fabs(u) <= 0.42f && std::fabs(v - row - 0.06f * std::sin(u * 9.f)) <= 0.045f) return true;
      return false;
    };
  } else if (location == "hills") {
    shape = [](float u, float v) {
      const float a = (u + 0.18f) * (u + 0.18f) + (v + 0.36f) * (v + 0.36f);
      const float b = (u - 0.22f) * (u - 0.22f) + (v + 0.4f) * (v + 0.4f);
      return v >= -0.36f && (a <= 0.42f * 0.42f || b <= 0.34f * 0.34f);
    };
  } else if (location == "canyon") {
    shape = [](float u, float v) {
      return (v >= -0.36f && v <= 0.1f && std::fabs(u) <= 0.44f) ||
             (v > 0.1f && v <= 0.3f && std::fabs(u) <= 0.26f);
    };
  } else {
    shape = [](float u, float v) {
      const bool big = v >= -0.34f && std::fabs(u + 0.08f) <= (0.38f - v) * 0.7f && v <= 0.38f;
      const bool small = v >= -0.34f && std::fabs(u - 0.26f) <= (0.12f - v) * 0.75f && v <= 0.12f;
      return big || small;
    };
  }
  const float half = static_cast<float>(size) / 2.f;
  c.FillSoft(Color32(250, 240, 210, 255),
             [&](float x, float y) { return shape(x / half - 1.f, y / half - 1.f); });
  return c;
}

// The daily puzzle's weekday pictures, 1 for Sunday to 7 for Saturday: one sky colour and sun
// height per day over the same rolling hills, so each day reads as its own.
Canvas DrawWeekday(int day) {
  struct Palette {
    Color32 sky, sun, far, near;
    float sunU, sunV;
  };
  const Palette palettes[7] = {
      {Color32(250, 214, 170, 255), Color32(255, 246, 214, 255), Color32(214, 140, 110, 255),
       Color32(150, 86, 80, 255), -0.4f, 0.5f},
      {Color32(196, 222, 244, 255), Color32(255, 250, 220, 255), Color32(120, 160, 200, 255),
       Color32(70, 104, 150, 255), 0.4f, 0.62f},
      {Color32(206, 236, 214, 255), Color32(250, 244, 190, 255), Color32(112, 176, 132, 255),
       Color32(58, 112, 82, 255), -0.2f, 0.7f},
      {Color32(232, 220, 246, 255), Color32(255, 240, 250, 255), Color32(160, 130, 200, 255),
       Color32(100, 76, 150, 255), 0.5f, 0.45f},
      {Color32(250, 236, 180, 255), Color32(255, 255, 230, 255), Color32(210, 170, 80, 255),
       Color32(150, 110, 50, 255), 0.0f, 0.55f},
      {Color32(190, 232, 236, 255), Color32(255, 250, 230, 255), Color32(90, 170, 176, 255),
       Color32(40, 110, 120, 255), -0.5f, 0.66f},
      {Color32(70, 80, 130, 255), Color32(240, 240, 214, 255), Color32(60, 64, 110, 255),
       Color32(36, 40, 74, 255), 0.45f, 0.6f},
  };
  const Palette& p = palettes[(day - 1) % 7];
  Canvas c(kLocationWidth, kLocationHeight);
  c.Fill(p.sky, [](float, float) { return true; });
  const float su = p.sunU, sv = p.sunV;
  c.Fill(p.sun, [=](float u, float v) {
    const float du = u - su, dv = (v - sv) * kAspect;
    return du * du + dv * dv <= 0.04f;
  });
  const float phase = 0.9f * static_cast<float>(day);
  c.Fill(p.far, [=](float u, float v) { return v <= -0.05f + 0.09f * std::sin(2.2f * u + phase); });
  c.Fill(p.near, [=](float u, float v) { return v <= -0.5f + 0.06f * std::sin(3.4f * u - phase); });
  return c;
}

// Capital letters centred on (cx, cy) of a canvas of any shape; rows count from the bottom.
void DemoText(Canvas& c, std::string_view text, Color32 colour, int scale, int cx, int cy) {
  const int w = static_cast<int>(text.size()) * 6 * scale - scale;
  const int x0 = cx - w / 2, top = cy + 7 * scale / 2;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] < 'A' || text[i] > 'Z') continue;
    const auto& g = kLetters[static_cast<size_t>(text[i] - 'A')];
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (g[static_cast<size_t>(row)][static_cast<size_t>(col)] == '#')
          for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
              c.Set(x0 + static_cast<int>(i) * 6 * scale + col * scale + dx, top - row * scale - dy, colour);
  }
}

// The local back end's demo cross-promotion pictures: three banners, their game icons, the
// popup's title and button pictures, and the two frames of the animated icon its bundle carries.
bool DrawCrossPromotionDemo(const fs::path& pictures, const fs::path& iconBundle) {
  bool ok = true;
  struct Game {
    std::string_view name;
    Color32 top, bottom, motif;
  };
  const Game games[] = {
      {"PEBBLE GARDEN", Color32(96, 170, 110, 255), Color32(32, 84, 52, 255), Color32(222, 214, 190, 255)},
      {"TIDEPOOL TILES", Color32(70, 150, 210, 255), Color32(20, 52, 110, 255), Color32(250, 200, 120, 255)},
      {"LANTERN LANE", Color32(150, 90, 170, 255), Color32(52, 26, 72, 255), Color32(255, 210, 90, 255)},
  };
  for (int i = 0; i < 3; ++i) {
    const Game& g = games[i];
    Canvas banner(800, 320);
    for (int y = 0; y < 320; ++y)
      for (int x = 0; x < 800; ++x) {
        const float t = static_cast<float>(y) / 319.f;
        const auto mix = [t](uint8_t a, uint8_t b) {
          return static_cast<uint8_t>(
              std::lround(static_cast<float>(a) * t + static_cast<float>(b) * (1.f - t)));
        };
        banner.Set(
            x, y, Color32(mix(g.top.r, g.bottom.r), mix(g.top.g, g.bottom.g), mix(g.top.b, g.bottom.b), 255));
      }
    for (int k = 0; k < 5; ++k) {
      const float cx = 70.f + 80.f * static_cast<float>(k),
                  cy = 60.f + 36.f * static_cast<float>((k + i) % 3);
      const float r = 26.f + 6.f * static_cast<float>(k % 2);
      banner.FillSoft(g.motif,
                      [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; });
    }
    DemoText(banner, g.name, Color32(255, 255, 255, 255), 6, 400, 220);
    ok &= banner.Write(pictures / ("banner_" + std::to_string(i + 1) + ".png"));
    Canvas icon(128);
    icon.FillSoft(g.bottom,
                  [](float x, float y) { return RoundedBox(x, y, 64.f, 64.f, 60.f, 60.f, 22.f) <= 0.f; });
    icon.FillSoft(g.top,
                  [](float x, float y) { return RoundedBox(x, y, 64.f, 64.f, 52.f, 52.f, 18.f) <= 0.f; });
    icon.Text(g.name.substr(0, 1), Color32(255, 255, 255, 255), 10);
    ok &= icon.Write(pictures / ("game_icon_" + std::to_string(i + 1) + ".png"));
  }
  Canvas title(480, 64);
  DemoText(title, "MORE GAMES", Color32(255, 226, 130, 255), 6, 240, 32);
  ok &= title.Write(pictures / "title.png");
  Canvas button(240, 64);
  button.FillSoft(Color32(40, 120, 50, 255),
                  [](float x, float y) { return RoundedBox(x, y, 120.f, 32.f, 118.f, 30.f, 16.f) <= 0.f; });
  button.FillSoft(Color32(70, 180, 80, 255),
                  [](float x, float y) { return RoundedBox(x, y, 120.f, 34.f, 112.f, 25.f, 13.f) <= 0.f; });
  DemoText(button, "PLAY", Color32(255, 255, 255, 255), 5, 120, 33);
  ok &= button.Write(pictures / "button.png");
  for (int frame = 0; frame < 2; ++frame) {
    Canvas icon(128);
    icon.Circle(Color32(70, 140, 220, 255), 0.94f);
    icon.Star(Color32(255, 214, 70, 255), frame == 0 ? 0.55f : 0.7f);
    ok &= icon.Write(iconBundle / ("icon_frame_" + std::to_string(frame) + ".png"));
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: %s <resources folder> [<demo pictures folder> <icon bundle folder>]\n",
                 argv[0]);
    return 2;
  }
  Engyn::HeadlessHost host;
  const fs::path root = argv[1];
  bool ok = true;

  const Icon icons[] = {
      {"coin_icon", Shape::Circle, Color32(242, 181, 31, 255), "C"},
      {"star_icon", Shape::Star, Color32(250, 204, 21, 255), ""},
      {"no_ads_icon", Shape::Circle, Color32(214, 48, 49, 255), "AD"},
      {"live_icon", Shape::Circle, Color32(232, 67, 147, 255), "L"},
      {"multiplayer_trophy", Shape::Square, Color32(225, 160, 40, 255), "T"},
      {"spinning_wheel_ticket_icon", Shape::Square, Color32(230, 126, 34, 255), "W"},
      {"trivia_wheel_icon", Shape::Circle, Color32(22, 160, 133, 255), "Q"},
      {"timed_no_ads_icon", Shape::Square, Color32(192, 57, 43, 255), "AD"},
      {"travel_points_icon", Shape::Star, Color32(64, 196, 214, 255), ""},
  };
  const std::pair<const char*, PowerUp> powerUps[] = {{"hint_power_up_icon", PowerUp::Hint},
                                                      {"super_hint_power_up_icon", PowerUp::SuperHint},
                                                      {"select_power_up_icon", PowerUp::Select}};
  for (const auto& [name, kind] : powerUps) {
    ok &= DrawPowerUp(kind, 96).Write(root / "ResourceIcons" / (std::string(name) + ".png"));
    ok &= DrawPowerUp(kind, 192).Write(root / "ResourceIcons" / (std::string(name) + "_big.png"));
  }

  // The board's tiles: rounded squares (corners 12 % of the side), the empty one in its own
  // colour, the found one white for the board's colour to tint.
  for (const auto& [name, colour] : {std::pair{"tile_empty", Color32(0xDC, 0xD3, 0xBE, 255)},
                                     std::pair{"tile_filled", Color32(255, 255, 255, 255)}}) {
    Canvas tile(128);
    tile.FillSoft(colour, [](float x, float y) {
      return RoundedBox(x, y, 64.f, 64.f, 64.f, 64.f, 0.12f * 128.f) <= 0.f;
    });
    ok &= tile.Write(root / "Board" / (std::string(name) + ".png"));
  }
  // Panels and buttons, drawn nine-sliced: a parchment panel (corners 36, a soft shadow in its
  // 24-pixel margin) and a white button (corners 28) for its colour to tint.
  {
    const fs::path panel = root / "UI" / "panel.png";
    ok &= DrawPanel(192, 36.f, 24.f, Color32(0xF5, 0xF1, 0xE6, 255), true).Write(panel) &&
          WriteBorder(panel, 64);
    const fs::path button = root / "UI" / "button.png";
    ok &=
        DrawPanel(96, 28.f, 0.f, Color32(255, 255, 255, 255), false).Write(button) && WriteBorder(button, 32);
  }
  // A neutral portrait: a head and shoulders on a soft disc, for a player with no picture yet.
  {
    Canvas portrait(256);
    portrait.FillSoft(Color32(0xDC, 0xD3, 0xBE, 255), [](float x, float y) {
      return (x - 128.f) * (x - 128.f) + (y - 128.f) * (y - 128.f) <= 124.f * 124.f;
    });
    const Color32 figure(0x2C, 0x45, 0x36, 255);
    portrait.FillSoft(figure, [](float x, float y) {
      return (x - 128.f) * (x - 128.f) + (y - 150.f) * (y - 150.f) <= 46.f * 46.f;
    });
    portrait.FillSoft(figure, [](float x, float y) {
      const float dx = (x - 128.f) / 84.f, dy = (y - 28.f) / 76.f;
      const bool inDisc = (x - 128.f) * (x - 128.f) + (y - 128.f) * (y - 128.f) <= 124.f * 124.f;
      return dx * dx + dy * dy <= 1.f && inDisc;
    });
    ok &= portrait.Write(root / "Avatars" / "avatar_default.png");
  }

  for (const Icon& icon : icons) {
    ok &= DrawIcon(icon, 96).Write(root / "ResourceIcons" / (std::string(icon.name) + ".png"));
    ok &= DrawIcon(icon, 192).Write(root / "ResourceIcons" / (std::string(icon.name) + "_big.png"));
  }

  // The configured avatar: a fox's face (ears, a white muzzle, eyes and nose) on a soft disc.
  {
    Canvas fox(256);
    const Color32 orange(0xD8, 0x74, 0x34, 255), dark(0x26, 0x26, 0x2F, 255), cream(0xF5, 0xF1, 0xE6, 255);
    fox.FillSoft(Color32(0x2C, 0x45, 0x36, 255), [](float x, float y) {
      return (x - 128.f) * (x - 128.f) + (y - 128.f) * (y - 128.f) <= 124.f * 124.f;
    });
    auto ear = [](float tipX) {
      return [=](float x, float y) {
        const float baseY = 150.f, tipY = 220.f, half = 34.f;
        if (y < baseY || y > tipY) return false;
        const float cx = tipX + (x < tipX ? 0.f : 0.f);
        return std::fabs(x - cx) <= half * (tipY - y) / (tipY - baseY);
      };
    };
    fox.FillSoft(orange, ear(76.f));
    fox.FillSoft(orange, ear(180.f));
    fox.FillSoft(orange, [](float x, float y) {
      const float dx = (x - 128.f) / 88.f, dy = (y - 128.f) / 72.f;
      return dx * dx + dy * dy <= 1.f;
    });
    fox.FillSoft(cream, [](float x, float y) {
      const float dx = (x - 128.f) / 46.f, dy = (y - 92.f) / 38.f;
      return dx * dx + dy * dy <= 1.f;
    });
    for (float ex : {96.f, 160.f})
      fox.FillSoft(dark, [=](float x, float y) {
        return (x - ex) * (x - ex) + (y - 138.f) * (y - 138.f) <= 10.f * 10.f;
      });
    fox.FillSoft(dark, [](float x, float y) {
      const float dx = (x - 128.f) / 14.f, dy = (y - 98.f) / 10.f;
      return dx * dx + dy * dy <= 1.f;
    });
    ok &= fox.Write(root / "Avatars" / "avatar_fox.png");
  }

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

  // The board tutorials' arrow, pointing down at what to tap: a deep teal rim, a cream fill, so it
  // reads over the dimmed board and apart from the idle hint's warm arrow.
  Canvas tutorialArrow(96, 128);
  tutorialArrow.Fill(Color32(20, 70, 80, 255), arrowShape(0.06f));
  tutorialArrow.Fill(Color32(255, 248, 225, 255), arrowShape(-0.03f));
  ok &= tutorialArrow.Write(root / "Tutorials" / "tutorial_arrow.png");

  // The first level's guide: a pointing hand (its fingertip at the top, where the step puts the
  // letter) and one white dot of the dotted line, tinted by the step.
  Canvas hand(96, 128);
  auto handShape = [](float grow) {
    return [grow](float u, float v) {
      auto ellipse = [grow](float du, float dv, float rx, float ry) {
        return du * du / ((rx + grow) * (rx + grow)) + dv * dv / ((ry + grow) * (ry + grow)) <= 1.f;
      };
      const bool finger = std::fabs(u + 0.2f) <= 0.17f + grow && v >= -0.1f && v <= 0.78f;
      const bool tip = ellipse(u + 0.2f, v - 0.78f, 0.17f, 0.13f);
      const bool palm = ellipse(u - 0.08f, v + 0.3f, 0.6f, 0.42f);
      const bool knuckles =
          ellipse(u - 0.12f, v - 0.02f, 0.16f, 0.16f) || ellipse(u - 0.42f, v + 0.04f, 0.16f, 0.15f);
      const bool thumb = ellipse(u + 0.5f, v + 0.18f, 0.24f, 0.14f);
      return finger || tip || palm || knuckles || thumb;
    };
  };
  hand.Fill(Color32(70, 44, 30, 255), handShape(0.05f));
  hand.Fill(Color32(255, 226, 192, 255), handShape(0.f));
  hand.Fill(Color32(40, 120, 150, 255),
            [](float u, float v) { return std::fabs(u - 0.08f) <= 0.5f && v >= -0.98f && v <= -0.7f; });
  ok &= hand.Write(root / "Tutorials" / "tutorial_hand.png");
  Canvas guideDot(32);
  guideDot.Circle(Color32(255, 255, 255, 255), 0.9f);
  ok &= guideDot.Write(root / "Tutorials" / "tutorial_dot.png");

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

  // The bomb: a dark round body with a shine, a brass cap, a fuse and its spark.
  Canvas bomb(192);
  bomb.Fill(Color32(20, 22, 30, 255),
            [](float u, float v) { return u * u + (v + 0.12f) * (v + 0.12f) <= 0.72f; });
  bomb.Fill(Color32(52, 56, 70, 255),
            [](float u, float v) { return u * u + (v + 0.12f) * (v + 0.12f) <= 0.62f; });
  bomb.Fill(Color32(150, 160, 185, 255), [](float u, float v) {
    const float du = u + 0.32f, dv = v - 0.18f;
    return du * du + dv * dv * 2.2f <= 0.02f;
  });
  bomb.Fill(Color32(190, 150, 60, 255),
            [](float u, float v) { return std::fabs(u) <= 0.2f && v >= 0.58f && v <= 0.74f; });
  bomb.Fill(Color32(120, 90, 50, 255), [](float u, float v) {
    const float c = 0.74f + 0.5f * (u - 0.05f) - 1.6f * (u - 0.05f) * (u - 0.05f);
    return u >= 0.f && u <= 0.5f && std::fabs(v - c) <= 0.045f;
  });
  bomb.Fill(Color32(255, 170, 40, 255), [](float u, float v) {
    const float du = u - 0.52f, dv = v - 0.86f;
    return du * du + dv * dv <= 0.012f;
  });
  bomb.Fill(Color32(255, 240, 160, 255), [](float u, float v) {
    const float du = u - 0.52f, dv = v - 0.86f;
    return du * du + dv * dv <= 0.003f;
  });
  ok &= bomb.Write(root / "Board" / "Items" / "bomb.png");

  // The squirrel's atlas page: a sitting squirrel facing left, its bushy tail curled up behind.
  Canvas squirrel(256);
  auto ellipse = [](float cu, float cv, float ru, float rv) {
    return [=](float u, float v) {
      const float du = (u - cu) / ru, dv = (v - cv) / rv;
      return du * du + dv * dv <= 1.f;
    };
  };
  const Color32 fur(196, 112, 48, 255), dark(130, 66, 26, 255), belly(246, 214, 170, 255);
  squirrel.Fill(dark, ellipse(0.42f, 0.18f, 0.42f, 0.72f));
  squirrel.Fill(fur, ellipse(0.42f, 0.2f, 0.34f, 0.64f));
  squirrel.Fill(dark, ellipse(0.58f, 0.78f, 0.22f, 0.18f));
  squirrel.Fill(fur, ellipse(-0.1f, -0.32f, 0.38f, 0.5f));
  squirrel.Fill(belly, ellipse(-0.2f, -0.36f, 0.2f, 0.36f));
  squirrel.Fill(fur, ellipse(-0.3f, 0.3f, 0.3f, 0.27f));
  squirrel.Fill(fur, [](float u, float v) {
    return v >= 0.46f && v <= 0.72f && std::fabs(u + 0.22f - (v - 0.46f) * 0.3f) <= (0.72f - v) * 0.4f;
  });
  squirrel.Fill(belly, ellipse(-0.5f, 0.22f, 0.12f, 0.1f));
  squirrel.Fill(Color32(30, 20, 16, 255), ellipse(-0.36f, 0.36f, 0.055f, 0.065f));
  squirrel.Fill(Color32(30, 20, 16, 255), ellipse(-0.6f, 0.25f, 0.04f, 0.035f));
  squirrel.Fill(dark, ellipse(-0.12f, -0.84f, 0.2f, 0.08f));
  squirrel.Fill(dark, ellipse(-0.38f, -0.1f, 0.1f, 0.08f));
  ok &= squirrel.Write(root / "Board" / "Squirrel" / "Squirrel_Atlas.png");

  // The piggy bank's atlas page: a pink pig facing left, a coin slot on its back, its snout, ear,
  // eye and four short legs.
  Canvas piggy(256);
  const Color32 piggyPink(236, 150, 170, 255), piggyRose(200, 104, 130, 255), piggySnout(246, 186, 200, 255);
  piggy.Fill(piggyRose, ellipse(0.05f, -0.05f, 0.78f, 0.6f));
  piggy.Fill(piggyPink, ellipse(0.05f, -0.03f, 0.72f, 0.54f));
  for (float leg : {-0.45f, -0.15f, 0.25f, 0.55f})
    piggy.Fill(piggyRose,
               [leg](float u, float v) { return std::fabs(u - leg) <= 0.09f && v <= -0.45f && v >= -0.8f; });
  piggy.Fill(piggyRose, ellipse(-0.72f, -0.02f, 0.2f, 0.2f));
  piggy.Fill(piggySnout, ellipse(-0.72f, -0.02f, 0.15f, 0.16f));
  piggy.Fill(piggyRose, ellipse(-0.76f, 0.03f, 0.03f, 0.05f));
  piggy.Fill(piggyRose, ellipse(-0.67f, 0.03f, 0.03f, 0.05f));
  piggy.Fill(piggyRose, [](float u, float v) {
    return v >= 0.3f && v <= 0.72f && std::fabs(u + 0.32f) <= (0.72f - v) * 0.45f;
  });
  piggy.Fill(Color32(38, 38, 47, 255), ellipse(-0.42f, 0.16f, 0.05f, 0.06f));
  piggy.Fill(Color32(120, 60, 80, 255), ellipse(0.12f, 0.44f, 0.24f, 0.05f));
  piggy.Fill(Color32(232, 176, 74, 255), ellipse(0.12f, 0.56f, 0.14f, 0.1f));
  piggy.Fill(piggyRose, [](float u, float v) {
    const float c = 0.05f + 0.25f * std::sin((u - 0.78f) * 12.f);
    return u >= 0.76f && u <= 0.95f && std::fabs(v - c) <= 0.04f;
  });
  ok &= piggy.Write(root / "Store" / "PiggyBank" / "PiggyBank_Atlas.png");
  // The same pig as a picture of its own for the bank's icons (the page shares its atlas's name).
  ok &= piggy.Write(root / "Store" / "PiggyBank" / "piggy_icon.png");

  // A stamp of the free-bank row: a leaf-green disc with a light tick.
  Canvas stamp(128);
  stamp.Fill(Color32(52, 110, 62, 255), [](float u, float v) { return u * u + v * v <= 0.9f; });
  stamp.Fill(Color32(78, 154, 91, 255), [](float u, float v) { return u * u + v * v <= 0.76f; });
  stamp.Fill(Color32(242, 242, 238, 255), [](float u, float v) {
    const bool shortArm = u >= -0.5f && u <= -0.08f && std::fabs(v + (u + 0.45f)) <= 0.12f;
    const bool longArm = u >= -0.14f && u <= 0.52f && std::fabs(v - (-0.35f + (u + 0.1f) * 1.17f)) <= 0.12f;
    return shortArm || longArm;
  });
  ok &= stamp.Write(root / "Store" / "PiggyBank" / "piggy_stamp.png");

  // The daily puzzle's butterfly, seen from above: pink upper wings, amber lower ones with a dark
  // rim and light spots, a dark body and two antennae.
  Canvas butterfly(192);
  auto wing = [](float cu, float cv, float ru, float rv, float tilt, float grow) {
    const float c = std::cos(tilt), s = std::sin(tilt);
    return [=](float u, float v) {
      const float pu = std::fabs(u) - cu, pv = v - cv;
      const float du = (pu * c + pv * s) / (ru + grow), dv = (-pu * s + pv * c) / (rv + grow);
      return du * du + dv * dv <= 1.f;
    };
  };
  const Color32 rim(74, 38, 64, 255), pink(248, 50, 129, 255), amber(232, 176, 74, 255),
      spot(255, 238, 204, 255);
  butterfly.Fill(rim, wing(0.44f, 0.26f, 0.46f, 0.34f, 0.45f, 0.06f));
  butterfly.Fill(rim, wing(0.32f, -0.38f, 0.3f, 0.3f, -0.5f, 0.06f));
  butterfly.Fill(pink, wing(0.44f, 0.26f, 0.46f, 0.34f, 0.45f, 0.f));
  butterfly.Fill(amber, wing(0.32f, -0.38f, 0.3f, 0.3f, -0.5f, 0.f));
  butterfly.Fill(spot, wing(0.56f, 0.36f, 0.12f, 0.1f, 0.f, 0.f));
  butterfly.Fill(spot, wing(0.34f, -0.44f, 0.08f, 0.08f, 0.f, 0.f));
  butterfly.Fill(rim, [](float u, float v) { return u * u / 0.006f + v * v / 0.42f <= 1.f; });
  butterfly.Fill(rim, [](float u, float v) {
    const float a = std::fabs(u);
    return v >= 0.58f && v <= 0.9f && std::fabs(a - (v - 0.58f) * 0.7f) <= 0.025f;
  });
  ok &= butterfly.Write(root / "Board" / "Items" / "butterfly.png");

  // The location pictures, as the picture bundles "<name>_png" beside the resources.
  const fs::path bundles = (root / "..").lexically_normal() / "Bundles";
  for (const char* location : {"forest", "lake", "hills", "canyon", "peaks"}) {
    const std::string name = std::string("bg_") + location;
    ok &= DrawLocation(location).Write(bundles / (name + "_png") / (name + ".bytes"));
    // The rescue regions' cards show the same picture as their thumbnail.
    ok &= DrawLocation(location).Write(bundles / (name + "_thumbnail_png") / (name + "_thumbnail.bytes"));
  }

  // The rescue collection's animals: the jigsaw's picture and the list's thumbnail.
  const AnimalLook animals[] = {
      {"hare", Color32(200, 170, 130, 255), Color32(245, 232, 212, 255), Color32(196, 224, 160, 255),
       Ears::Long, false},
      {"hedgehog", Color32(150, 110, 80, 255), Color32(236, 214, 184, 255), Color32(214, 230, 170, 255),
       Ears::Round, false},
      {"fox", Color32(228, 128, 62, 255), Color32(250, 240, 228, 255), Color32(190, 220, 150, 255),
       Ears::Pointed, false},
      {"otter", Color32(130, 96, 70, 255), Color32(214, 190, 160, 255), Color32(160, 200, 222, 255),
       Ears::Round, false},
      {"heron", Color32(170, 184, 196, 255), Color32(236, 240, 244, 255), Color32(176, 212, 220, 255),
       Ears::Beak, false},
      {"frog", Color32(120, 180, 90, 255), Color32(200, 226, 150, 255), Color32(150, 200, 200, 255),
       Ears::Bulging, false},
      {"owl", Color32(160, 124, 90, 255), Color32(220, 196, 160, 255), Color32(150, 176, 130, 255),
       Ears::Tufts, false},
      {"deer", Color32(190, 140, 96, 255), Color32(238, 220, 196, 255), Color32(170, 196, 130, 255),
       Ears::Antlers, false},
      {"badger", Color32(90, 90, 96, 255), Color32(220, 220, 220, 255), Color32(164, 190, 140, 255),
       Ears::Round, true},
  };
  for (const AnimalLook& animal : animals) {
    const std::string name = std::string("animal_") + animal.id;
    ok &= DrawAnimal(animal, 512).Write(bundles / (name + "_png") / (name + ".bytes"));
    ok &= DrawAnimal(animal, 256).Write(bundles / (name + "_thumbnail_png") / (name + "_thumbnail.bytes"));
  }

  // The map's nodes. Each level type's picture and its pressed copy, as the picture bundles
  // "<type>_node_png" and "<type>_node_press_png" the map's look asks for.
  struct NodeKind {
    const char* type;
    Color32 colour;
  };
  const NodeKind kinds[] = {
      {"normal", Color32(70, 165, 110, 255)}, {"bomb", Color32(214, 72, 60, 255)},
      {"giant", Color32(140, 90, 200, 255)},  {"squirrel", Color32(226, 140, 52, 255)},
      {"trivia", Color32(52, 132, 214, 255)}, {"daily_puzzle", Color32(232, 186, 52, 255)},
  };
  for (const NodeKind& kind : kinds)
    for (const bool pressed : {false, true}) {
      const std::string name = std::string(kind.type) + "_node" + (pressed ? "_press" : "");
      ok &= DrawNode(kind.colour, pressed, 128).Write(bundles / (name + "_png") / (name + ".bytes"));
    }
  // The node template's own pairs (easy and hard), shown until the type's picture is loaded.
  const fs::path map = root / "Map";
  ok &= DrawNode(Color32(70, 165, 110, 255), false, 128).Write(map / "node_easy.png");
  ok &= DrawNode(Color32(70, 165, 110, 255), true, 128).Write(map / "node_easy_press.png");
  ok &= DrawNode(Color32(178, 52, 64, 255), false, 128).Write(map / "node_hard.png");
  ok &= DrawNode(Color32(178, 52, 64, 255), true, 128).Write(map / "node_hard_press.png");
  // The shadow under a node, pushed in while pressed.
  Canvas shadow(128);
  shadow.Circle(Color32(20, 24, 30, 110), 0.98f);
  ok &= shadow.Write(map / "node_back.png");
  Canvas shadowPressed(128);
  shadowPressed.Circle(Color32(20, 24, 30, 160), 0.9f);
  ok &= shadowPressed.Write(map / "node_back_press.png");
  // The ring round the player's node.
  Canvas ring(160);
  ring.Fill(Color32(255, 214, 64, 255), [](float u, float v) {
    const float r = u * u + v * v;
    return r >= 0.8f * 0.8f && r <= 0.98f * 0.98f;
  });
  ok &= ring.Write(map / "node_playing.png");
  // A padlock: shackle over a body.
  Canvas lock(96);
  lock.Fill(Color32(70, 70, 80, 255), [](float u, float v) {
    const float r = std::sqrt(u * u + (v - 0.15f) * (v - 0.15f));
    return v >= 0.15f && r >= 0.32f && r <= 0.52f;
  });
  lock.Fill(Color32(70, 70, 80, 255),
            [](float u, float v) { return std::fabs(u) <= 0.52f && std::fabs(v) <= 0.1f; });
  lock.Fill(Color32(240, 190, 60, 255),
            [](float u, float v) { return std::fabs(u) <= 0.7f && v >= -0.85f && v <= 0.15f; });
  lock.Fill(Color32(90, 60, 20, 255),
            [](float u, float v) { return u * u + (v + 0.32f) * (v + 0.32f) <= 0.02f; });
  ok &= lock.Write(map / "node_lock.png");
  // The reward mark beside a node.
  Canvas reward(64);
  reward.Star(Color32(250, 204, 21, 255), 0.95f);
  ok &= reward.Write(map / "node_reward.png");
  // The portrait's frame (a round photo on a pin) and its name plate.
  Canvas frame(128);
  frame.Fill(Color32(255, 255, 255, 255), [](float u, float v) {
    const bool disc = u * u + (v - 0.12f) * (v - 0.12f) <= 0.84f * 0.84f;
    const bool pin = v < -0.5f && std::fabs(u) <= (v + 1.f) * 0.6f;
    return disc || pin;
  });
  ok &= frame.Write(map / "portrait_frame.png");
  Canvas plate(192, 48);
  plate.Fill(Color32(30, 40, 50, 200), [](float u, float v) {
    const float du = std::max(0.f, std::fabs(u) - 0.85f) / 0.15f;
    return du * du + v * v <= 1.f;
  });
  ok &= plate.Write(map / "name_plate.png");
  // The coming-soon sign at the map's end and its button for more levels.
  Canvas sign(256, 128);
  sign.Fill(Color32(96, 64, 40, 255),
            [](float u, float v) { return std::fabs(u) <= 0.98f && std::fabs(v) <= 0.94f; });
  sign.Fill(Color32(200, 160, 100, 255),
            [](float u, float v) { return std::fabs(u) <= 0.92f && std::fabs(v) <= 0.8f; });
  ok &= sign.Write(map / "coming_soon.png");
  ok &= DrawNode(Color32(70, 140, 220, 255), false, 128).Write(map / "more_levels.png");
  // The centre button: a disc with a target.
  Canvas centre(128);
  centre.Circle(Color32(40, 60, 80, 230), 0.96f);
  centre.Fill(Color32(255, 255, 255, 255), [](float u, float v) {
    const float r = std::sqrt(u * u + v * v);
    return (r >= 0.42f && r <= 0.56f) || r <= 0.16f || (std::fabs(u) <= 0.05f && r <= 0.74f) ||
           (std::fabs(v) <= 0.05f && r <= 0.74f);
  });
  ok &= centre.Write(map / "center_button.png");
  // The reminders' icons in the map's atlas: the daily puzzle's page and the duels' two blades.
  ok &= DrawIcon({"DailyPuzzle_Icon", Shape::Square, Color32(232, 176, 74, 255), "D"}, 256)
            .Write(map / "DailyPuzzle_Icon.png");
  ok &= DrawIcon({"multiplayer_nodeicon", Shape::Circle, Color32(180, 78, 78, 255), "VS"}, 256)
            .Write(map / "multiplayer_nodeicon.png");
  // A soft dot the locations' effects are made of.
  Canvas spark(32);
  spark.Fill(Color32(255, 255, 240, 200), [](float u, float v) { return u * u + v * v <= 0.8f; });
  ok &= spark.Write(root / "Prefabs_FX" / "fx_spark.png");

  // Each location's world node, as the picture bundle "world_node_<location>_png".
  struct World {
    const char* location;
    Color32 colour;
  };
  const World worlds[] = {
      {"forest", Color32(46, 110, 70, 255)}, {"lake", Color32(48, 118, 160, 255)},
      {"hills", Color32(160, 130, 60, 255)}, {"canyon", Color32(176, 88, 52, 255)},
      {"peaks", Color32(96, 100, 150, 255)},
  };
  for (const World& world : worlds) {
    const std::string name = std::string("world_node_") + world.location;
    ok &=
        DrawWorldNode(world.colour, world.location, 256).Write(bundles / (name + "_png") / (name + ".bytes"));
  }

  // The store's product pictures, as the picture bundles its rows load.
  for (const char* product :
       {"gold_small", "gold_medium", "gold_large", "pack_starter", "pack_explorer", "offer_welcome"})
    ok &= DrawProduct(product).Write(bundles / (std::string(product) + "_png") /
                                     (std::string(product) + ".bytes"));
  // The timed offers' pictures: the products, their title buttons' icons, the popup's background
  // and its decoration, as the bundles the store table names.
  for (const char* product : {"offer_timed_gate", "offer_timed_weekend", "offer_timed_followup"})
    ok &= DrawProduct(product).Write(bundles / (std::string(product) + "_png") /
                                     (std::string(product) + ".bytes"));
  const Icon offerButtons[] = {{"offer_button_gate", Shape::Star, Color32(150, 110, 200, 255), ""},
                               {"offer_button_weekend", Shape::Star, Color32(232, 120, 74, 255), ""},
                               {"offer_button_followup", Shape::Star, Color32(96, 160, 200, 255), ""},
                               {"offer_decoration_leaf", Shape::Star, Color32(110, 170, 90, 255), ""}};
  for (const Icon& icon : offerButtons)
    ok &= DrawIcon(icon, 192).Write(bundles / (std::string(icon.name) + "_png") /
                                    (std::string(icon.name) + ".bytes"));
  Canvas offerBackground(360, 400);
  offerBackground.Fill(Color32(252, 236, 204, 255), [](float, float) { return true; });
  offerBackground.Fill(Color32(248, 222, 176, 255), [](float u, float v) {
    return std::fmod(std::fabs(std::atan2(v, u) * 4.f / 3.14159265f), 1.f) < 0.5f;
  });
  ok &= offerBackground.Write(bundles / "offer_popup_background_png" / "offer_popup_background.bytes");
  // The picture a rescue region falls back to, as its bundle.
  ok &= DrawLocation("homescreen").Write(bundles / "homescreen_png" / "homescreen.bytes");
  // The achievement toast's picture until the achievement's own has come, as its bundle.
  ok &= DrawIcon({"achievement_default_icon", Shape::Star, Color32(232, 176, 74, 255), ""}, 192)
            .Write(bundles / "achievement_default_icon_png" / "achievement_default_icon.bytes");

  // The cat-feeding event's food, as the picture bundles its shipped row names (board tiles take the
  // larger, the level-complete icon the smaller).
  for (int size : {128, 64}) {
    const std::string name = "wrenna_event_icon_fish_" + std::to_string(size);
    ok &= DrawFish(size).Write(bundles / (name + "_png") / (name + ".bytes"));
  }

  // The cat-feeding popup's built-in pictures, as the bundles its defaults name, and the cat's
  // skeleton pages (kid, teen, adult) in the resources.
  const fs::path cat = root / "Wrenna";
  const char* const stages[] = {"Kid", "Teen", "Adult"};
  for (int stage = 0; stage < 3; ++stage) {
    ok &= DrawCat(stage, 256).Write(cat / (std::string("Cat") + stages[stage] + "_Atlas.png"));
    const std::string name = "wrenna_event_stage_" + std::to_string(stage + 1);
    ok &= DrawCat(stage, 192).Write(bundles / (name + "_png") / (name + ".bytes"));
  }
  ok &= DrawCat(1, 128).Write(bundles / "wrenna_event_icon_cat_1_128_png" /
                              "wrenna_event_icon_cat_1_128.bytes");
  const float bowlLevels[] = {1.f, 0.5f, 0.f};
  for (int i = 0; i < 3; ++i) {
    const std::string name = "wrenna_event_food_container_" + std::to_string(i + 1);
    ok &= DrawBowl(bowlLevels[i], 192).Write(bundles / (name + "_png") / (name + ".bytes"));
  }
  Canvas catBackground(360, 640);
  catBackground.Fill(Color32(245, 236, 214, 255), [](float, float) { return true; });
  catBackground.Fill(Color32(236, 222, 190, 255),
                     [](float u, float v) { return std::fmod(std::fabs(u * 3.f + v * 5.f), 1.f) < 0.5f; });
  ok &= catBackground.Write(bundles / "wrenna_event_bg_png" / "wrenna_event_bg.bytes");
  Canvas rug(256, 96);
  rug.Fill(Color32(120, 70, 60, 255), [](float u, float v) { return u * u + v * v <= 0.96f; });
  rug.Fill(Color32(180, 110, 80, 255), [](float u, float v) { return u * u + v * v <= 0.7f; });
  rug.Fill(Color32(232, 176, 74, 255), [](float u, float v) {
    const float r = u * u + v * v;
    return r >= 0.4f && r <= 0.48f;
  });
  ok &= rug.Write(bundles / "wrenna_event_rug_png" / "wrenna_event_rug.bytes");
  // The bars are nine-slice pictures: rounded ends of 16 to 17 pixels, as the fill's border says.
  auto bar = [](Color32 edge, Color32 fill) {
    Canvas b(512, 34);
    b.FillSoft(edge,
               [](float x, float y) { return RoundedBox(x, y, 256.f, 17.f, 256.f, 17.f, 16.f) <= 0.f; });
    b.FillSoft(fill,
               [](float x, float y) { return RoundedBox(x, y, 256.f, 17.f, 253.f, 14.f, 13.f) <= 0.f; });
    return b;
  };
  ok &= bar(Color32(120, 100, 80, 255), Color32(220, 211, 190, 255))
            .Write(bundles / "wrenna_event_progress_bar_bg_png" / "wrenna_event_progress_bar_bg.bytes");
  ok &= bar(Color32(46, 110, 60, 255), Color32(78, 154, 91, 255))
            .Write(bundles / "wrenna_event_milestone_progress_bar_fill_png" /
                   "wrenna_event_milestone_progress_bar_fill.bytes");
  Canvas check(96);
  check.Circle(Color32(78, 154, 91, 255), 0.96f);
  check.Fill(Color32(242, 242, 238, 255), [](float u, float v) {
    auto near = [](float u, float v, float x0, float y0, float x1, float y1) {
      const float dx = x1 - x0, dy = y1 - y0;
      const float t = std::clamp(((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
      const float px = x0 + t * dx - u, py = y0 + t * dy - v;
      return px * px + py * py <= 0.11f * 0.11f;
    };
    return near(u, v, -0.45f, 0.02f, -0.12f, -0.32f) || near(u, v, -0.12f, -0.32f, 0.48f, 0.38f);
  });
  ok &= check.Write(bundles / "wrenna_event_checkmark_png" / "wrenna_event_checkmark.bytes");
  Canvas oval(96);
  oval.Circle(Color32(176, 118, 20, 255), 0.9f);
  oval.Circle(Color32(232, 176, 74, 255), 0.72f);
  ok &= oval.Write(bundles / "wrenna_progress_oval_1_png" / "wrenna_progress_oval_1.bytes");
  ok &= DrawProduct("gold_small").Write(bundles / "shop_icon_gold03_png" / "shop_icon_gold03.bytes");
  ok &= DrawProduct("gold_medium").Write(bundles / "shop_icon_gold12_png" / "shop_icon_gold12.bytes");

  // The cosmetic items' pictures, as the picture bundles their rows name: two tiles (each a
  // background and a found face, rounded like the board's), a pond background and a bark wheel.
  struct VanityTile {
    const char* name;
    Color32 back, face, rim;
  };
  for (const VanityTile& t : {VanityTile{"vanity_tile_moss", Color32(0x9C, 0xB8, 0x8A, 255),
                                         Color32(0x4E, 0x8A, 0x4A, 255), Color32(0x2F, 0x5D, 0x34, 255)},
                              VanityTile{"vanity_tile_amber", Color32(0xF0, 0xD9, 0xA8, 255),
                                         Color32(0xE8, 0xA2, 0x3C, 255), Color32(0xA8, 0x66, 0x1E, 255)}}) {
    auto box = [](float inset) {
      return [inset](float x, float y) {
        return RoundedBox(x, y, 64.f, 64.f, 64.f - inset, 64.f - inset, 0.12f * 128.f) <= 0.f;
      };
    };
    Canvas back(128);
    back.FillSoft(t.back, box(0.f));
    back.FillSoft(t.rim, [&](float x, float y) { return box(0.f)(x, y) && !box(8.f)(x, y); });
    ok &= back.Write(bundles / (std::string(t.name) + "_bg_png") / (std::string(t.name) + "_bg.bytes"));
    Canvas face(128);
    face.FillSoft(t.rim, box(0.f));
    face.FillSoft(t.face, box(8.f));
    const std::string filled = std::string(t.name) + "_filled";
    ok &= face.Write(bundles / (filled + "_png") / (filled + ".bytes"));
  }
  {
    Canvas pond(256);
    pond.Fill(Color32(0x6F, 0xA8, 0xB8, 255), [](float, float) { return true; });
    pond.Fill(Color32(0x8C, 0xC7, 0xD2, 255),
              [](float u, float v) { return std::fabs(std::sin(9.f * v + 2.f * u)) < 0.12f; });
    for (const auto& [cx, cy, r] :
         {std::tuple{-0.45f, 0.35f, 0.22f}, std::tuple{0.4f, -0.3f, 0.28f}, std::tuple{0.15f, 0.6f, 0.14f}})
      pond.Fill(Color32(0x5E, 0x9A, 0x4E, 255), [cx = cx, cy = cy, r = r](float u, float v) {
        const float du = u - cx, dv = v - cy;
        return du * du + dv * dv <= r * r && !(dv > 0.f && std::fabs(du) < 0.25f * dv);
      });
    ok &= pond.Write(bundles / "vanity_background_pond_png" / "vanity_background_pond.bytes");
    Canvas bark(256);
    bark.Circle(Color32(0x5A, 0x3A, 0x22, 255), 0.98f);
    bark.Circle(Color32(0x8B, 0x5E, 0x3C, 255), 0.9f);
    for (float ring : {0.72f, 0.52f, 0.3f})
      bark.Fill(Color32(0x6E, 0x48, 0x2C, 255), [ring](float u, float v) {
        const float d = std::sqrt(u * u + v * v);
        return d >= ring - 0.025f && d <= ring + 0.025f;
      });
    ok &= bark.Write(bundles / "vanity_wheel_bark_png" / "vanity_wheel_bark.bytes");
  }
  // The daily puzzle's weekday backgrounds, built in.
  for (int day = 1; day <= 7; ++day)
    ok &= DrawWeekday(day).Write(root / "DailyPuzzles" / "Backgrounds" /
                                 ("daily_" + std::to_string(day) + ".png"));

  // The title's side columns: the expand button's disc, the corners' default icons (a menu's
  // three bars, an event's star) and the badge's dot, pages of the title's sprite sheet.
  const fs::path title = root / "Shell" / "Title";
  Canvas expandDisc(192);
  expandDisc.Circle(Color32(40, 78, 50, 255), 0.98f);
  expandDisc.Circle(Color32(78, 154, 91, 255), 0.88f);
  ok &= expandDisc.Write(title / "button_disc.png");
  Canvas menu(128);
  for (const float bar : {-0.42f, 0.f, 0.42f})
    menu.Fill(kInk, [bar](float u, float v) { return std::fabs(u) <= 0.7f && std::fabs(v - bar) <= 0.11f; });
  ok &= menu.Write(title / "icon_menu.png");
  Canvas event(128);
  event.Star(Color32(232, 176, 74, 255), 0.96f);
  event.Star(Color32(250, 214, 120, 255), 0.7f);
  ok &= event.Write(title / "icon_event.png");
  Canvas badge(64);
  badge.Circle(Color32(242, 242, 238, 255), 0.98f);
  badge.Circle(Color32(180, 78, 78, 255), 0.8f);
  ok &= badge.Write(title / "badge_dot.png");

  // The lock's atlas page, a skeleton's one picture: an amber padlock, its shackle above.
  Canvas lockPage(256);
  lockPage.Fill(Color32(120, 84, 30, 255), [](float u, float v) {
    const float r = std::sqrt(u * u + (v - 0.25f) * (v - 0.25f));
    return v >= 0.25f && r >= 0.32f && r <= 0.5f;
  });
  lockPage.Fill(Color32(120, 84, 30, 255),
                [](float u, float v) { return std::fabs(u) <= 0.72f && v >= -0.9f && v <= 0.3f; });
  lockPage.Fill(Color32(232, 176, 74, 255),
                [](float u, float v) { return std::fabs(u) <= 0.62f && v >= -0.8f && v <= 0.2f; });
  lockPage.Fill(Color32(80, 56, 20, 255), [](float u, float v) {
    return (u * u + (v + 0.2f) * (v + 0.2f) <= 0.018f) ||
           (std::fabs(u) <= 0.05f && v >= -0.55f && v <= -0.2f);
  });
  ok &= lockPage.Write(root / "Shell" / "Lock" / "Lock_Atlas.png");

  // The default tournament look: a gold cup as the big icon, a star as the points icon, a red
  // ribbon, and the ranking screen's backgrounds (deep blue while it runs, dusk violet after).
  const fs::path events = root / "Events";
  const Color32 gold(240, 190, 60, 255), goldRim(168, 118, 30, 255);
  Canvas cup(192);
  cup.Circle(Color32(40, 50, 90, 230), 0.98f);
  cup.FillSoft(goldRim, [](float x, float y) {
    const float u = x / 96.f - 1.f, v = y / 96.f - 1.f;
    return (v >= -0.05f && v <= 0.62f && std::fabs(u) <= 0.52f - 0.25f * (0.62f - v)) ||
           (std::fabs(u) <= 0.09f && v >= -0.45f && v <= 0.f) ||
           (std::fabs(u) <= 0.36f && v >= -0.62f && v <= -0.45f) ||
           (std::fabs(std::sqrt((std::fabs(u) - 0.5f) * (std::fabs(u) - 0.5f) + (v - 0.35f) * (v - 0.35f)) -
                      0.17f) <= 0.05f);
  });
  cup.FillSoft(gold, [](float x, float y) {
    const float u = x / 96.f - 1.f, v = y / 96.f - 1.f;
    return (v >= 0.02f && v <= 0.56f && std::fabs(u) <= 0.44f - 0.25f * (0.56f - v)) ||
           (std::fabs(u) <= 0.28f && v >= -0.57f && v <= -0.5f);
  });
  ok &= cup.Write(events / "tournament_big_icon.png");
  Canvas point(64);
  point.Star(goldRim, 0.98f);
  point.Star(gold, 0.82f);
  ok &= point.Write(events / "tournament_small_icon.png");
  Canvas ribbon(256, 64);
  ribbon.Fill(Color32(150, 30, 44, 255), [](float u, float v) {
    return std::fabs(v) <= 0.8f && std::fabs(u) <= 0.98f - 0.12f * (0.8f - std::fabs(v));
  });
  ribbon.Fill(Color32(206, 52, 64, 255),
              [](float u, float v) { return std::fabs(v) <= 0.6f && std::fabs(u) <= 0.86f; });
  ok &= ribbon.Write(events / "tournament_ribbon.png");
  const auto background = [](Color32 top, Color32 bottom) {
    Canvas b(128, 256);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 128; ++x) {
        const float t = static_cast<float>(y) / 255.f;
        const auto mix = [t](uint8_t a, uint8_t c) {
          return static_cast<uint8_t>(
              std::lround(static_cast<float>(a) * t + static_cast<float>(c) * (1.f - t)));
        };
        b.Set(x, y, Color32(mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255));
      }
    return b;
  };
  ok &= background(Color32(30, 60, 130, 255), Color32(12, 22, 56, 255))
            .Write(events / "ranking_background_playing.png");
  ok &= background(Color32(120, 70, 140, 255), Color32(40, 22, 60, 255))
            .Write(events / "ranking_background_finished.png");

  // The achievements' rank frames drawn around an achievement's icon: a ring per rank (bronze,
  // silver, gold) and a green one once every goal is claimed.
  const fs::path achievements = root / "Achievements";
  const auto rankFrame = [](Color32 rim, Color32 body) {
    Canvas ring(200);
    ring.FillSoft(rim, [](float x, float y) {
      const float u = x / 100.f - 1.f, v = y / 100.f - 1.f, r = std::sqrt(u * u + v * v);
      return r >= 0.76f && r <= 0.98f;
    });
    ring.FillSoft(body, [](float x, float y) {
      const float u = x / 100.f - 1.f, v = y / 100.f - 1.f, r = std::sqrt(u * u + v * v);
      return r >= 0.8f && r <= 0.93f;
    });
    return ring;
  };
  ok &= rankFrame(Color32(110, 62, 28, 255), Color32(196, 122, 64, 255))
            .Write(achievements / "frame_rookie.png");
  ok &= rankFrame(Color32(96, 104, 112, 255), Color32(200, 206, 214, 255))
            .Write(achievements / "frame_master.png");
  ok &= rankFrame(Color32(168, 118, 30, 255), Color32(240, 190, 60, 255))
            .Write(achievements / "frame_legend.png");
  ok &= rankFrame(Color32(40, 78, 50, 255), Color32(98, 176, 110, 255))
            .Write(achievements / "frame_completed.png");

  // The notification popup's picture: a golden bell on a soft moss disc, a red dot for news.
  {
    Canvas bell(600, 400);
    // u and v from the centre, 200 pixels a unit.
    auto at = [](auto shape) {
      return [shape](float x, float y) { return shape((x - 300.f) / 200.f, (y - 200.f) / 200.f); };
    };
    auto bellShape = [](float grow) {
      return [grow](float u, float v) {
        const float t = std::clamp((0.42f - v) / 0.84f, 0.f, 1.f);
        const bool body = v >= -0.46f - grow && v <= 0.42f && std::fabs(u) <= 0.2f + grow + 0.26f * t * t;
        const bool cap = u * u + (v - 0.4f) * (v - 0.4f) <= (0.22f + grow) * (0.22f + grow);
        const bool rim = u * u / ((0.56f + grow) * (0.56f + grow)) +
                             (v + 0.46f) * (v + 0.46f) / ((0.08f + grow) * (0.08f + grow)) <=
                         1.f;
        return body || cap || rim;
      };
    };
    bell.FillSoft(Color32(0xDD, 0xEB, 0xD2, 255),
                  at([](float u, float v) { return u * u + v * v <= 0.94f; }));
    bell.FillSoft(Color32(150, 100, 20, 255),
                  at([](float u, float v) { return u * u + (v + 0.6f) * (v + 0.6f) <= 0.014f; }));
    bell.FillSoft(Color32(150, 100, 20, 255), at(bellShape(0.035f)));
    bell.FillSoft(Color32(246, 190, 52, 255), at(bellShape(0.f)));
    bell.FillSoft(Color32(255, 226, 130, 255), at([](float u, float v) {
                    return (u + 0.12f) * (u + 0.12f) / 0.0036f + (v - 0.18f) * (v - 0.18f) / 0.04f <= 1.f;
                  }));
    bell.FillSoft(Color32(150, 100, 20, 255),
                  at([](float u, float v) { return u * u + (v - 0.66f) * (v - 0.66f) <= 0.005f; }));
    bell.FillSoft(Color32(255, 255, 255, 255), at([](float u, float v) {
                    return (u - 0.42f) * (u - 0.42f) + (v - 0.5f) * (v - 0.5f) <= 0.03f;
                  }));
    bell.FillSoft(Color32(214, 64, 52, 255), at([](float u, float v) {
                    return (u - 0.42f) * (u - 0.42f) + (v - 0.5f) * (v - 0.5f) <= 0.022f;
                  }));
    ok &= bell.Write(root / "PopupIcons" / "popup_icon_notification.png");
  }

  // The trivia main screen: an eight-pie wheel, its pointer, a padlock for the locked wheel and
  // big reward, the title ribbon, a claimed mark, and the three tutorial pictures as bundles.
  {
    const fs::path trivia = root / "Trivia";
    constexpr float kPi = 3.14159265f;
    const Color32 pies[] = {Color32(52, 132, 214, 255), Color32(242, 181, 31, 255),
                            Color32(22, 160, 133, 255), Color32(232, 67, 147, 255)};
    Canvas wheel(512);
    wheel.FillSoft(Color32(60, 52, 44, 255), [](float x, float y) {
      const float u = x - 256.f, v = y - 256.f;
      return u * u + v * v <= 254.f * 254.f;
    });
    for (int i = 0; i < 8; ++i)
      wheel.FillSoft(pies[i % 4], [i, kPi](float x, float y) {
        const float u = x - 256.f, v = y - 256.f;
        if (u * u + v * v > 236.f * 236.f) return false;
        float a = std::atan2(v, u) + kPi;
        return static_cast<int>(a / (kPi / 4.f)) % 8 == i;
      });
    wheel.FillSoft(Color32(250, 246, 236, 255), [](float x, float y) {
      const float u = x - 256.f, v = y - 256.f;
      return u * u + v * v <= 54.f * 54.f;
    });
    ok &= wheel.Write(trivia / "trivia_wheel.png");
    Canvas selector(96, 112);
    selector.FillSoft(Color32(214, 48, 49, 255), [](float x, float y) {
      // Pointing down at the wheel.
      const float t = y / 112.f;
      return std::fabs(x - 48.f) <= 44.f * t && y >= 8.f;
    });
    ok &= selector.Write(trivia / "trivia_wheel_selector.png");
    Canvas padlock(160);
    padlock.FillSoft(Color32(90, 90, 96, 255), [](float x, float y) {
      const float u = x - 80.f, v = y - 96.f;
      const float d = std::sqrt(u * u + v * v);
      return v >= 0.f && d >= 28.f && d <= 44.f;
    });
    padlock.FillSoft(Color32(242, 181, 31, 255),
                     [](float x, float y) { return RoundedBox(x, y, 80.f, 60.f, 62.f, 48.f, 12.f) <= 0.f; });
    padlock.FillSoft(Color32(90, 70, 30, 255), [](float x, float y) {
      const float u = x - 80.f, v = y - 66.f;
      return u * u + v * v <= 100.f || (std::fabs(u) <= 5.f && v <= 0.f && v >= -26.f);
    });
    ok &= padlock.Write(trivia / "trivia_padlock.png");
    Canvas ribbon(512, 128);
    ribbon.FillSoft(Color32(214, 72, 60, 255), [](float x, float y) {
      const float notch = 24.f - std::fabs(y - 64.f) * 0.5f;
      return y >= 10.f && y <= 118.f && x >= notch && x <= 512.f - notch;
    });
    ribbon.FillSoft(Color32(170, 48, 40, 255),
                    [](float x, float y) { return y >= 10.f && y <= 18.f && x >= 24.f && x <= 488.f; });
    ok &= ribbon.Write(trivia / "trivia_ribbon.png");
    Canvas done(128);
    done.FillSoft(Color32(70, 165, 110, 255), [](float x, float y) {
      const float u = x - 64.f, v = y - 64.f;
      return u * u + v * v <= 60.f * 60.f;
    });
    done.FillSoft(Color32(255, 255, 255, 255), [](float x, float y) {
      const bool a = std::fabs((y - 52.f) + (x - 52.f)) <= 9.f && x >= 32.f && x <= 56.f;
      const bool b = std::fabs((y - 52.f) - (x - 52.f)) <= 9.f && x >= 50.f && x <= 96.f;
      return a || b;
    });
    ok &= done.Write(trivia / "trivia_mark_done.png");
    // The tutorial's three steps: a question card, a bar of three buckets, the wheel.
    Canvas question(256);
    question.FillSoft(Color32(250, 246, 236, 255), [](float x, float y) {
      return RoundedBox(x, y, 128.f, 128.f, 100.f, 110.f, 20.f) <= 0.f;
    });
    question.FillSoft(Color32(52, 132, 214, 255), [](float x, float y) {
      return RoundedBox(x, y, 128.f, 170.f, 80.f, 30.f, 10.f) <= 0.f;
    });
    for (int i = 0; i < 3; ++i)
      question.FillSoft(Color32(220, 211, 190, 255), [i](float x, float y) {
        return RoundedBox(x, y, 78.f + 50.f * static_cast<float>(i), 86.f, 20.f, 20.f, 5.f) <= 0.f;
      });
    ok &= question.Write(bundles / "trivia_tutorial_1_png" / "trivia_tutorial_1.bytes");
    Canvas buckets(256);
    buckets.FillSoft(Color32(220, 211, 190, 255), [](float x, float y) {
      return RoundedBox(x, y, 128.f, 128.f, 110.f, 18.f, 16.f) <= 0.f;
    });
    buckets.FillSoft(Color32(52, 132, 214, 255),
                     [](float x, float y) { return RoundedBox(x, y, 84.f, 128.f, 66.f, 14.f, 12.f) <= 0.f; });
    for (int i = 0; i < 3; ++i)
      buckets.FillSoft(i < 2 ? Color32(70, 165, 110, 255) : Color32(150, 150, 156, 255),
                       [i](float x, float y) {
                         const float u = x - (58.f + 70.f * static_cast<float>(i)), v = y - 128.f;
                         return u * u + v * v <= 24.f * 24.f;
                       });
    ok &= buckets.Write(bundles / "trivia_tutorial_2_png" / "trivia_tutorial_2.bytes");
    Canvas smallWheel(256);
    for (int i = 0; i < 8; ++i)
      smallWheel.FillSoft(pies[i % 4], [i, kPi](float x, float y) {
        const float u = x - 128.f, v = y - 128.f;
        if (u * u + v * v > 110.f * 110.f) return false;
        float a = std::atan2(v, u) + kPi;
        return static_cast<int>(a / (kPi / 4.f)) % 8 == i;
      });
    ok &= smallWheel.Write(bundles / "trivia_tutorial_3_png" / "trivia_tutorial_3.bytes");
  }
  if (argc == 4) ok &= DrawCrossPromotionDemo(argv[2], argv[3]);

  // The avatars unlocked by level: an owl, a bear, a cat and a frog, each a face on a soft disc.
  {
    auto ellipse = [](float cx, float cy, float rx, float ry) {
      return [=](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.f;
      };
    };
    const Color32 dark(0x26, 0x26, 0x2F, 255), cream(0xF5, 0xF1, 0xE6, 255), amber(0xE8, 0xB0, 0x4A, 255);
    auto face = [&](Color32 disc) {
      Canvas c(256);
      c.FillSoft(disc, ellipse(128.f, 128.f, 124.f, 124.f));
      return c;
    };
    {
      Canvas owl = face(Color32(0x3B, 0x5A, 0x7A, 255));
      const Color32 brown(0x8A, 0x5A, 0x34, 255);
      for (float tx : {70.f, 186.f})
        owl.FillSoft(brown, [=](float x, float y) {
          return y >= 170.f && y <= 214.f && std::fabs(x - tx) <= 26.f * (214.f - y) / 44.f;
        });
      owl.FillSoft(brown, ellipse(128.f, 120.f, 84.f, 84.f));
      for (float ex : {94.f, 162.f}) {
        owl.FillSoft(cream, ellipse(ex, 140.f, 30.f, 30.f));
        owl.FillSoft(dark, ellipse(ex, 140.f, 13.f, 13.f));
      }
      owl.FillSoft(amber, [](float x, float y) {
        return y >= 84.f && y <= 112.f && std::fabs(x - 128.f) <= (y - 84.f) * 0.5f;
      });
      ok &= owl.Write(root / "Avatars" / "avatar_owl.png");
    }
    {
      Canvas bear = face(Color32(0x6B, 0x8E, 0x4E, 255));
      const Color32 brown(0x7A, 0x4E, 0x2C, 255), light(0xC8, 0x9A, 0x6A, 255);
      for (float ex : {66.f, 190.f}) {
        bear.FillSoft(brown, ellipse(ex, 196.f, 34.f, 34.f));
        bear.FillSoft(light, ellipse(ex, 196.f, 16.f, 16.f));
      }
      bear.FillSoft(brown, ellipse(128.f, 124.f, 88.f, 80.f));
      bear.FillSoft(light, ellipse(128.f, 94.f, 40.f, 30.f));
      for (float ex : {98.f, 158.f}) bear.FillSoft(dark, ellipse(ex, 142.f, 10.f, 10.f));
      bear.FillSoft(dark, ellipse(128.f, 104.f, 14.f, 10.f));
      ok &= bear.Write(root / "Avatars" / "avatar_bear.png");
    }
    {
      Canvas cat = face(Color32(0xC9, 0x6A, 0x5A, 255));
      const Color32 grey(0x8C, 0x8F, 0x99, 255), pink(0xF0, 0x9C, 0xA8, 255);
      for (float tx : {74.f, 182.f})
        cat.FillSoft(grey, [=](float x, float y) {
          return y >= 140.f && y <= 226.f && std::fabs(x - tx) <= 38.f * (226.f - y) / 86.f;
        });
      cat.FillSoft(grey, ellipse(128.f, 120.f, 86.f, 74.f));
      for (float ex : {96.f, 160.f}) {
        cat.FillSoft(Color32(0xB8, 0xD8, 0x5A, 255), ellipse(ex, 134.f, 15.f, 12.f));
        cat.FillSoft(dark, ellipse(ex, 134.f, 4.f, 11.f));
      }
      cat.FillSoft(pink, ellipse(128.f, 104.f, 10.f, 7.f));
      cat.FillSoft(cream, ellipse(128.f, 86.f, 28.f, 14.f));
      ok &= cat.Write(root / "Avatars" / "avatar_cat.png");
    }
    {
      Canvas frog = face(Color32(0xE0, 0xC0, 0x6A, 255));
      const Color32 green(0x4E, 0x9A, 0x4A, 255);
      frog.FillSoft(green, ellipse(128.f, 112.f, 96.f, 70.f));
      for (float ex : {82.f, 174.f}) {
        frog.FillSoft(green, ellipse(ex, 170.f, 32.f, 32.f));
        frog.FillSoft(cream, ellipse(ex, 172.f, 22.f, 22.f));
        frog.FillSoft(dark, ellipse(ex, 172.f, 10.f, 10.f));
      }
      frog.FillSoft(dark, [](float x, float y) {
        const float dx = (x - 128.f) / 52.f, dy = (y - 96.f) / 20.f;
        return dx * dx + dy * dy <= 1.f && dx * dx + (dy - 0.4f) * (dy - 0.4f) > 0.8f && y < 96.f;
      });
      ok &= frog.Write(root / "Avatars" / "avatar_frog.png");
    }
  }
  // The rate popups' pictures on the same moss disc: a golden star (rate us), a red heart (enjoy)
  // and a speech bubble holding a star (feedback).
  {
    auto at = [](auto shape) {
      return [shape](float x, float y) { return shape((x - 300.f) / 200.f, (200.f - y) / 200.f); };
    };
    auto disc = [](float u, float v) { return u * u + v * v <= 0.94f; };
    // A five-pointed star of outer radius r around (cu, cv), one point up.
    auto star = [](float cu, float cv, float r) {
      return [cu, cv, r](float u, float v) {
        const float x = u - cu, y = cv - v;
        const float a = std::atan2(x, y), d = std::sqrt(x * x + y * y);
        const float sector = 2.f * 3.14159265f / 5.f;
        const float t =
            std::fabs(std::fmod(a + 10.f * sector + sector / 2.f, sector) - sector / 2.f) / (sector / 2.f);
        return d <= r * (0.45f + 0.55f * (1.f - t) * (1.f - t));
      };
    };
    const Color32 moss(0xDD, 0xEB, 0xD2, 255), rim(150, 100, 20, 255), gold(246, 190, 52, 255);
    Canvas rateus(600, 400);
    rateus.FillSoft(moss, at(disc));
    rateus.FillSoft(rim, at(star(0.f, 0.03f, 0.78f)));
    rateus.FillSoft(gold, at(star(0.f, 0.03f, 0.7f)));
    ok &= rateus.Write(root / "PopupIcons" / "popup_icon_rateus.png");

    Canvas enjoy(600, 400);
    enjoy.FillSoft(moss, at(disc));
    auto heart = [](float grow) {
      return [grow](float u, float v) {
        const float x = u / (0.62f + grow), y = -(v + 0.08f) / (0.62f + grow);
        const float q = x * x + y * y - 0.5f;
        return q * q * q - x * x * y * y * y <= 0.f;
      };
    };
    enjoy.FillSoft(Color32(140, 30, 30, 255), at(heart(0.04f)));
    enjoy.FillSoft(Color32(214, 64, 52, 255), at(heart(0.f)));
    ok &= enjoy.Write(root / "PopupIcons" / "popup_icon_enjoy.png");

    Canvas feedback(600, 400);
    feedback.FillSoft(moss, at(disc));
    auto bubble = [](float grow) {
      return [grow](float u, float v) {
        const bool body = u * u / ((0.66f + grow) * (0.66f + grow)) +
                              (v + 0.08f) * (v + 0.08f) / ((0.48f + grow) * (0.48f + grow)) <=
                          1.f;
        const bool tail = v >= 0.25f && v <= 0.62f + grow && u >= -0.42f - grow && u <= -0.1f &&
                          (u + 0.42f) >= (v - 0.25f) * 0.2f - grow;
        return body || tail;
      };
    };
    feedback.FillSoft(Color32(60, 110, 70, 255), at(bubble(0.04f)));
    feedback.FillSoft(Color32(255, 255, 255, 255), at(bubble(0.f)));
    feedback.FillSoft(gold, at(star(0.f, -0.06f, 0.34f)));
    ok &= feedback.Write(root / "PopupIcons" / "popup_icon_feedback.png");
  }

  // The daily wheel's theme pictures (content/Resources/SpinningWheel): the popup's nine-slice
  // panel with its title band, the disc's rim, the hub, the pointer, the pies (a 45-degree
  // wedge from the hub, drawn pointing up), the decorations, and the widget's own bulbs, pegs
  // and reward rays. The frost theme repaints the same shapes.
  {
    const fs::path wheel = root / "SpinningWheel";
    constexpr float kPi = 3.14159265f;
    const Color32 parchment(0xF5, 0xF1, 0xE6, 255), leaf(0x4E, 0x9A, 0x5B, 255), amber(0xE8, 0xB0, 0x4A, 255);
    const Color32 moss(0x1B, 0x2A, 0x23, 255), brick(0xB4, 0x4E, 0x4E, 255);
    auto panel = [&](Color32 band, Color32 body, const char* name) {
      // 256 x 384: corners of 36, the top 105 rows the title band (the slice's top border).
      Canvas c(256, 384);
      c.FillSoft(band,
                 [](float x, float y) { return RoundedBox(x, y, 128.f, 192.f, 126.f, 190.f, 36.f) <= 0.f; });
      c.FillSoft(body, [](float x, float y) {
        return y <= 279.f && RoundedBox(x, y, 128.f, 192.f, 120.f, 184.f, 30.f) <= 0.f;
      });
      return c.Write(wheel / (std::string(name) + ".png"));
    };
    ok &= panel(leaf, parchment, "wheel_popup_bg");
    ok &= panel(Color32(0x5B, 0x8F, 0xB9, 255), Color32(0xEA, 0xF2, 0xF7, 255), "wheel_popup_bg_frost");
    auto disc = [&](Color32 rim, Color32 inner, const char* name) {
      Canvas c(512);
      c.FillSoft(rim, [](float x, float y) {
        const float u = x - 256.f, v = y - 256.f;
        return u * u + v * v <= 254.f * 254.f;
      });
      c.FillSoft(inner, [](float x, float y) {
        const float u = x - 256.f, v = y - 256.f;
        return u * u + v * v <= 228.f * 228.f;
      });
      return c.Write(wheel / (std::string(name) + ".png"));
    };
    ok &= disc(amber, moss, "wheel_disc");
    ok &= disc(Color32(0xB8, 0xD4, 0xE8, 255), Color32(0x2A, 0x3E, 0x5A, 255), "wheel_disc_frost");
    auto hub = [&](Color32 outer, Color32 inner, const char* name) {
      Canvas c(160);
      c.FillSoft(outer, [](float x, float y) {
        const float u = x - 80.f, v = y - 80.f;
        return u * u + v * v <= 78.f * 78.f;
      });
      c.FillSoft(inner, [](float x, float y) {
        const float u = x - 80.f, v = y - 80.f;
        return u * u + v * v <= 56.f * 56.f;
      });
      return c.Write(wheel / (std::string(name) + ".png"));
    };
    ok &= hub(amber, parchment, "wheel_center");
    ok &= hub(Color32(0x5B, 0x8F, 0xB9, 255), Color32(0xEA, 0xF2, 0xF7, 255), "wheel_center_frost");
    Canvas selector(96, 128);
    selector.FillSoft(Color32(120, 40, 40, 255), [](float x, float y) {
      const float t = y / 128.f;
      return std::fabs(x - 48.f) <= 46.f * t && y >= 4.f;
    });
    selector.FillSoft(brick, [](float x, float y) {
      const float t = (y - 10.f) / 118.f;
      return y >= 14.f && y <= 122.f && std::fabs(x - 48.f) <= 38.f * t;
    });
    ok &= selector.Write(wheel / "wheel_selector.png");
    // A wedge of half angle 22.5 degrees from the apex at the bottom centre: 240 x 312.
    auto pie = [&](Color32 edge, Color32 fill, const char* name) {
      Canvas c(240, 312);
      auto wedge = [kPi](float inset) {
        return [kPi, inset](float x, float y) {
          const float u = x - 120.f, d = std::sqrt(u * u + y * y);
          return d <= 311.f - inset && d >= inset && std::fabs(std::atan2(u, y)) <= kPi / 8.f - inset / 900.f;
        };
      };
      c.FillSoft(edge, wedge(0.f));
      c.FillSoft(fill, wedge(8.f));
      return c.Write(wheel / (std::string(name) + ".png"));
    };
    ok &= pie(Color32(0xC9, 0xBE, 0xA3, 255), parchment, "wheel_pie_normal");
    ok &= pie(Color32(0xB8, 0x86, 0x2E, 255), amber, "wheel_pie_special");
    ok &= pie(Color32(0x8F, 0xB4, 0xD2, 255), Color32(0xD6, 0xE6, 0xF2, 255), "wheel_pie_frost_a");
    ok &= pie(Color32(0x8F, 0xB4, 0xD2, 255), Color32(0xF4, 0xF8, 0xFB, 255), "wheel_pie_frost_b");
    ok &= pie(Color32(0x6E, 0x4A, 0x9A, 255), Color32(0xA8, 0x8A, 0xD8, 255), "wheel_pie_frost_special");
    Canvas sparkle(96);
    sparkle.FillSoft(amber, [](float x, float y) {
      const float u = std::fabs(x - 48.f) / 46.f, v = std::fabs(y - 48.f) / 46.f;
      return std::sqrt(u) + std::sqrt(v) <= 1.f;
    });
    ok &= sparkle.Write(wheel / "wheel_sparkle.png");
    // Three leaves from a corner: the bottom left of the picture (mirrored for the other side).
    auto leaves = [&](bool mirrored, const char* name) {
      Canvas c(256);
      const Color32 shades[] = {Color32(0x3E, 0x7D, 0x4A, 255), leaf, Color32(0x7F, 0xB8, 0x6A, 255)};
      for (int i = 0; i < 3; ++i) {
        const float a = 0.35f + 0.42f * static_cast<float>(i);
        c.FillSoft(shades[i], [a, mirrored](float x, float y) {
          const float px = mirrored ? 256.f - x : x;
          const float along = px * std::cos(a) + y * std::sin(a),
                      across = -px * std::sin(a) + y * std::cos(a);
          const float t = along / 230.f;
          return t >= 0.f && t <= 1.f && std::fabs(across) <= 44.f * std::sin(t * 3.14159265f);
        });
      }
      return c.Write(wheel / (std::string(name) + ".png"));
    };
    ok &= leaves(false, "wheel_leaves_left");
    ok &= leaves(true, "wheel_leaves_right");
    Canvas bulbOff(48), bulbOn(48), peg(24);
    bulbOff.FillSoft(Color32(0x8A, 0x5C, 0x1E, 255), [](float x, float y) {
      return (x - 24.f) * (x - 24.f) + (y - 24.f) * (y - 24.f) <= 15.f * 15.f;
    });
    bulbOn.FillAlpha(Color32(0xFF, 0xE9, 0x8A, 255), [](float x, float y) {
      const float d = std::sqrt((x - 24.f) * (x - 24.f) + (y - 24.f) * (y - 24.f));
      return d <= 15.f ? 1.f : std::max(0.f, 1.f - (d - 15.f) / 9.f) * 0.6f;
    });
    peg.FillSoft(Color32(0x7A, 0x70, 0x5E, 255), [](float x, float y) {
      return (x - 12.f) * (x - 12.f) + (y - 12.f) * (y - 12.f) <= 11.f * 11.f;
    });
    peg.FillSoft(Color32(255, 255, 255, 255), [](float x, float y) {
      return (x - 12.f) * (x - 12.f) + (y - 12.f) * (y - 12.f) <= 7.f * 7.f;
    });
    ok &= bulbOff.Write(wheel / "wheel_light_off.png");
    ok &= bulbOn.Write(wheel / "wheel_light_on.png");
    ok &= peg.Write(wheel / "wheel_peg.png");
    // Rays behind a won reward: twelve soft beams from the centre.
    auto rays = [&](Color32 c0, const char* name) {
      Canvas c(512);
      c.FillAlpha(c0, [kPi](float x, float y) {
        const float u = x - 256.f, v = y - 256.f, d = std::sqrt(u * u + v * v);
        if (d > 254.f) return 0.f;
        const float beam = 0.5f + 0.5f * std::cos(12.f * std::atan2(v, u));
        return beam * beam * (1.f - d / 254.f) + (d < 120.f ? 0.5f * (1.f - d / 120.f) : 0.f);
      });
      return c.Write(wheel / (std::string(name) + ".png"));
    };
    ok &= rays(Color32(0xF2, 0xF2, 0xEE, 255), "wheel_reward_rays");
    ok &= rays(amber, "wheel_reward_rays_special");
  }

  std::printf("%s\n", ok ? "pictures written" : "some pictures failed");
  return ok ? 0 : 1;
}
