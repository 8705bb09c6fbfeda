// The title in the off-screen window: it paces at 60 frames a second unless the player saves
// battery, and while nothing on it changes no frame is drawn; a key press draws again.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/tests/OffscreenGame.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "platform/engyn/app/App.hpp"

namespace Mossglyphs::Testing {
namespace {

class IdleTitle : public OffscreenGame {};

TEST_F(IdleTitle, DrawsNoFrameWhileNothingChangesAndDrawsAgainOnAKeyPress) {
  BootOffscreen();
  ASSERT_TRUE(sdl);
  FirstLevelDriver driver = SdlDriver();
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  EXPECT_EQ(app->TargetFrameRate(), 60) << "battery saving is off by default";

  // The title settles (its picture in, its entrance over), then stays still.
  uint64_t drawn = sdl->FramesDrawn();
  int still = 0;
  for (int frame = 0; frame < 600 && still < 30; ++frame) {
    Frame();
    still = sdl->FramesDrawn() == drawn ? still + 1 : 0;
    drawn = sdl->FramesDrawn();
  }
  ASSERT_EQ(still, 30) << "the idle title kept drawing";
  Frames(120);
  EXPECT_EQ(sdl->FramesDrawn(), drawn) << "two seconds of an idle title drew frames";

  // Escape asks to close the game: its confirmation comes up, and is drawn.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  Frame();
  key.type = SDL_KEYUP;
  SDL_PushEvent(&key);
  Frames(5);
  EXPECT_GT(sdl->FramesDrawn(), drawn);
}

}  // namespace
}  // namespace Mossglyphs::Testing
