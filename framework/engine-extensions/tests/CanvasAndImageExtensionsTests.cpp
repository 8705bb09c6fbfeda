/*
 * Checks which camera a canvas reports in each render mode, and that changing an image's alpha
 * leaves its colour alone. Each test creates a headless host first and then builds its scene
 * objects in code.
 */
#include <gtest/gtest.h>

#include "framework/engine-extensions/CanvasExtensions.hpp"
#include "framework/engine-extensions/UIImageExtensions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using namespace Engyn;
using Lanternfold::Base::CanvasExtensions;
using Lanternfold::Base::UIImageExtensions;

// One canvas is taken through the modes in turn, so each check depends on the mode and camera left
// by the steps before it.
TEST(CanvasExtensions, TheCameraOfEachRenderMode) {
  HeadlessHost host;
  Ref<SceneObject> mainObj = SceneObject::Create("Main");
  // The tag makes this camera the main one, which is the fallback expected further down.
  mainObj->SetTag(Camera::MainCameraTag);
  Ref<Camera> main = mainObj->AddComponent<Camera>();
  Ref<Camera> own = SceneObject::Create("Own")->AddComponent<Camera>();
  Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();

  // No mode has been set yet: a new canvas starts as an overlay.
  EXPECT_FALSE(CanvasExtensions::GetCamera(*canvas)) << "overlay";
  canvas->SetWorldCamera(own);
  EXPECT_FALSE(CanvasExtensions::GetCamera(*canvas)) << "an overlay has none even with a camera set";
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(CanvasExtensions::GetCamera(*canvas), own);
  canvas->SetWorldCamera({});
  EXPECT_EQ(CanvasExtensions::GetCamera(*canvas), main) << "no camera of its own: the main one";
  canvas->SetRenderMode(RenderMode::WorldSpace);
  // The canvas gets its own camera back, so the check shows that world space ignores it in favour
  // of the main one.
  canvas->SetWorldCamera(own);
  EXPECT_EQ(CanvasExtensions::GetCamera(*canvas), main);
}

TEST(UIImageExtensions, SetAlphaKeepsTheColour) {
  HeadlessHost host;
  Ref<SceneObject> o = SceneObject::Create("Image");
  o->AddComponent<RectTransform>();
  Ref<Image> image = o->AddComponent<Image>();
  // The three colour channels differ from one another and from the new alpha, so a mixed-up
  // channel would show.
  image->SetColor({0.2f, 0.4f, 0.6f, 1.f});
  UIImageExtensions::SetAlpha(*image, 0.25f);
  EXPECT_EQ(image->GetColor(), Color(0.2f, 0.4f, 0.6f, 0.25f));
}

}  // namespace
