// Timelines driven by name: groups, markers and jumps, playing up to a time or by hand at a time
// scale, binding and muting by index, and the event track's calls into listed methods.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/PlayableDirectorExtensions.hpp"
#include "game/shell/ui/PlayableDirectorHelper.hpp"
#include "game/shell/ui/TimelineEventClip.hpp"
#include "game/shell/ui/TimelineEventPrimitiveUtils.hpp"
#include "game/shell/ui/TimelineEventTrack.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/anim/TimelineAsset.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace PlayableDirectorTests {

using Engyn::Director;
using Engyn::LogType;
using Engyn::Ref;
using Engyn::SceneObject;
using Engyn::TimelineTrack;
using PDE = PlayableDirectorExtensions;

// The values matter to the event tests, which pass a Mood as its number: the argument "2" arrives
// as Cross.
enum class Mood : int32_t { Calm = 0, Glad = 1, Cross = 2 };
constexpr Engyn::EnumName kMoodNames[] = {{"Calm", 0}, {"Glad", 1}, {"Cross", 2}};
// The pointer parameter only selects the overload by type and is not read. The function stands in
// Mood's namespace, where argument-dependent lookup can find it, and the span stays valid because
// the table has static storage.
std::span<const Engyn::EnumName> EngynEnumNames(Mood*) {
  return kMoodNames;
}

// Notes every call an event clip makes on it.
class Receiver : public Engyn::Behaviour {
  ENGYN_TYPE(Receiver, (Engyn::Behaviour))
 public:
  // Only what is listed here can be called from an event clip. Hidden is left out on purpose of
  // the test: a key that names it must be reported as not found although the method is public.
  template <class M>
  static void Methods(M& m) {
    m("Ping", &Receiver::Ping);
    m("TakeInt", &Receiver::TakeInt);
    m("TakeText", &Receiver::TakeText);
    m("TakeFlag", &Receiver::TakeFlag);
    m("TakeMood", &Receiver::TakeMood);
    m("Boom", &Receiver::Boom);
    // Listed, but its Vector2 parameter cannot be parsed from text, so the tests expect a message
    // and no call.
    m.Member("TakePoint", &Receiver::TakePoint, Engyn::Access::Public);
  }
  void Ping() { calls.push_back("Ping"); }
  void TakeInt(int32_t v) { calls.push_back("TakeInt " + std::to_string(v)); }
  void TakeText(std::string v) { calls.push_back("TakeText " + v); }
  void TakeFlag(bool v) { calls.push_back(v ? "TakeFlag true" : "TakeFlag false"); }
  void TakeMood(Mood v) { calls.push_back("TakeMood " + std::to_string(static_cast<int>(v))); }
  // Throws before noting anything, so its case expects an empty call list, a logged exception and
  // a timeline that plays on.
  void Boom() { throw std::runtime_error("kaboom"); }
  void TakePoint(Engyn::Vector2) { calls.push_back("TakePoint"); }
  void Hidden() { calls.push_back("Hidden"); }
  std::vector<std::string> calls;
};

// The children are names of other tracks, not tracks themselves, so a group and its members are
// passed side by side in one flat list. Clips and the muted flag keep their defaults until the
// test sets them.
TimelineTrack Track(std::string name, std::string kind, std::vector<std::string> children = {}) {
  TimelineTrack t;
  t.name = std::move(name);
  t.kind = std::move(kind);
  t.children = std::move(children);
  return t;
}

struct DirectorTest : ::testing::Test {
  Engyn::HeadlessHost host;  // frames of 1/60 s
  Ref<Director> director;
  Ref<Engyn::TimelineAsset> asset;

  DirectorTest() {
    ScreenTest::RegisterScreenTypes();
    // Function statics, so Receiver is registered once per process although this constructor runs
    // for every test, those of EventTest included. The registry is declared first because the
    // initialiser below uses it.
    static Engyn::TypeRegistry registry;
    static bool done = [] {
      Engyn::RegisterComponent<Receiver>(registry, 0, "tests");
      return true;
    }();
    (void)done;
    director = SceneObject::Create("Director")->AddComponent<Director>();
    // Keeps the director still until a test plays it, so times and states set by hand are not
    // moved by frames.
    director->SetPlayOnAwake(false);
  }
  // Fills a new asset and calls Rebuild before the director gets it. Tracks are taken by value, so
  // changing the caller's copy afterwards has no effect; tests reach the live ones through Find.
  void Use(std::vector<TimelineTrack> tracks, double duration = 0.0) {
    asset = Engyn::ScriptableObject::Create<Engyn::TimelineAsset>();
    asset->tracks = std::move(tracks);
    asset->duration = duration;
    asset->Rebuild();
    director->SetPlayableAsset(asset);
  }
  // Returns a pointer into the current asset's tracks, or null for an unknown name. It should not
  // be kept across a call of Use, which replaces the asset.
  TimelineTrack* Find(std::string_view name) {
    for (TimelineTrack& t : asset->Tracks())
      if (t.name == name) return &t;
    return nullptr;
  }
};

// G starts muted and H does not, so both flags have to change for the test to pass. Markers starts
// muted as well, which shows that the marker track is skipped rather than unmuted.
TEST_F(DirectorTest, PlayGroupMutesTheOtherRootTracksButMarkersAndPlays) {
  Use({Track("G", "Group", {"g1"}), Track("H", "Group", {"h1"}), Track("Markers", "Marker"),
       Track("g1", "Marker"), Track("h1", "Marker")},
      3.0);
  Find("G")->muted = true;
  Find("Markers")->muted = true;
  PDE::PlayGroup(*director, "G");
  EXPECT_FALSE(Find("G")->muted);
  EXPECT_TRUE(Find("H")->muted);
  EXPECT_TRUE(Find("Markers")->muted) << "the marker track keeps its flag";
  EXPECT_EQ(director->State(), Engyn::PlayState::Playing);

  // Paused first, since a director still playing from the call before would hide whether the
  // unknown group started it.
  director->Pause();
  PDE::PlayGroup(*director, "Missing");
  EXPECT_EQ(director->State(), Engyn::PlayState::Paused);
  EXPECT_TRUE(host.Log().Contains(LogType::Warning,
                                  "PlayableDirector has no timeline asset or group does not exist"));
}

// The first flag is for the named group and the second for the other root tracks: G gets false, H
// and Loose get true. MarkerTrack is unmuted in spite of the second flag. G and MarkerTrack start
// muted so that the change is visible.
TEST_F(DirectorTest, MuteGroupSetsTheGroupUnmutesMarkerTrackAndSetsTheRest) {
  Use({Track("G", "Group", {"g1"}), Track("H", "Group", {"h1"}), Track("MarkerTrack", "Group", {"m1"}),
       Track("Loose", "Marker"), Track("g1", "Marker"), Track("h1", "Marker"), Track("m1", "Marker")});
  Find("G")->muted = true;
  Find("MarkerTrack")->muted = true;
  PDE::MuteGroup(*director, "G", false, true);
  EXPECT_FALSE(Find("G")->muted);
  EXPECT_TRUE(Find("H")->muted);
  EXPECT_FALSE(Find("MarkerTrack")->muted);
  EXPECT_TRUE(Find("Loose")->muted);
  EXPECT_FALSE(Find("g1")->muted) << "tracks inside groups are left alone";
}

// The two calls pick differently among clips of one name. With "Loop" at 0.5 and again at 2.0,
// Play starts from 2.0 and JumpTo goes to 0.5.
TEST_F(DirectorTest, MarkersPlayFromTheLastClipOfTheNameAndJumpsGoToTheirClips) {
  TimelineTrack markers = Track("Markers", "Marker");
  // Each clip gives its start, its length, its name and an asset, which is empty here.
  markers.clips = {{0.5, 0.1, "Loop", {}}, {1.0, 0.1, "Other", {}}, {2.0, 0.1, "Loop", {}}};
  // Copied with its clips, so that being muted is the only thing that can keep "Loop" from being
  // found on it.
  TimelineTrack muted = markers;
  muted.name = "Muted";
  muted.muted = true;
  TimelineTrack empty = Track("Empty", "Marker");
  Use({markers, muted, empty}, 4.0);

  PDE::Play(*director, "Markers", "Loop");
  EXPECT_DOUBLE_EQ(director->Time(), 2.0) << "the later of the two clips";
  PDE::Play(*director, "Markers", "Nothing");
  EXPECT_DOUBLE_EQ(director->Time(), 0.0);
  // A time other than 0, to tell "left where it was" from the return to 0 that an unknown clip
  // causes.
  director->SetTime(1.5);
  PDE::Play(*director, "Muted", "Loop");
  EXPECT_DOUBLE_EQ(director->Time(), 1.5) << "a muted track is not looked at: play from where it is";
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "No track name Muted found !"));

  struct Case {
    const char* track;
    const char* clip;
    double time;
  };
  for (const Case& c :
       {Case{"Markers", "Other", 1.0}, Case{"Markers", "Loop", 0.5}, Case{"Markers", "None", 0.0},
        Case{"Missing", "Loop", 0.0}, Case{"Muted", "Loop", 0.0}, Case{"Empty", "Loop", 0.0}}) {
    SCOPED_TRACE(std::string(c.track) + " " + c.clip);
    // Matches no clip's start and is not 0, so each case has to move the time, those that end at 0
    // included.
    director->SetTime(0.7);
    host.Log().Clear();
    PDE::JumpTo(*director, c.track, c.clip);
    EXPECT_DOUBLE_EQ(director->Time(), c.time);
    EXPECT_EQ(host.Log().Count(LogType::Error), 0u) << "this jump says nothing";
  }
  // Without a clip name the jump also ends at 0 for these three tracks, but it logs exactly one
  // error for each.
  for (const char* track : {"Missing", "Muted", "Empty"}) {
    host.Log().Clear();
    director->SetTime(0.7);
    PDE::JumpTo(*director, track);
    EXPECT_DOUBLE_EQ(director->Time(), 0.0);
    EXPECT_EQ(host.Log().Messages(LogType::Error).size(), 1u) << track;
  }
  // The log is cleared at the start of each pass, so it still holds the message of the last one,
  // "Empty".
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "Clip in Empty is null"));
}

// From 1.0 to 2.5 takes about 90 frames of 1/60 s, and from 1.0 to 3.0 about 120, so the limit of
// 200 frames leaves room for both.
TEST_F(DirectorTest, PlayingUpToATimePausesOnTheFirstFrameAtOrPastItAndALaterCallReplacesIt) {
  Use({Track("Markers", "Marker")}, 10.0);
  PDE::Play(*director, 1.0, 2.5, false);
  EXPECT_EQ(director->State(), Engyn::PlayState::Playing);
  ASSERT_TRUE(host.StepUntil([&] { return director->State() == Engyn::PlayState::Paused; }, 200));
  EXPECT_GE(director->Time(), 2.5);
  // The stop can overshoot by less than one frame; the 1e-9 absorbs rounding in the summed frame
  // times.
  EXPECT_LT(director->Time(), 2.5 + 1.0 / 60.0 + 1e-9) << "paused on the first frame past the end";
  const double paused = director->Time();
  host.StepFrames(5);
  EXPECT_DOUBLE_EQ(director->Time(), paused);

  PDE::Play(*director, 1.0, 1.5, false);
  // Replaces the end time of 1.5 set just before. If the old one were still watched, the director
  // would pause near 1.5 and the check against 3.0 would fail.
  PDE::Play(*director, 1.0, 3.0, false);
  Ref<PlayableDirectorHelper> helper = director->GetComponent<PlayableDirectorHelper>();
  ASSERT_TRUE(helper);
  EXPECT_EQ(helper->RegisteredActions().size(), 1u) << "only one end time is watched";
  // The result is not checked here; if the pause did not come, the check that the watch has
  // removed itself would fail.
  host.StepUntil([&] { return director->State() == Engyn::PlayState::Paused; }, 200);
  EXPECT_GE(director->Time(), 3.0);
  EXPECT_TRUE(helper->RegisteredActions().empty()) << "the watch removes itself";

  director->GetSceneObject().SetActive(false);
  PDE::Play(*director, 0.0, 1.0, false);
  EXPECT_TRUE(host.Log().Contains(LogType::Warning, "Playable director Director is not active"));
}

// The helper advances the director's time each frame by the frame time multiplied by the scale.
// The director's own state stays Paused throughout, so that state does not tell whether a scaled
// run is going on.
TEST_F(DirectorTest, ATimeScaleRunsTheDirectorByHandWithoutPlayingIt) {
  Use({Track("Markers", "Marker")}, 10.0);
  director->SetTime(1.0);
  std::vector<double> told;
  PDE::PlayTimeScale(*director, 2.f, -1.0, -1.0);
  Ref<PlayableDirectorHelper> helper = director->GetComponent<PlayableDirectorHelper>();
  // Added before the first frame, so three frames give three calls, each with the time already
  // advanced.
  helper->AddOnUpdate([&](double t) { told.push_back(t); });
  EXPECT_EQ(director->UpdateMode(), Engyn::DirectorUpdateMode::Manual);
  EXPECT_DOUBLE_EQ(director->Time(), 1.0) << "-1 keeps the time";
  host.StepFrames(3);
  // Three frames at double speed add 3 * 2 / 60 = 0.1, which leads from 1.0 to 1.1.
  EXPECT_NEAR(director->Time(), 1.0 + 3 * 2.0 / 60.0, 1e-6);
  EXPECT_EQ(director->State(), Engyn::PlayState::Paused);
  ASSERT_EQ(told.size(), 3u);
  EXPECT_NEAR(told.back(), director->Time(), 1e-9);

  PDE::PlayTimeScale(*director, 1.f, 0.5, 4.0);
  EXPECT_DOUBLE_EQ(director->Time(), 0.5);
  EXPECT_DOUBLE_EQ(helper->StartTime(), 0.5);
  EXPECT_DOUBLE_EQ(helper->EndTime(), 4.0);
  EXPECT_EQ(director->UpdateMode(), Engyn::DirectorUpdateMode::Manual) << "a scale of 1 does not switch back";
}

// Indices count output tracks from 0, so with two tracks -1 and 2 are the nearest values outside
// on either side. Binding by index 1 is read back under the name "B".
TEST_F(DirectorTest, BindingAndMutingByIndexCheckBothBounds) {
  Use({Track("A", "Marker"), Track("B", "Marker")});
  Ref<SceneObject> target = SceneObject::Create("Target");
  PDE::Bind(*director, 1, target);
  EXPECT_EQ(director->Binding("B").Get(), target.Get());
  for (int index : {-1, 2}) {
    host.Log().Clear();
    PDE::Bind(*director, index, target);
    EXPECT_TRUE(host.Log().Contains(LogType::Log, "Can't get output track at " + std::to_string(index) +
                                                      " since there are only 2 tracks"));
    PDE::MuteTrack(*director, index, true);
    EXPECT_TRUE(host.Log().Contains(LogType::Error, "Can't get track index " + std::to_string(index)));
    // An index out of range gives null, whereas a track that exists but is of another kind throws,
    // as the check after the loop shows. Callers have to be ready for both.
    EXPECT_EQ(PDE::GetOutputTrack<TimelineEventTrack>(*director, index), nullptr);
  }
  PDE::MuteTrack(*director, 0, true);
  EXPECT_TRUE(Find("A")->muted);
  PDE::MuteTrack(*director, "B", true);
  EXPECT_TRUE(Find("B")->muted);
  PDE::MuteTrack(*director, "C", true);
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "Can't find track C"));
  EXPECT_THROW(PDE::GetOutputTrack<TimelineEventTrack>(*director, 0), Engyn::InvalidCastError)
      << "a track of another kind";

  // One index against no targets: lists of unequal length are refused with a message.
  const std::vector<int> indices = {0};
  const std::vector<Ref<SceneObject>> none;
  PDE::Bind(*director, indices, none);
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "Input data error, can't bind.."));
  PDE::Bind(*director, "Nope", target);
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "Track Nope not found.."));

  // With the asset taken away, binding logs an error and the lookup by name logs a warning and
  // gives null; neither throws.
  director->SetPlayableAsset({});
  PDE::Bind(*director, 0, target);
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "Can't load timeline "));
  EXPECT_EQ(PDE::GetOutputTrack(*director, "A"), nullptr);
  EXPECT_TRUE(host.Log().Contains(LogType::Warning, "PlayableDirector has no timeline asset ???"));
}

TEST(TimelineEventPrimitiveUtils, ParsesTheSupportedTypesAndRefusesTheRest) {
  using U = TimelineEventPrimitiveUtils;
  // Text is valid as it stands. Integers may have spaces around them, but "12x" fails for what
  // follows the digits and 99999999999 for exceeding the largest int32_t, 2147483647. A bool is
  // accepted as a word in either case, not as 1, and double is not supported although float is.
  EXPECT_TRUE(U::StringIsValidAsType("x", Engyn::TypeOf<std::string>()));
  EXPECT_TRUE(U::StringIsValidAsType(" 12 ", Engyn::TypeOf<int32_t>()));
  EXPECT_FALSE(U::StringIsValidAsType("12x", Engyn::TypeOf<int32_t>()));
  EXPECT_FALSE(U::StringIsValidAsType("99999999999", Engyn::TypeOf<int32_t>()));
  EXPECT_TRUE(U::StringIsValidAsType("-2.5", Engyn::TypeOf<float>()));
  EXPECT_TRUE(U::StringIsValidAsType("TRUE", Engyn::TypeOf<bool>()));
  EXPECT_FALSE(U::StringIsValidAsType("1", Engyn::TypeOf<bool>()));
  EXPECT_FALSE(U::StringIsValidAsType("1", Engyn::TypeOf<double>()));
  EXPECT_EQ(U::StringToType<int32_t>("+7"), 7);
  // Text that cannot be parsed gives the type's zero value and no error, so a caller that must
  // tell "0" from nonsense has to ask StringIsValidAsType first.
  EXPECT_EQ(U::StringToType<int32_t>("x"), 0);
  EXPECT_FLOAT_EQ(U::StringToType<float>("2.5"), 2.5f);
  // The whole text has to parse: "2,5" gives 0 and not the 2 before the comma.
  EXPECT_FLOAT_EQ(U::StringToType<float>("2,5"), 0.f);
  EXPECT_TRUE(U::StringToType<bool>("fAlSe") == false && U::StringToType<bool>("True"));
  EXPECT_EQ(U::StringToType<std::string>("as is"), "as is");
  EXPECT_EQ(U::StringToType<double>("3"), 0.0);
}

// One event clip on a track bound to a receiver.
struct EventTest : DirectorTest {
  // The clip object is shared with the timeline, so a test can change what is called without
  // building the tracks again. The receiver is kept to read its calls afterwards.
  Ref<SceneObject> target;
  Ref<Receiver> receiver;
  Ref<TimelineEventClip> clip;

  EventTest() {
    target = SceneObject::Create("Target");
    receiver = target->AddComponent<Receiver>();
    clip = Engyn::ScriptableObject::Create<TimelineEventClip>();
    TimelineTrack events = Track("Events", std::string(TimelineEventTrack::Kind));
    // Runs from 0.1 to 0.3 on a timeline one second long, so there is played time both before the
    // clip starts and after it ends.
    events.clips.push_back({0.1, 0.2, "Call", clip});
    Use({events}, 1.0);
    director->SetBinding("Events", target);
  }
  // Changes only the clip. Tests that have already played set the asset on the director again
  // before playing, so that the change is picked up.
  void Configure(const std::string& key, bool withParam, const std::string& arg) {
    clip->templateBehaviour.HandlerKey = key;
    clip->templateBehaviour.IsMethodWithParam = withParam;
    clip->templateBehaviour.ArgValue = arg;
  }
  void PlayThrough() {
    // Rewinds first, so the clip's start at 0.1 lies ahead and is crossed while playing.
    director->SetTime(0.0);
    director->Play();
    // 70 frames of 1/60 s are about 1.17 s, past the timeline's end at 1.0, so the director has
    // paused by the time this returns.
    host.StepFrames(70);
  }
};

TEST_F(EventTest, EventClipsCallListedMethodsOnceAsTheirClipStarts) {
  // A key is the type's full name, a dot and the method. The part before the last dot must include
  // the namespace: "Receiver.Ping" on its own is reported as not found. Renaming the class or its
  // namespace breaks these keys.
  const std::string type = "PlayableDirectorTests.Receiver.";
  // The key and withParam together choose the method, so Ping with a parameter finds nothing and
  // stays silent. An argument that does not parse as an int still leads to a call, with 0, while a
  // parameter type that cannot be parsed at all prevents it.
  struct Case {
    std::string key;
    bool withParam;
    std::string arg;
    std::vector<std::string> calls;
    std::string logged;  // a message with this text, of any type
  };
  const std::vector<Case> cases = {
      {type + "Ping", false, "", {"Ping"}, ""},
      {type + "TakeInt", true, "x", {"TakeInt 0"}, ""},
      {type + "TakeInt", true, "42", {"TakeInt 42"}, ""},
      {type + "TakeText", true, "hi", {"TakeText hi"}, ""},
      {type + "TakeFlag", true, "TRUE", {"TakeFlag true"}, ""},
      {type + "TakeMood", true, "2", {"TakeMood 2"}, ""},
      {type + "TakePoint",
       true,
       "1,2",
       {},
       "Could not parse argument value 1,2 for method TakePoint. Ignoring"},
      {type + "Ping", true, "1", {}, ""},  // no listed Ping with a parameter: nothing
      {"None", false, "", {}, ""},
      {"nOnE", false, "", {}, ""},
      {"", false, "", {}, ""},
      {"NoDot", false, "", {}, "Unable to parse callback method: NoDot"},
      {".Ping", false, "", {}, "Unable to parse callback method: .Ping"},
      {type + "Hidden",
       false,
       "",
       {},
       "Unable to find target behaviour: key " + type + "Hidden typename PlayableDirectorTests.Receiver"},
      {"Receiver.Ping",
       false,
       "",
       {},
       "Unable to find target behaviour: key Receiver.Ping typename Receiver"},
      {type + "Boom", false, "", {}, "Exception while executing timeline event Boom "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " " + c.arg);
    Configure(c.key, c.withParam, c.arg);
    director->Stop();
    director->SetPlayableAsset({});
    director->SetPlayableAsset(asset);  // a fresh graph made from the changed clip
    receiver->calls.clear();
    host.Log().Clear();
    PlayThrough();
    // The whole list is compared, so a method called on more than one frame of the clip would fail
    // here.
    EXPECT_EQ(receiver->calls, c.calls);
    // An empty text means that neither errors nor exceptions may be logged; warnings are let
    // through.
    if (c.logged.empty())
      EXPECT_EQ(host.Log().Count(LogType::Error) + host.Log().Count(LogType::Exception), 0u)
          << host.Log().Text();
    else
      EXPECT_NE(host.Log().Text().find(c.logged), std::string::npos) << host.Log().Text();
    // Holds for the throwing Boom as well: the exception is caught and logged, and the frames
    // after it still run.
    EXPECT_EQ(director->State(), Engyn::PlayState::Paused) << "the timeline went on to its end";
  }
}

// Placing the time inside the clip and evaluating is not enough to fire it; playing across its
// start is. The same clip then fires once when it is really played, which rules out a wrong key as
// the cause of the silence.
TEST_F(EventTest, AScrubWithoutPlayedTimeFiresNothingAndAMissingTargetIsReported) {
  Configure("PlayableDirectorTests.Receiver.Ping", false, "");
  director->SetTime(0.0);
  director->Evaluate();  // the first frame, outside the clip
  // 0.2 lies within the clip, which spans 0.1 to 0.3.
  director->SetTime(0.2);
  director->Evaluate();
  EXPECT_TRUE(receiver->calls.empty());
  director->SetTime(0.0);
  director->Evaluate();
  director->Play();
  // 12 frames are 0.2 s, enough to cross the clip's start at 0.1 without reaching its end.
  host.StepFrames(12);
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"Ping"});

  director->Stop();
  director->SetBinding("Events", {});
  auto other = Engyn::ScriptableObject::Create<TimelineEventClip>();
  other->templateBehaviour.HandlerKey = "PlayableDirectorTests.Receiver.Ping";
  // The only clip of the only track, as set up by the fixture. The new clip carries the same key,
  // so the empty binding alone accounts for the message.
  asset->Tracks()[0].clips[0].asset = other;
  director->SetPlayableAsset({});
  director->SetPlayableAsset(asset);
  host.Log().Clear();
  PlayThrough();
  EXPECT_NE(host.Log().Text().find("No target set for key PlayableDirectorTests.Receiver.Ping"),
            std::string::npos);
}

}  // namespace PlayableDirectorTests

namespace PlayableDirectorTests {

// Timeline files name the game's kinds; their clips are assets of their own.
TEST_F(EventTest, ATimelineFileWithGameKindsReadsAndPlays) {
  // The root is set through a static call and so outlasts this test. It is put back straight after
  // the load and before the assert, which could leave the function early.
  Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/Resources");
  asset = Engyn::Resources::Load<Engyn::TimelineAsset>("Timelines/Counted");
  Engyn::Resources::SetRoot({});
  ASSERT_TRUE(asset);
  // Shows that each track kind named in the file was recognised.
  EXPECT_TRUE(asset->UnknownKindTracks().empty());
  Ref<SceneObject> label = SceneObject::Create("Label");
  label->AddComponent<Engyn::RectTransform>();
  auto text = label->AddComponent<Engyn::TextLabel>();
  director->SetPlayableAsset(asset);
  // Bindings go by the track names in the file, "Events" and "Counter", and are made once the
  // director has the new asset.
  director->SetBinding("Events", target);
  director->SetBinding("Counter", label);
  PlayThrough();
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"TakeInt 7"});
  // Read after the timeline has ended, so the counter has to leave its last text in the label.
  EXPECT_EQ(text->Text(), "20 coins");
  EXPECT_EQ(host.Log().Count(LogType::Error), 0u) << host.Log().Text();
}

}  // namespace PlayableDirectorTests
