/*
 * Plays timelines through a director and checks which signals, activations, animations and custom
 * clips take effect at which time. Most tests load the Demo timeline through the Player template;
 * others read a small one from inline JSON or build it in code. Time moves either by host frames,
 * which fire the signals they pass, or by SetTime and Evaluate, which apply a pose without firing
 * any. Custom clips report through a log shared by the whole program, so the fixture empties it
 * before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/anim/TrackKinds.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace TimelineTests {

using namespace Engyn;

// Records the signals it receives, in order.
class Receiver : public Behaviour {
  ENGYN_TYPE(Receiver, (Behaviour))
 public:
  // Signals find their methods by the names given here. Unlisted is left out on purpose, so that a
  // signal naming it has nothing to call.
  template <class M>
  static void Methods(M& m) {
    m("First", &Receiver::First);
    m("Second", &Receiver::Second);
    m("Third", &Receiver::Third);
    m("Muted", &Receiver::Muted);
  }
  void First() { calls += "1"; }
  void Second() { calls += "2"; }
  void Third() { calls += "3"; }
  void Muted() { calls += "M"; }
  void Unlisted() { calls += "U"; }
  std::string calls;
};

// A custom kind: its behaviour writes what it is told into a shared log.
struct ProbeLog {
  std::vector<std::string> lines;
  std::vector<double> localTimes;
};
// One log for the whole program, because the director creates the behaviours itself and a test has
// no handle on them.
ProbeLog& Probes() {
  static ProbeLog log;
  return log;
}

class ProbeBehaviour : public TrackBehaviour {
 public:
  std::string label;
  void OnClipPlay(int64_t, float) override { Probes().lines.push_back("play " + label); }
  // Renaming the bound object shows that the binding reached the behaviour; an unbound track
  // passes null, hence the check.
  void ProcessFrame(const Ref<SceneObject>& bound, double localTime, double) override {
    Probes().localTimes.push_back(localTime);
    if (bound) bound->SetName("probed");
  }
  void OnClipStop() override { Probes().lines.push_back("stop " + label); }
};

class ProbeClip : public ClipAsset {
  ENGYN_TYPE(ProbeClip, (ClipAsset))
 public:
  template <class V>
  void Fields(V& v) {
    // The base fields are visited first, so that they are read and written along with the label.
    Super::Fields(v);
    v("label", label);
  }
  std::shared_ptr<TrackBehaviour> CreatePlayable(const Ref<SceneObject>&) const override {
    auto b = std::make_shared<ProbeBehaviour>();
    // The label is copied into the behaviour, so a later change to the asset does not reach one
    // that already exists.
    b->label = label;
    return b;
  }
  std::string label;
};

struct TimelineTest : ::testing::Test {
  HeadlessHost host{Quarter()};
  static HeadlessOptions Quarter() {
    HeadlessOptions o;
    o.frameDelta = 0.25;
    return o;
  }
  TimelineTest() {
    static TypeRegistry registry;
    static bool done = [] {
      RegisterAnimTypes(registry);
      RegisterComponent<Receiver>(registry);
      RegisterType<ProbeClip>(registry);
      // Ties the kind name used by a track to its clip and behaviour types. Like the registrations
      // above it runs once, whatever the number of tests.
      TrackKinds::Register<ProbeClip, ProbeBehaviour>("ProbeTrack");
      return true;
    }();
    (void)done;
    Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/Resources");
    // Entries left by an earlier test would otherwise show up in the exact comparisons.
    Probes() = {};
  }
  Ref<SceneObject> Player() {
    Ref<SceneObject> tpl = Resources::Load<SceneObject>("Timeline/Player");
    // gtest's ASSERT macros return without a value and so cannot be used in a function that
    // returns one; EXPECT records the failure and goes on.
    EXPECT_TRUE(tpl);
    return Instantiate(tpl);
  }
  // The text must hold a TimelineAsset, since the asset that comes back is cast to that type.
  static Ref<TimelineAsset> Read(const std::string& json) {
    return RefCast<TimelineAsset>(DataFiles::ReadAsset(json, "Inline", "inline.asset.json"));
  }
};

std::vector<std::string> Names(const std::vector<TimelineTrack*>& tracks) {
  std::vector<std::string> out;
  for (const TimelineTrack* t : tracks) out.push_back(t->name);
  return out;
}

TEST_F(TimelineTest, TheFixtureReadsItsTreeOutputsAndDuration) {
  Ref<TimelineAsset> a = Resources::Load<TimelineAsset>("Timeline/Demo");
  ASSERT_TRUE(a);
  // The positions in this list matter to later tests: 2 is the mover, 3 the signal track and 4 the
  // marker track.
  EXPECT_EQ(a->Tracks().size(), 9u);
  using V = std::vector<std::string>;
  EXPECT_EQ(Names(a->GetRootTracks()), (V{"Main", "MarkerTrack", "Quiet", "MutedSignals"}));
  // Outputs are the nine tracks without the two groups, Main and Quiet. Muted tracks stay in the
  // list, so output indexes do not shift when something is muted.
  EXPECT_EQ(Names(a->OutputTracks()),
            (V{"Panel", "Mover", "Signals", "MarkerTrack", "QuietSignals", "QuietPanel", "MutedSignals"}));
  std::vector<TimelineOutput> outs = a->Outputs();
  ASSERT_EQ(outs.size(), 7u);
  EXPECT_EQ(outs[1].streamName, "Mover");
  EXPECT_EQ(outs[1].sourceTrack, &a->Tracks()[2]);
  EXPECT_DOUBLE_EQ(a->Duration(), 2.0) << "no duration given: the end of the last clip";
  EXPECT_TRUE(a->IsMutedInTree(a->Tracks()[6])) << "a child of a muted group";
  EXPECT_FALSE(a->IsMutedInTree(a->Tracks()[3]));
  EXPECT_EQ(a->Tracks()[4].markers[0].name, "Mid");
  EXPECT_EQ(host.Log().Count(LogType::Error), 0u);
}

TEST_F(TimelineTest, SignalsFireOnceWhenPlayedPastInTimeOrderAndNeverOnEvaluateOrSetTime) {
  Ref<SceneObject> p = Player();
  Ref<Director> d = p->GetComponent<Director>();
  Ref<Receiver> r = p->GetComponent<Receiver>();
  // Time jumps over signals here, forwards and back, and none of them may fire.
  d->SetTime(0.6);
  d->Evaluate();
  d->SetTime(0.0);
  d->Evaluate();
  EXPECT_EQ(r->calls, "");
  d->Play();
  host.Step();  // 0.25
  EXPECT_EQ(r->calls, "1");
  host.Step();
  EXPECT_EQ(r->calls, "12");
  host.Step();
  EXPECT_EQ(r->calls, "123");
  // Three frames have run, so five more reach 2.0 s, the end of the timeline.
  host.StepFrames(5);  // to the end (wrap none: stopped)
  EXPECT_EQ(r->calls, "123") << "muted tracks and groups call nothing";
  EXPECT_EQ(d->State(), PlayState::Paused);

  // One frame of a second (unscaled: scaled frames are capped) passes all three, each once,
  // in time order.
  r->calls.clear();
  d->SetUpdateMode(DirectorUpdateMode::UnscaledGameTime);
  // The director stopped at the end, so Play begins again from 0 and a single frame covers all
  // three signals.
  d->Play();
  host.Step(1.0);
  EXPECT_EQ(r->calls, "123");
}

TEST_F(TimelineTest, ALoopingTimelineFiresItsSignalsOncePerLoop) {
  Ref<SceneObject> p = Player();
  Ref<Director> d = p->GetComponent<Director>();
  Ref<Receiver> r = p->GetComponent<Receiver>();
  d->SetWrapMode(DirectorWrapMode::Loop);
  d->SetUpdateMode(DirectorUpdateMode::UnscaledGameTime);
  d->SetTime(1.5);
  d->Play();
  host.Step(1.0);  // 1.5 -> 2.0 wraps -> 0.5: the ones after the wrap
  EXPECT_EQ(r->calls, "12");
  EXPECT_DOUBLE_EQ(d->Time(), 0.5);
  // The third signal lies after 0.5, so it comes first. Four seconds are two rounds of 2 s and
  // bring the time back to 0.5.
  host.Step(4.0);  // two whole loops: 3, then 1 2 3 1 2, then 3 ... up to 0.5
  EXPECT_EQ(r->calls,
            "12"
            "3"
            "123"
            "12");
}

TEST_F(TimelineTest, ActivationSetsAndRestoresAndAnimationMovesTheBoundObject) {
  Ref<SceneObject> p = Player();
  Ref<Director> d = p->GetComponent<Director>();
  Ref<SceneObject> panel = d->Binding("Panel");
  Ref<SceneObject> mover = d->Binding("Mover");
  Ref<SceneObject> quiet = d->Binding("QuietPanel");
  ASSERT_TRUE(panel && mover && quiet);
  EXPECT_EQ(panel.Get(), p->GetTransform().Find("Panel")->GetSceneObject().shared_from_this().get())
      << "the template's binding points into the copy";
  EXPECT_EQ(d->BindingByOutputIndex(1).Get(), mover.Get());
  EXPECT_FALSE(d->BindingByOutputIndex(2)) << "the signal track is not bound";
  EXPECT_FALSE(d->BindingByOutputIndex(99));
  d->Play();
  host.StepFrames(3);  // 0.75
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_FALSE(quiet->ActiveSelf()) << "under a muted group";
  host.StepFrames(3);  // 1.5
  // Halfway between the 1 s and 2 s marks the mover is at 5; at 2.0 the same track gives 10, as
  // the last check shows.
  EXPECT_FLOAT_EQ(mover->GetTransform().LocalPosition().x, 5.f);
  EXPECT_FALSE(panel->ActiveSelf()) << "past its clip";
  d->SetTime(0.5);
  d->Evaluate();
  EXPECT_TRUE(panel->ActiveSelf());
  // Stop puts back the active state the panel had before playing, which was inactive, although the
  // time is inside its clip.
  d->Stop();
  EXPECT_FALSE(panel->ActiveSelf()) << "the state before the timeline";
  // Bound in code, by track.
  Ref<SceneObject> other = SceneObject::Create("other");
  // Replaces the mover by giving the track itself instead of its name. Evaluate then works without
  // another Play.
  d->SetBinding(d->PlayableAsset()->Tracks()[2], other);
  d->SetTime(2.0);
  d->Evaluate();
  EXPECT_FLOAT_EQ(other->GetTransform().LocalPosition().x, 10.f);
}

TEST_F(TimelineTest, ADestroyedBindingOrReceiverIsSkipped) {
  Ref<SceneObject> p = Player();
  Ref<Director> d = p->GetComponent<Director>();
  Ref<SceneObject> mover = d->Binding("Mover");
  d->SetWrapMode(DirectorWrapMode::Loop);
  d->Play();
  host.StepFrames(5);  // 1.25, sampling the mover
  Destroy(mover);
  Destroy(p->GetComponent<Receiver>());
  // Eight frames are one full round of 2 s, so the signals and the clip are all passed again with
  // their targets gone.
  host.StepFrames(8);  // across the signals and the clip again
  EXPECT_EQ(host.Log().Count(LogType::Error), 0u);
  EXPECT_EQ(host.Log().Count(LogType::Exception), 0u);
}

TEST_F(TimelineTest, TheTreeRoundTripsThroughADataFileAndCyclesAreCut) {
  Ref<TimelineAsset> a = Resources::Load<TimelineAsset>("Timeline/Demo");
  std::string text = DataFiles::WriteAsset(*a);
  Ref<TimelineAsset> b = Read(text);
  ASSERT_TRUE(b);
  // Writing the copy gives the same text, so nothing is lost or reordered on the way through.
  EXPECT_EQ(DataFiles::WriteAsset(*b), text);
  // Clip assets are stored as references: both timelines point to the same object and not to
  // copies.
  EXPECT_EQ(b->Tracks()[2].clips[0].asset.Get(), a->Tracks()[2].clips[0].asset.Get());
  EXPECT_EQ(b->Tracks()[4].markers.size(), 1u);
  EXPECT_EQ(b->Tracks()[3].signals.size(), 3u);

  Ref<TimelineAsset> c = Read(R"({"$type": "TimelineAsset", "tracks": [
      {"name": "A", "kind": "Group", "children": ["B"]},
      {"name": "B", "kind": "Group", "children": ["A", "B", "C"]},
      {"name": "C", "kind": "Marker"}]})");
  ASSERT_TRUE(c);
  // B is reached first as a child of A, so its links back to A and to itself are dropped while C
  // stays. A remains the only root.
  EXPECT_EQ(Names(c->GetRootTracks()), std::vector<std::string>{"A"});
  EXPECT_EQ(Names(c->OutputTracks()), std::vector<std::string>{"C"});
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "track \"B\" lists itself or a group above it as a child"));
  EXPECT_EQ(host.Log().Count(LogType::Error), 2u) << "B to A and B to B";
}

TEST_F(TimelineTest, UnlistedSignalMethodsLogOnceAndUnknownKindsDoNothing) {
  Ref<TimelineAsset> a = Read(R"({"$type": "TimelineAsset", "duration": 1, "tracks": [
      {"name": "S", "kind": "Signal", "signals": [{"time": 0.1, "method": "Receiver.Unlisted"},
                                                    {"time": 0.2, "method": "Receiver.First"}]},
      {"name": "Odd", "kind": "NoSuchKind", "clips": [{"start": 0, "duration": 1}]}]})");
  ASSERT_TRUE(a);
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "track \"Odd\" has an unknown kind \"NoSuchKind\""));
  EXPECT_EQ(a->UnknownKindTracks(), std::vector<std::string>{"Odd"});
  // Reading the unknown kind has already logged an error; clearing it leaves the later count to
  // the playback.
  host.Log().Clear();
  Ref<SceneObject> o = SceneObject::Create("o");
  Ref<Receiver> r = o->AddComponent<Receiver>();
  // The signal track has no binding here; its methods are found on the director's own object,
  // where the receiver sits.
  Ref<Director> d = o->AddComponent<Director>();
  d->SetWrapMode(DirectorWrapMode::Loop);
  d->Play(a);
  host.StepFrames(8);  // two loops
  // Two rounds pass both signals twice. The listed one is called each time, while the unlisted one
  // is reported once and does not stop the other.
  EXPECT_EQ(r->calls, "11");
  EXPECT_EQ(host.Log().Count(LogType::Error), 1u);
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "\"Receiver.Unlisted\" is not a listed method"));
}

TEST_F(TimelineTest, ACustomKindPlaysOncePerEntryAndProcessesLocalTimes) {
  Ref<TimelineAsset> a = ScriptableObject::Create<TimelineAsset>();
  a->duration = 2.0;
  TimelineTrack t;
  t.name = "P";
  t.kind = "ProbeTrack";
  // The clips cover 0.25 to 0.75 and 1.25 to 1.75, which leaves gaps on both sides so that stops
  // can be seen.
  for (auto [label, start] : {std::pair{"a", 0.25}, std::pair{"b", 1.25}}) {
    Ref<ProbeClip> clip = ScriptableObject::Create<ProbeClip>();
    clip->label = label;
    t.clips.push_back({start, 0.5, label, clip});
  }
  a->tracks.push_back(t);
  // The tracks were filled in by code and not by the reader, so the asset has to rebuild what it
  // derives from them before it is played.
  a->Rebuild();
  Ref<SceneObject> o = SceneObject::Create("o");
  Ref<SceneObject> bound = SceneObject::Create("bound");
  Ref<Director> d = o->AddComponent<Director>();
  d->SetBinding("P", bound);
  d->SetWrapMode(DirectorWrapMode::Loop);
  d->Play(a);
  host.StepFrames(8);  // one loop: 0.25 .. 2.0 (0)
  using V = std::vector<std::string>;
  EXPECT_EQ(Probes().lines, (V{"play a", "stop a", "play b", "stop b"}));
  // Times count from the start of the clip: frames at 0.25, 0.5 and 0.75 give 0, 0.25 and 0.5. The
  // frame that lands on the clip's end is still processed.
  EXPECT_EQ(Probes().localTimes, (std::vector<double>{0.0, 0.25, 0.5, 0.0, 0.25, 0.5}));
  EXPECT_EQ(bound->Name(), "probed");
  host.StepFrames(2);  // into the first clip again
  EXPECT_EQ(Probes().lines.back(), "play a");
  d->Stop();
  EXPECT_EQ(Probes().lines.back(), "stop a");

  // A clip changed in code reaches the playables only once the graph is made again.
  RefCast<ProbeClip>(a->tracks[0].clips[0].asset)->label = "changed";
  // The graph outlives Stop, so entering the clip again plays the old behaviour with its old
  // label.
  d->SetTime(0.3);
  d->Evaluate();
  EXPECT_EQ(Probes().lines.back(), "play a");
  // Moves out of the clip before the rebuild, so that going back to 0.3 enters it afresh and logs
  // a new play.
  d->SetTime(0.0);
  d->Evaluate();
  d->RebuildGraph();
  d->SetTime(0.3);
  d->Evaluate();
  EXPECT_EQ(Probes().lines.back(), "play changed");
}

}  // namespace TimelineTests
