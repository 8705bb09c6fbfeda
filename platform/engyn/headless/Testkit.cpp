/*
 * Lets tests look at a running scene and act on it as a player would. Dump and VisibleTexts read
 * the draw list of the last canvas pass, so a change shows there only after a further frame. Tap
 * and Drag find an object by path, turn its centre into a screen point, queue finger events on the
 * host and step just enough frames for them to be taken. IsVisible uses the same screen point and
 * asks the event system what lies on top there.
 */
#include "platform/engyn/headless/Testkit.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/RectUtil.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/CanvasPass.hpp"
#include "platform/engyn/ui/Graphic.hpp"
#include "platform/engyn/ui/Mask.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Engyn::testkit {

namespace {
// Rounds to two decimals and prints the shortest form, so 3.14159 gives 3.14 and 10 gives 10 with
// no trailing zeros, whatever the locale.
std::string Num(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::round(v * 100.f) / 100.f);
  return std::string(buf, end);
}

// Takes the nearest enabled canvas at or above the transform; disabled ones are passed over. The
// result is empty without a canvas, and callers pass it on as a null camera.
Ref<Camera> CameraFor(const Transform& t) {
  for (const Transform* p = &t; p; p = p->Parent())
    for (const auto& c : p->GetSceneObject().Components())
      if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->Enabled())
        return canvas->RenderingCamera();
  return {};
}

// An empty camera from CameraFor does not tell a missing canvas from an overlay one, so this asks
// about the canvas itself.
bool UnderCanvas(const Transform& t) {
  for (const Transform* p = &t; p; p = p->Parent())
    for (const auto& c : p->GetSceneObject().Components())
      if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->Enabled()) return true;
  return false;
}

// Names are gathered from the object up to its root and joined in reverse: Cell, then Board, gives
// Board/Cell.
std::string PathOf(const SceneObject& o) {
  std::vector<const std::string*> names;
  for (const Transform* p = &o.GetTransform(); p; p = p->Parent())
    names.push_back(&p->GetSceneObject().Name());
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += **it;
  }
  return path;
}

void DumpObject(const SceneObject& o, int depth, std::string& out) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += o.Name();
  if (!o.ActiveSelf()) out += " [inactive]";
  if (auto* rt = dynamic_cast<const RectTransform*>(&o.GetTransform())) {
    // An inactive object prints its local rectangle even under a canvas.
    if (UnderCanvas(*rt) && o.ActiveInHierarchy()) {
      Ref<Camera> cam = CameraFor(*rt);
      // The box around the four projected corners, so a rotated rectangle is covered too: corners
      // at x 10, 40, 60 and 30 print x 10 and width 50.
      float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
      for (const Vector3& c : rt->GetWorldCorners()) {
        Vector2 s = RectUtil::WorldToScreenPoint(cam.Get(), c);
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
      }
      out += " screen(" + Num(x0) + "," + Num(y0) + " " + Num(x1 - x0) + "x" + Num(y1 - y0) + ")";
    } else {
      Rect r = rt->GetRect();
      out += " rect(" + Num(r.x) + "," + Num(r.y) + " " + Num(r.width) + "x" + Num(r.height) + ")";
    }
  }
  for (size_t i = 1; i < o.Components().size(); ++i) {
    const Component& c = *o.Components()[i];
    out += ' ';
    out += c.GetType().Name();
    if (auto* b = dynamic_cast<const Behaviour*>(&c); b && !b->Enabled()) out += "(off)";
    if (auto* g = dynamic_cast<const Graphic*>(&c); g && g->Depth() >= 0) {
      out += '#';
      out += std::to_string(g->Depth());
    }
    if (auto* label = dynamic_cast<const TextLabel*>(&c)) {
      for (const TextDrawLine& line : label->Layout()->lines) out += " \"" + line.text + "\"";
    }
    if (auto* canvas = dynamic_cast<const Canvas*>(&c)) {
      out += "(order ";
      out += std::to_string(canvas->SortingOrder());
      out += canvas->OverrideSorting() ? ", override)" : ")";
    }
  }
  out += '\n';
  for (const auto& child : o.GetTransform().Children()) DumpObject(*child, depth + 1, out);
}
}  // namespace

std::string Dump() {
  std::string out;
  for (Scene* scene : Engine::Current().LoadedScenes()) {
    out += "scene " + scene->Name() + "\n";
    for (const auto& root : scene->Roots()) DumpObject(*root, 1, out);
  }
  out += "draw list:\n";
  const DrawList& list = CanvasPass::Current().GetDrawList();
  for (size_t i = 0; i < list.commands.size(); ++i) {
    const DrawCommand& c = list.commands[i];
    out += "  " + std::to_string(i) + " " +
           (c.kind == DrawKind::Graphic     ? "graphic "
            : c.kind == DrawKind::Triangles ? "triangles "
                                            : "renderer ");
    // The list is kept after its pass, so a source may have been destroyed since; it is tested
    // before its path is read.
    out += c.source ? PathOf(c.source->GetSceneObject()) : std::string("(destroyed)");
    out += " layer " + std::to_string(c.sortingLayerID) + " order " + std::to_string(c.sortingOrder);
    out += c.camera ? " camera " + c.camera->Name() : std::string(" overlay");
    out += '\n';
  }
  return out;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  // Testing c.source as well as the cast leaves out labels destroyed since the pass.
  for (const DrawCommand& c : CanvasPass::Current().GetDrawList().commands)
    if (auto* label = dynamic_cast<const TextLabel*>(c.source.Get()); label && c.source && c.text)
      texts.push_back(label->ParsedText());
  return texts;
}

Vector2 ScreenPointOf(const RectTransform& rect) {
  // The centre is local to the transform; going through world space takes in its scale and
  // rotation.
  Vector3 world = rect.TransformPoint(Vector3(rect.GetRect().center()));
  Ref<Camera> cam = CameraFor(rect);
  return RectUtil::WorldToScreenPoint(cam.Get(), world);
}

namespace {
Vector2 CentreOf(std::string_view path) {
  Ref<SceneObject> o = SceneObject::Find(path);
  if (!o) throw ArgumentError("no active object at \"" + std::string(path) + "\"");
  auto* rect = dynamic_cast<const RectTransform*>(&o->GetTransform());
  if (!rect) throw ArgumentError("\"" + std::string(path) + "\" has no rectangle");
  return ScreenPointOf(*rect);
}

// Walks up from the hit, so a label inside a button counts as the button, but a hit on the button
// does not count as the label. A null hit gives false.
bool IsSelfOrDescendant(const SceneObject& object, const SceneObject* hit) {
  for (const Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
    if (&t->GetSceneObject() == &object) return true;
  return false;
}
}  // namespace

void Tap(HeadlessHost& host, std::string_view path) {
  host.Input().TapAt(CentreOf(path));
  // The first frame's snapshot takes the press, and the hook after it pushes the release, which
  // the second frame takes.
  host.StepFrames(2);
}

void Drag(HeadlessHost& host, std::string_view path, Vector2 to, int frames) {
  // The same lower limit as in FakeInput::Drag, so the steps below match the events queued there.
  frames = std::max(frames, 1);
  host.Input().Drag({CentreOf(path), to}, frames);
  // One frame for the press, one for each move and one for the release: 10 move frames take 12
  // steps.
  host.StepFrames(frames + 2);
}

// The tests run from the object's own state to the raycast, and the first that fails decides. An
// object without a rectangle, or a run without an event system, gives false. So does an object
// that is drawn but neither takes raycasts nor has a child that does.
bool IsVisible(const SceneObject& object) {
  // Written as a negated comparison so that a NaN alpha counts as invisible; the colour and screen
  // tests below do the same.
  if (!object.ActiveInHierarchy() || !(CanvasGroup::EffectiveAlpha(object) > 0.f)) return false;
  // One enabled graphic with zero alpha on the object itself is enough to hide it; its children's
  // graphics are not looked at.
  for (const auto& c : object.Components())
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->Enabled() && !(g->GetColor().a > 0.f))
      return false;
  auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
  if (!rect) return false;
  const Vector2 p = ScreenPointOf(*rect);
  // The far edges are outside: on a screen 1080 wide, x 1079.5 passes and 1080 does not.
  if (!(p.x >= 0.f && p.y >= 0.f && p.x < static_cast<float>(Screen::width()) &&
        p.y < static_cast<float>(Screen::height())))
    return false;
  // Starts at the parent, so a mask on the object itself is not tested. Each mask is checked
  // through the camera of its own canvas.
  for (const Transform* t = rect->Parent(); t; t = t->Parent()) {
    auto* mask = t->GetSceneObject().GetComponent<RectMask>().Get();
    auto* maskRect = dynamic_cast<const RectTransform*>(t);
    if (mask && mask->IsActiveAndEnabled() && maskRect &&
        !RectUtil::RectangleContainsScreenPoint(*maskRect, p, CameraFor(*maskRect).Get()))
      return false;
  }
  EventSystem* es = EventSystem::Current();
  if (!es) return false;
  PointerEventData data(es);
  data.position = p;
  std::vector<RaycastResult> hits;
  es->RaycastAll(data, hits);
  return !hits.empty() && IsSelfOrDescendant(object, hits.front().gameObject.Get());
}

}  // namespace Engyn::testkit
