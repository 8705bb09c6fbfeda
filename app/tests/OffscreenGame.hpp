#pragma once
// The game on the desktop host with SDL's invisible driver, driven by SDL's own mouse events at
// the objects' screen points: frames, shots written into the test's build folder, pixels of them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Color32.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"

namespace Mossglyphs::Testing {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

inline Engyn::SdlHostOptions Offscreen(int width = kWidth, int height = kHeight) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Engyn::SdlHostOptions o;
  o.offscreen = true;
  o.width = width;
  o.height = height;
  return o;
}

class OffscreenGame : public AppTest {
 protected:
  // The game booted headless at 540 x 960 (or the size given) with the desktop host on SDL's
  // invisible driver.
  void BootOffscreen(int w = kWidth, int h = kHeight) {
    width = w;
    height = h;
    testing::internal::CaptureStdout();
    BootHeadless(Engyn::HeadlessOptions{.screen = {width, height}}, [this](Engyn::Engine& engine) {
      sdl = std::make_unique<Engyn::SdlHost>(engine, *app, Offscreen(width, height));
    });
    testing::internal::GetCapturedStdout();
  }
  // The road's driver on SDL's own mouse events: a press, or a drag through the way between two
  // points and then on each.
  FirstLevelDriver SdlDriver() {
    return FirstLevelDriver(
        [this] { Frame(); },
        [this](Engyn::Vector2 p) {
          Push(SDL_MOUSEMOTION, p);
          Push(SDL_MOUSEBUTTONDOWN, p);
          Frame();
          Push(SDL_MOUSEBUTTONUP, p);
          Frames(3);
        },
        [this](const std::vector<Engyn::Vector2>& path) {
          Push(SDL_MOUSEMOTION, path.front());
          Push(SDL_MOUSEBUTTONDOWN, path.front());
          Frame();
          for (size_t i = 1; i < path.size(); ++i) {
            const Engyn::Vector2 mid{(path[i - 1].x + path[i].x) / 2.f, (path[i - 1].y + path[i].y) / 2.f};
            Push(SDL_MOUSEMOTION, mid);
            Frames(2);
            Push(SDL_MOUSEMOTION, path[i]);
            Frames(2);
          }
          Push(SDL_MOUSEBUTTONUP, path.back());
          Frames(3);
        });
  }
  void Frame() {
    sdl->BeginFrame();
    game->Host().Step();
    sdl->EndFrame(false);
  }
  void Push(Uint32 type, Engyn::Vector2 p) const {
    SDL_Event e{};
    e.type = type;
    const int x = static_cast<int>(std::lround(p.x));
    const int y = height - 1 - static_cast<int>(std::lround(p.y));
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  // The shot written as PNG into the test's build folder; its path.
  std::filesystem::path Shot(const std::string& name) {
    Engyn::Ref<Engyn::Texture2D> shot = sdl->Capture();
    EXPECT_TRUE(shot);
    if (!shot) return {};
    EXPECT_EQ(shot->Width(), width);
    EXPECT_EQ(shot->Height(), height);
    const std::filesystem::path path = std::filesystem::current_path() / name;
    const std::vector<uint8_t> png = shot->EncodeToPNG();
    FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_TRUE(f);
    if (f) {
      std::fwrite(png.data(), 1, png.size(), f);
      std::fclose(f);
    }
    std::cout << "shot: " << path.string() << "\n";
    lastShot = shot;
    return path;
  }

  // The shot's pixel under an object's rectangle, at `fx`, `fy` of its size from its centre.
  Engyn::Color32 PixelAt(const Engyn::SceneObject& object, float fx = 0.f, float fy = 0.f) {
    auto rect = object.GetComponent<Engyn::RectTransform>();
    Engyn::Vector2 p = FirstLevelDriver::PointOf(object);
    if (rect) {
      // Screen pixels per reference pixel: the canvas scales 1080 x 1920 to the window.
      const float scale = static_cast<float>(width) / 1080.f;
      p.x += fx * rect->GetRect().width * scale;
      p.y += fy * rect->GetRect().height * scale;
    }
    return lastShot->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  std::unique_ptr<Engyn::SdlHost> sdl;
  Engyn::Ref<Engyn::Texture2D> lastShot;
  int width = kWidth, height = kHeight;
};

inline bool Near(Engyn::Color32 a, Engyn::Color32 b) {
  auto d = [](uint8_t x, uint8_t y) { return std::abs(static_cast<int>(x) - static_cast<int>(y)); };
  return d(a.r, b.r) <= 3 && d(a.g, b.g) <= 3 && d(a.b, b.b) <= 3;
}

inline std::string Text(Engyn::Color32 c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a);
}

}  // namespace Mossglyphs::Testing
