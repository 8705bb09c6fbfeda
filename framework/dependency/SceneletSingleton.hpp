#pragma once
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "framework/base/Format.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Lanternfold::Utils {

// Base of a scene component the app keeps exactly one of, reachable through Instance() and kept
// across scene loads. T is the derived class itself:
//   class Services : public SceneletSingleton<Services> { ENGYN_TYPE(Services, (SceneletSingleton<Services>))
//   };
// The static state belongs to the running engine (one run of the app), so it starts afresh with
// every new engine. Subclasses extending the hooks call the base first.
template <class T>
class SceneletSingleton : public Engyn::Behaviour {
  ENGYN_TYPE(SceneletSingleton, (Engyn::Behaviour))

 public:
  // Switches this class's log lines on (warnings included; errors are always written).
  bool PrintTrace = false;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("PrintTrace", PrintTrace);
  }

  // The one instance: the known one; none once it was destroyed; else the first T in the loaded
  // scenes; else a new object "__<T> (Singleton)" carrying a new T.
  static Engyn::Ref<T> Instance() {
    State& s = GetState();
    if (s.instance) return s.instance;
    if (s.destroyed) return {};
    Engyn::Ref<T> found = Engyn::SceneObject::FindFirstComponent<T>();
    if (found.IsPlainNull()) {
      Engyn::Ref<Engyn::SceneObject> object =
          Engyn::SceneObject::Create("__" + Engyn::TypeOf<T>().Name() + " (Singleton)");
      found = object->AddComponent<T>();
    }
    s.instance = found;
    return found;
  }
  static bool IsAwakened() { return GetState().awakened; }
  static bool IsStarted() { return GetState().started; }
  static bool IsDestroyed() { return GetState().destroyed; }

  // "<b>[frame][TYPE] message </b>" to the console; log lines and warnings only with PrintTrace.
  template <class... A>
  void PrintLog(std::string_view format, const A&... args) const {
    if (PrintTrace) Write(Engyn::LogType::Log, Utils::Format(format, args...));
  }
  template <class... A>
  void PrintWarn(std::string_view format, const A&... args) const {
    if (PrintTrace) Write(Engyn::LogType::Warning, Utils::Format(format, args...));
  }
  template <class... A>
  void PrintError(std::string_view format, const A&... args) const {
    Write(Engyn::LogType::Error, Utils::Format(format, args...));
  }

 protected:
  virtual void SingletonAwakened() {}
  virtual void SingletonStarted() {}
  virtual void SingletonDestroyed() {}
  // The base removes the newcomer component (its scene object stays).
  virtual void NotifyInstanceRepeated() { Engyn::Destroy(static_cast<Engyn::EngineObject*>(this)); }

  void Awake() override {
    State& s = GetState();
    // The first T of this object: a second T on the known instance's own object is not a duplicate.
    Engyn::Ref<T> mine = GetComponent<T>();
    if (!s.instance) {
      s.instance = mine;
      Engyn::KeepAcrossSceneLoads(&GetSceneObject());
    } else if (!(mine == s.instance)) {
      Trace(Engyn::LogType::Warning,
            TypeName() + " on " + Name() + " is a duplicated instance and will be ignored");
      NotifyInstanceRepeated();
      return;
    }
    if (!s.awakened) {
      Trace(Engyn::LogType::Log, "Awake " + TypeName() + " on " + Name());
      SingletonAwakened();
      s.awakened = true;
    }
  }

  void Start() override {
    State& s = GetState();
    if (s.started) return;
    Trace(Engyn::LogType::Log, "Start " + TypeName() + " on " + Name());
    SingletonStarted();
    s.started = true;
  }

  void OnDestroy() override {
    State& s = GetState();
    if (s.instance.Get() != static_cast<T*>(this)) return;
    s.destroyed = true;
    Trace(Engyn::LogType::Log, "OnDestroy " + TypeName() + " on " + Name());
    SingletonDestroyed();
  }

 private:
  // Kept by the engine and dropped with it, after its objects are gone.
  struct State {
    explicit State(Engyn::Engine&) {}
    Engyn::Ref<T> instance;
    bool awakened = false;
    bool started = false;
    bool destroyed = false;
  };
  static State& GetState() { return Engyn::Engine::Current().template Module<State>(); }

  static std::string TypeName() { return Engyn::TypeOf<T>().Name(); }

  // The lifecycle lines are built without the formatter: they are fixed texts.
  void Trace(Engyn::LogType type, const std::string& message) const {
    if (PrintTrace) Write(type, message);
  }
  static void Write(Engyn::LogType type, const std::string& message) {
    char frame[16];
    auto end = std::to_chars(frame, frame + sizeof frame, Engyn::Time::frameCount()).ptr;
    std::string upper = TypeName();
    for (char& c : upper)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    Engyn::Debug::Write(type, "<b>[" + std::string(frame, end) + "][" + upper + "] " + message + " </b>");
  }
};

}  // namespace Lanternfold::Utils
