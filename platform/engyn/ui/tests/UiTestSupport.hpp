/*
 * Builds small UI scenes for the tests and reads back what they draw. A test registers the types
 * first, makes a canvas, then hangs rectangles and images below its transform. After a host step,
 * the draw list can be turned into names and joined into one string for comparing order.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/Testkit.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasPass.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace UiTests {

using namespace Engyn;

// The static's initialiser runs on the first call only, so every fixture may call this. The
// registry is static as well and outlives the tests.
inline void RegisterTypes() {
  static TypeRegistry registry;
  static bool done = (RegisterUiTypes(registry), true);
  (void)done;
}

// Without a parent the canvas becomes a root object. The RectTransform is added before the Canvas.
inline Ref<Canvas> MakeCanvas(const std::string& name, Transform* parent = nullptr,
                              RenderMode mode = RenderMode::ScreenSpaceOverlay) {
  Ref<SceneObject> o = parent ? SceneObject::Create(name, *parent) : SceneObject::Create(name);
  o->AddComponent<RectTransform>();
  Ref<Canvas> c = o->AddComponent<Canvas>();
  c->SetRenderMode(mode);
  return c;
}

inline Ref<RectTransform> MakeRect(const std::string& name, Transform& parent, Vector2 size = {100, 100},
                                   Vector2 anchored = {0, 0}) {
  Ref<RectTransform> rt = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(anchored);
  return rt;
}

inline Ref<Image> MakeImage(const std::string& name, Transform& parent, Vector2 size = {100, 100},
                            Vector2 anchored = {0, 0}) {
  return MakeRect(name, parent, size, anchored)->GetSceneObject().AddComponent<Image>();
}

// The names of what the draw list draws, in order.
inline std::vector<std::string> DrawOrder(HeadlessHost& host) {
  // A command without a source is listed as "?", so the count still matches the list.
  std::vector<std::string> names;
  for (const DrawCommand& c : host.GetDrawList().commands) names.push_back(c.source ? c.source->Name() : "?");
  return names;
}

// Puts one space between names, and an empty list gives an empty string.
inline std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

}  // namespace UiTests
