// The frame as a texture without a drawing host: the screen's size in the first camera's clear
// colour, black without a camera; a registered source wins.
#include <gtest/gtest.h>

#include "platform/engyn/assets/ScreenCapture.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Engyn;

TEST(ScreenCapture, HeadlessFramesAreTheClearColourOrBlack) {
  HeadlessHost host{HeadlessOptions{.screen = {60, 40}}};
  // A source left registered by an earlier test would win over the clear colour, so the test stops
  // here if there is one.
  ASSERT_FALSE(ScreenCapture::HasSource());
  Ref<Texture2D> black = ScreenCapture::FrameAsTexture();
  ASSERT_TRUE(black);
  EXPECT_EQ(black->Width(), 60);
  EXPECT_EQ(black->Height(), 40);
  EXPECT_EQ(black->GetPixel32(59, 39), Color32(0, 0, 0, 255));

  Ref<Camera> first = SceneObject::Create("First")->AddComponent<Camera>();
  // The colour has alpha 0, yet the frame below is expected to be opaque. The second camera's red
  // must not show.
  first->SetBackgroundColor(Color32(10, 20, 30, 0));
  Ref<Camera> second = SceneObject::Create("Second")->AddComponent<Camera>();
  second->SetBackgroundColor(Color32(200, 0, 0, 255));
  host.Step();
  Ref<Texture2D> frame = ScreenCapture::FrameAsTexture();
  EXPECT_NE(frame, black) << "a new texture each call";
  for (auto [x, y] : {std::pair{0, 0}, {30, 20}, {59, 39}})
    EXPECT_EQ(frame->GetPixel32(x, y), Color32(10, 20, 30, 255));

  Ref<Texture2D> drawn = Texture2D::Create(2, 2, "drawn");
  // The lambda holds its own Ref to `drawn`. SetSource returns the source that was set before,
  // here none, and handing that back leaves no source for later tests.
  auto previous = ScreenCapture::SetSource([drawn] { return drawn; });
  EXPECT_EQ(ScreenCapture::FrameAsTexture(), drawn);
  ScreenCapture::SetSource(previous);
  EXPECT_FALSE(ScreenCapture::HasSource());
}

}  // namespace
