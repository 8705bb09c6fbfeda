/*
 * Turns a clip's text key into a method call in two steps. Resolve finds the component and method
 * and keeps them in `invocationInfo`; Call then converts the argument text and invokes the method.
 * Resolve has to run first, because Call works from that stored result and does nothing without
 * it. Faults in the key or target are thrown from Resolve, while standard exceptions from the
 * called method are logged in Call.
 */
#include "game/shell/ui/TimelineEventBehaviour.hpp"

#include <string_view>

#include "framework/base/Log.hpp"
#include "game/shell/ui/TimelineEventPrimitiveUtils.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

// An empty key or "none" in any letter case, such as "None", means no call. Blanks are not
// trimmed, so "none " counts as a key and fails to parse later.
bool IsNoKey(std::string_view key) {
  if (key.empty()) return true;
  if (key.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    char c = key[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != "none"[i]) return false;
  }
  return true;
}

// The listed public instance method of that name and shape on the type or its bases; `named`
// tells whether any listed method has the name.
const Engyn::MethodInfo* FindPublicMethod(const Engyn::TypeInfo& type, std::string_view name, bool withParam,
                                          bool& named) {
  // The search goes from the type towards its bases, so the most derived match wins. A null result
  // with `named` true means that the name is listed but not with a void result and the wanted
  // parameter count.
  named = false;
  for (const Engyn::TypeInfo* t = &type; t; t = t->Base())
    for (const Engyn::MethodInfo& m : Engyn::ListedMethods(*t)) {
      if (m.name != name || m.isStatic || m.access != Engyn::Access::Public) continue;
      named = true;
      if (m.result != &Engyn::TypeOf<void>()) continue;
      if (m.parameters.size() != (withParam ? 1u : 0u)) continue;
      return &m;
    }
  return nullptr;
}

}  // namespace

// Frame 0 passes even with a zero delta. Frame 5 passes with a delta of 0.016, but not with 0.
void TimelineEventBehaviour::OnClipPlay(int64_t frameId, float deltaTime) {
  // A seek or an evaluation after the first frame is no playing through the clip.
  if (frameId != 0 && !(deltaTime > 0.f)) return;
  Resolve();
  Call();
}

void TimelineEventBehaviour::Resolve() {
  const bool enabled = Engyn::App::Current().IsPlaying() || InvokeEventsInEditMode;
  // The stored result is reused while the key is unchanged; an edited key is resolved again.
  if (invocationInfo && invocationInfo->Key == HandlerKey && !IsNoKey(HandlerKey)) return;
  // Cleared before the early return and the throws below, so Call cannot use the result of an
  // earlier key.
  invocationInfo.reset();
  if (!enabled || IsNoKey(HandlerKey)) return;
  const std::string& key = HandlerKey;
  // The last dot splits the key, since type names may contain dots: "Game.Door.Open" gives type
  // "Game.Door" and method "Open". "Open", ".Open" and "Door." all throw.
  const size_t dot = key.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == key.size())
    throw Engyn::InvalidOperationError("Unable to parse callback method: " + key);
  const std::string typeName = key.substr(0, dot);
  const std::string_view methodName = std::string_view(key).substr(dot + 1);
  Engyn::Ref<Engyn::SceneObject> target = TargetObject.Lock();
  if (!target) throw Engyn::InvalidOperationError("No target set for key " + key);
  for (const Engyn::Ref<Engyn::Behaviour>& behaviour : target->GetComponents<Engyn::Behaviour>()) {
    // The full name must match exactly, so a component of a derived type is not found under its
    // base's name.
    if (!behaviour || behaviour->GetType().FullName() != typeName) continue;
    bool named = false;
    const Engyn::MethodInfo* method =
        FindPublicMethod(behaviour->GetType(), methodName, IsMethodWithParam, named);
    // A method its type does not list is out of reach, as if the type had no such component.
    if (!named) break;
    // `method` may be null here, when the name is listed with another shape. That is stored
    // without a throw, and Call then returns quietly.
    invocationInfo = EventInvocationInfo{key, Engyn::WeakRef<Engyn::Behaviour>(behaviour), method};
    return;
  }
  throw Engyn::InvalidOperationError("Unable to find target behaviour: key " + key + " typename " + typeName);
}

void TimelineEventBehaviour::Call() {
  if (!invocationInfo || !invocationInfo->MethodInfo) return;
  const Engyn::MethodInfo& m = *invocationInfo->MethodInfo;
  Engyn::Ref<Engyn::Behaviour> component = invocationInfo->TargetBehaviour.Lock();
  // The component is held weakly and may have been destroyed since it was resolved.
  if (!component) return;
  Engyn::MethodArgument argument;
  if (IsMethodWithParam) {
    // Only the list's data form can be called; it takes text, float, int, bool or an enum.
    const Engyn::MethodArgKind kind = m.fromData ? m.parameter : Engyn::MethodArgKind::None;
    // Text that does not parse as a number or flag becomes 0 or false, and the call still goes
    // ahead. An enum is read as its number: "2" gives value 2, while a value's name gives 0.
    switch (kind) {
      case Engyn::MethodArgKind::Enum:
        argument =
            Engyn::MethodArgument::EnumValue(TimelineEventPrimitiveUtils::StringToType<int32_t>(ArgValue));
        break;
      case Engyn::MethodArgKind::String:
        argument = Engyn::MethodArgument::Text(ArgValue);
        break;
      case Engyn::MethodArgKind::Int:
        argument = Engyn::MethodArgument::Int(TimelineEventPrimitiveUtils::StringToType<int32_t>(ArgValue));
        break;
      case Engyn::MethodArgKind::Float:
        argument = Engyn::MethodArgument::Float(TimelineEventPrimitiveUtils::StringToType<float>(ArgValue));
        break;
      case Engyn::MethodArgKind::Bool:
        argument = Engyn::MethodArgument::Bool(TimelineEventPrimitiveUtils::StringToType<bool>(ArgValue));
        break;
      case Engyn::MethodArgKind::None:
        Engyn::Debug::Log("Could not parse argument value " + ArgValue + " for method " + m.name +
                          ". Ignoring");
        return;
    }
  } else if (!m.fromData) {
    return;
  }
  try {
    m.invoke(*component, argument);
  } catch (const std::exception& e) {
    Lanternfold::Base::Log::e("Exception while executing timeline event " + m.name + " " +
                              Engyn::ExceptionText(e));
  }
}
