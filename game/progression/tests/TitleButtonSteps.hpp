#pragma once
// A title side button from its shipped template, under a canvas, and the player's taps on it.
#include <gtest/gtest.h>

#include <string>

#include "game/shell/ui/ButtonClickListener.hpp"
#include "game/shell/ui/GameTypeButtonVisualsController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace TitleButtonSteps {

inline Engyn::Ref<Engyn::SceneObject> MakeCanvas() {
  auto canvas = Engyn::SceneObject::Create("Canvas");
  canvas->AddComponent<Engyn::RectTransform>();
  canvas->AddComponent<Engyn::Canvas>();
  return canvas;
}

// The button made from its template and shown, as the title's column shows it.
template <class Button>
Engyn::Ref<Button> Instantiate(const std::string& templatePath, Engyn::SceneObject& canvas) {
  auto tpl = Engyn::Resources::Load<Button>(templatePath);
  EXPECT_TRUE(tpl) << templatePath;
  if (!tpl) return {};
  auto button = Engyn::Instantiate(tpl, &canvas.GetTransform());
  button->OnAppeared();
  return button;
}

// A press and a release, as the player's finger gives them.
template <class Button>
void Release(Button& button) {
  auto listener = button.GetSceneObject().template GetComponent<ButtonClickListener>();
  ASSERT_TRUE(listener);
  listener->OnButtonPressed();
  listener->OnButtonReleased();
}

// The toasts shown on the button's picture; -1 without visuals.
template <class Button>
int Toasts(Button& button) {
  return button.Visuals() ? button.Visuals()->ButtonImage()->GetTransform().ChildCount() : -1;
}

}  // namespace TitleButtonSteps
