/*
 * Drives scene objects through scripted steps in a headless host and compares the exact sequence
 * of lifecycle calls with an expected list. Probe components append "<object>.<call>" to the
 * vector behind one shared pointer, and Step adds a dash before each frame, so a log shows both
 * the order of calls and the frame they fell in. A test has to point g_log at a live vector before
 * it creates a probe, and that vector has to outlive the host, because tearing the host down still
 * produces calls. Besides the table of call orders, two tests cover teardown and an exception
 * thrown from Update.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Engyn;

// Write dereferences this without a check, so it must be set for as long as a Probe can receive
// calls, including during the host's destructor.
std::vector<std::string>* g_log = nullptr;

// Writes "<object>.<call>" for every lifecycle call; optional actions run inside some of them.
class Probe : public Behaviour {
  ENGYN_TYPE(Probe, (Engyn::Behaviour))
 public:
  // Both are empty by default and skipped then. They run after the call has been logged, so
  // whatever they trigger appears later in the log than the call itself.
  std::function<void(Probe&)> onStart, onUpdate;

 protected:
  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override {
    Write("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    Write("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Write("LateUpdate"); }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override { Write("OnDestroy"); }
  void Write(const char* call) { g_log->push_back(GetSceneObject().Name() + "." + call); }
};

// Runs before every other behaviour.
class EarlyProbe : public Probe {
  ENGYN_TYPE(EarlyProbe, (Probe))
};

struct Case {
  const char* name;
  std::function<void(HeadlessHost&)> script;
  std::vector<std::string> expected;
};

// A frame boundary in the log.
void Step(HeadlessHost& h) {
  // The dash goes in before the frame runs. Entries after a dash therefore belong to that frame or
  // to what the script does directly afterwards, up to the next dash.
  g_log->push_back("-");
  h.Step();
}

Ref<SceneObject> WithProbe(const char* name) {
  Ref<SceneObject> o = SceneObject::Create(name);
  o->AddComponent<Probe>();
  return o;
}

TEST(Lifecycle, OrderOfCallsAcrossCreateActivateDestroyAndInstantiate) {
  TypeRegistry registry;
  // The order value -100 is what puts EarlyProbe ahead of plain Probe. The execution-order case
  // below depends on this registration being made before its objects exist.
  RegisterComponent<EarlyProbe>(registry, -100);

  const std::vector<Case> cases = {
      {"AddComponent on an active object runs Awake and OnEnable at once, Start before the first Update",
       [](HeadlessHost& h) {
         // The returned Ref is dropped here, yet ticks are expected in both frames: an object in
         // the scene does not need a Ref held by the script to stay alive.
         WithProbe("A");
         Step(h);
         Step(h);
       },
       {"A.Awake", "A.OnEnable", "-", "A.Start", "A.Update", "A.LateUpdate", "-", "A.Update",
        "A.LateUpdate"}},
      {"on an inactive object Awake waits for activation",
       [](HeadlessHost& h) {
         auto a = SceneObject::Create("A");
         a->SetActive(false);
         a->AddComponent<Probe>();
         Step(h);
         a->SetActive(true);
         Step(h);
       },
       {"-", "A.Awake", "A.OnEnable", "-", "A.Start", "A.Update", "A.LateUpdate"}},
      {"deactivate and reactivate: OnDisable, no ticks, OnEnable, no second Awake or Start",
       [](HeadlessHost& h) {
         auto a = WithProbe("A");
         Step(h);
         // SetActive acts at once, outside a frame, so OnDisable is logged before the next dash
         // and that frame stays empty.
         a->SetActive(false);
         Step(h);
         a->SetActive(true);
         Step(h);
       },
       {"A.Awake", "A.OnEnable", "-", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "-", "A.OnEnable",
        "-", "A.Update", "A.LateUpdate"}},
      {"Start waits while the object is inactive",
       [](HeadlessHost& h) {
         auto a = WithProbe("A");
         a->SetActive(false);
         Step(h);
         Step(h);
         a->SetActive(true);
         Step(h);
       },
       {"A.Awake", "A.OnEnable", "A.OnDisable", "-", "-", "A.OnEnable", "-", "A.Start", "A.Update",
        "A.LateUpdate"}},
      {"a disabled behaviour gets Awake, and Start only once enabled",
       [](HeadlessHost& h) {
         // The callback disables the probe before the object wakes, which is why Awake is logged
         // without an OnEnable beside it.
         auto a = Build("A").Add<Probe>([](Probe& p) { p.SetEnabled(false); }).Spawn();
         Step(h);
         a->GetComponent<Probe>()->SetEnabled(true);
         Step(h);
       },
       {"A.Awake", "-", "A.OnEnable", "-", "A.Start", "A.Update", "A.LateUpdate"}},
      {"a parent's tree awakes parent first; destroying the parent takes the children, OnDisable before "
       "OnDestroy",
       [](HeadlessHost& h) {
         auto p = Build("P").Add<Probe>().Child(Build("C").Add<Probe>()).Spawn();
         Step(h);
         // Destroy only marks the tree here. The next frame still ticks P and C in full, and their
         // OnDisable and OnDestroy calls follow its LateUpdate calls.
         Destroy(p);
         Step(h);
         Step(h);
       },
       {"P.Awake",
        "P.OnEnable",
        "C.Awake",
        "C.OnEnable",
        "-",
        "P.Start",
        "C.Start",
        "P.Update",
        "C.Update",
        "P.LateUpdate",
        "C.LateUpdate",
        "-",
        "P.Update",
        "C.Update",
        "P.LateUpdate",
        "C.LateUpdate",
        "P.OnDisable",
        "C.OnDisable",
        "P.OnDestroy",
        "C.OnDestroy",
        "-"}},
      {"an object destroyed during Update finishes the frame, then goes",
       [](HeadlessHost& h) {
         auto a = WithProbe("A");
         auto b = WithProbe("B");
         // B is destroyed twice in the first frame, by A and by itself, but must log OnDisable and
         // OnDestroy once. A's action runs again in the second frame, when B is already gone, and
         // must then add nothing.
         a->GetComponent<Probe>()->onUpdate = [b](Probe&) { Destroy(b); };
         b->GetComponent<Probe>()->onUpdate = [](Probe& self) { Destroy(&self.GetSceneObject()); };
         Step(h);
         Step(h);
       },
       {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "-", "A.Start", "B.Start", "A.Update", "B.Update",
        "A.LateUpdate", "B.LateUpdate", "B.OnDisable", "B.OnDestroy", "-", "A.Update", "A.LateUpdate"}},
      {"destroying an object that never was active calls nothing",
       [](HeadlessHost& h) {
         Destroy(Build("A").Active(false).Add<Probe>().Spawn());
         Step(h);
       },
       {"-"}},
      {"destroying one component leaves its object",
       [](HeadlessHost& h) {
         auto a = WithProbe("A");
         a->AddComponent<Probe>();
         // Both probes write the same object name, so the log cannot tell which one went. What
         // counts is that a single OnDisable and OnDestroy pair appears while both still ticked in
         // that frame.
         Destroy(a->GetComponent<Probe>());
         Step(h);
       },
       {"A.Awake", "A.OnEnable", "A.Awake", "A.OnEnable", "-", "A.Start", "A.Start", "A.Update", "A.Update",
        "A.LateUpdate", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}},
      {"instantiating an active template awakes the copy inside the call; the template never wakes",
       [](HeadlessHost& h) {
         auto t = Build("T").Add<Probe>().Child(Build("C").Add<Probe>()).Template();
         // The marker splits building from copying: a call made by the template itself would show
         // up in front of it.
         g_log->push_back("instantiate");
         Instantiate(t);
         Step(h);
       },
       {"instantiate", "T(Clone).Awake", "T(Clone).OnEnable", "C.Awake", "C.OnEnable", "-", "T(Clone).Start",
        "C.Start", "T(Clone).Update", "C.Update", "T(Clone).LateUpdate", "C.LateUpdate"}},
      {"instantiating an inactive template defers everything to activation",
       [](HeadlessHost& h) {
         auto t = Build("T").Active(false).Add<Probe>().Template();
         auto copy = Instantiate(t);
         Step(h);
         copy->SetActive(true);
         Step(h);
       },
       {"-", "T(Clone).Awake", "T(Clone).OnEnable", "-", "T(Clone).Start", "T(Clone).Update",
        "T(Clone).LateUpdate"}},
      {"execution order comes before hierarchy order, for Awake as for Update",
       [](HeadlessHost& h) {
         // The parent carries the later behaviour and the child the earlier one, so hierarchy
         // order alone would give the opposite result.
         Build("Late").Add<Probe>().Child(Build("Early").Add<EarlyProbe>()).Spawn();
         Step(h);
       },
       {"Early.Awake", "Early.OnEnable", "Late.Awake", "Late.OnEnable", "-", "Early.Start", "Late.Start",
        "Early.Update", "Late.Update", "Early.LateUpdate", "Late.LateUpdate"}},
      {"an object made in Start starts in the same frame",
       [](HeadlessHost& h) {
         auto a = WithProbe("A");
         // B is created while Start calls are being made. It has to be started before the first
         // Update of that frame, so B.Start comes ahead of A.Update.
         a->GetComponent<Probe>()->onStart = [](Probe&) { WithProbe("B"); };
         Step(h);
       },
       {"A.Awake", "A.OnEnable", "-", "A.Start", "B.Awake", "B.OnEnable", "B.Start", "A.Update", "B.Update",
        "A.LateUpdate", "B.LateUpdate"}},
      {"moving under an inactive parent disables, moving out enables",
       [](HeadlessHost& h) {
         auto p = SceneObject::Create("P");
         p->SetActive(false);
         auto a = WithProbe("A");
         // No frame is run in this script, so the expected OnDisable and OnEnable must come from
         // within the two SetParent calls.
         a->GetTransform().SetParent(&p->GetTransform());
         a->GetTransform().SetParent(nullptr);
       },
       {"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable"}},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> log;
    g_log = &log;
    std::vector<std::string> seen;
    {
      // The log is copied while the host is still alive, because its destruction adds calls for
      // the remaining objects that the expected lists do not contain.
      HeadlessHost host;
      c.script(host);
      seen = log;
    }
    EXPECT_EQ(seen, c.expected);
  }
  g_log = nullptr;
}

TEST(Lifecycle, EngineTeardownDisablesAndDestroysWhatIsLeft) {
  std::vector<std::string> log;
  g_log = &log;
  {
    HeadlessHost host;
    WithProbe("A");
    Build("B").Active(false).Add<Probe>().Spawn();
    host.Step();
    // Clearing as the last step in the scope leaves just the calls made by the host's destructor.
    // B never woke, so it must not appear among them.
    log.clear();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy"}));
  g_log = nullptr;
}

TEST(Lifecycle, AnExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
  std::vector<std::string> log;
  g_log = &log;
  {
    HeadlessHost host;
    // A is created first and throws in its Update. B.Update shows that the other behaviours still
    // get their turn, and A.LateUpdate that the throwing one is not dropped for the rest of the
    // frame.
    WithProbe("A")->GetComponent<Probe>()->onUpdate = [](Probe&) {
      throw std::runtime_error("broken board");
    };
    WithProbe("B");
    host.Step();
    EXPECT_TRUE(host.Log().Contains(LogType::Exception, "broken board"));
    EXPECT_NE(std::find(log.begin(), log.end(), "B.Update"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "A.LateUpdate"), log.end());
  }
  g_log = nullptr;
}

}  // namespace
