/*
 * Turns a parsed attribute tree into configuration objects by recursive descent. ReadObject finds
 * the maker for a tag; the maker checks the field names, fills a new object and calls back into
 * the reader for nested parts. ReadComponent, ReadObserver and ReadDataSource then check that the
 * result is of the kind wanted. Tutorials, steps and observer entries need no tag, as their place
 * in the tree tells what they are. A path string travels along so that errors can name the spot.
 */
#include "framework/tutorial/TutorialConfigReader.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/tutorial/AlertTutorialComponent.hpp"
#include "framework/tutorial/EventTrackerTutorialObserver.hpp"
#include "framework/tutorial/NoConditionTutorialComponent.hpp"
#include "framework/tutorial/RunTutorialTutorialComponent.hpp"
#include "framework/tutorial/SceneChangedTutorialComponent.hpp"
#include "framework/tutorial/ScriptEventTutorialComponent.hpp"
#include "framework/tutorial/SequenceTutorialComponent.hpp"
#include "framework/tutorial/StringAdditionalDataSource.hpp"
#include "framework/tutorial/TrackingDataTutorialComponent.hpp"
#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/WaitTutorialComponent.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Tutorial {

using namespace Attributes;
using Reader = TutorialConfigReader;

namespace {

// Accepted by every field check, so tagged objects need not list it among their fields.
constexpr std::string_view kTypeKey = "$type";
// Sequences and held tutorials nest; deeper data is not a configuration anyone authors.
constexpr int kMaxDepth = 32;
// Counted per thread, not per reader: nested reads on one thread add up, and reads on other
// threads do not disturb the count.
thread_local int tDepth = 0;

// Counts one level for as long as it lives. ReadObject and ReadTutorial each hold one, so a held
// tutorial costs two levels: the component that holds it and the tutorial itself. The 32nd level
// still passes and the 33rd throws.
struct DepthGuard {
  explicit DepthGuard(const std::string& path) {
    if (++tDepth > kMaxDepth) {
      // Undone by hand, because a destructor does not run for an object whose constructor throws.
      // Without this the thread's count would stay one too high after each such error.
      --tDepth;
      throw Engyn::SerializationError("tutorial configuration nested too deep at " + path);
    }
  }
  ~DepthGuard() { --tDepth; }
};

// For places where an object is required: null is an error here, unlike in ReadObject, where it
// means no object.
AttrPtr<AttrDic> DicOf(const AttrPtr<Attr>& node, const std::string& path) {
  if (!node || !node->IsDic()) throw Engyn::SerializationError("expected an object at " + path);
  return node->AsDic();
}

// A missing list or null reads as empty.
template <class F>
void EachIn(const AttrPtr<Attr>& node, const std::string& at, F&& f) {
  // A plain value is taken like null and gives no entries; an object goes on to the throw below.
  if (!node || node->IsValue()) return;
  if (!node->IsList()) throw Engyn::SerializationError("expected a list at " + at);
  const AttrPtr<AttrList> list = node->AsList();
  int i = 0;
  // The position becomes part of the path, so the second step of a tutorial at "t" is reported as
  // "t/_steps/1".
  for (const auto& entry : *list) f(entry, at + "/" + std::to_string(i++));
}

// Looks the list up in its parent and extends the path by the key. A missing key means that f is
// not called.
template <class F>
void EachOf(const AttrDic& dic, std::string_view key, const std::string& path, F&& f) {
  AttrPtr<Attr> node;
  if (dic.TryGet(key, node)) EachIn(node, Reader::Child(path, key), std::forward<F>(f));
}

// Lays the configured parts over the moment passed in, which is a copy of the defaults. The parts
// are flat fields of the parent object, not a nested one: the prefix "_onReset" gives
// "_onResetStep", "_onResetType" and "_onResetAdditionalData".
StringAdditionalDataSource::Moment ReadMoment(const AttrDic& dic, const std::string& prefix,
                                              StringAdditionalDataSource::Moment moment,
                                              const std::string& path) {
  Reader::Read(dic, prefix + "Step", moment.Step);
  Reader::Read(dic, prefix + "Type", moment.Type);
  AttrPtr<Attr> data;
  if (dic.TryGet(prefix + "AdditionalData", data) && data && !data->IsValue()) {
    const AttrPtr<AttrDic> entries = DicOf(data, Reader::Child(path, prefix + "AdditionalData"));
    // Entries are merged by key, so defaults under other keys stay. A null value is stored as
    // empty text rather than left out.
    for (const auto& [key, value] : *entries)
      moment.AdditionalData[std::string(key)] = value ? value->AsValue()->ToString() : std::string();
  }
  return moment;
}

}  // namespace

std::string Reader::Child(const std::string& path, std::string_view key) {
  return path + "/" + std::string(key);
}

// Rejects misspelt fields, which the Read helpers would otherwise pass over silently as missing.
// For example, "_tme" in a wait component at "t/_trigger" gives "unknown tutorial field '_tme' at
// t/_trigger". Makers call it first, so a bad name fails before nested objects are built.
void Reader::Only(const AttrDic& dic, std::initializer_list<std::string_view> fields,
                  const std::string& path) {
  for (const auto& [key, value] : dic) {
    if (key == kTypeKey) continue;
    bool known = false;
    for (auto field : fields) known = known || field == key;
    if (!known)
      throw Engyn::SerializationError("unknown tutorial field '" + std::string(key) + "' at " + path);
  }
}

// Leaves out untouched when the key is missing or holds an object or list, which is how the
// target's initial value serves as the default. The overloads for bool and float do the same.
void Reader::Read(const AttrDic& dic, std::string_view key, std::string& out) {
  AttrPtr<Attr> node;
  if (dic.TryGet(key, node) && node && node->IsValue()) out = node->AsValue()->ToString();
}

void Reader::Read(const AttrDic& dic, std::string_view key, bool& out) {
  AttrPtr<Attr> node;
  if (dic.TryGet(key, node) && node && node->IsValue()) out = node->AsValue()->ToBool();
}

void Reader::Read(const AttrDic& dic, std::string_view key, float& out) {
  AttrPtr<Attr> node;
  // Converted by way of double and then narrowed, so digits beyond float precision are lost.
  if (dic.TryGet(key, node) && node && node->IsValue()) out = static_cast<float>(node->AsValue()->ToDouble());
}

// A name such as "Lanternfold.Tutorial.WaitTutorialComponent" can also be found as
// "WaitTutorialComponent"; a name without a dot is stored once.
void Reader::Add(const std::string& fullName, Maker maker) {
  const auto dot = fullName.rfind('.');
  // The short name takes a copy, so this must come before the line that moves the maker away.
  if (dot != std::string::npos) _makers[fullName.substr(dot + 1)] = maker;
  _makers[fullName] = std::move(maker);
}

// Builds whatever type the tag names. Null or an empty string gives a null result, which callers
// must expect; any other non-object is an error.
std::shared_ptr<Engyn::Object> Reader::ReadObject(const AttrPtr<Attr>& node, const std::string& path) {
  if (!node || (node->IsValue() && node->AsValue()->ToString().empty())) return nullptr;
  // Taken after the null check, so empty entries do not count as a level. It lives until the maker
  // returns and so covers all objects nested in this one.
  DepthGuard depth(path);
  const AttrPtr<AttrDic> dic = DicOf(node, path);
  std::string tag;
  Read(*dic, kTypeKey, tag);
  // A missing tag leaves the text empty, so it normally ends as an unknown type at this path.
  auto it = _makers.find(tag);
  if (it == _makers.end()) throw Engyn::SerializationError("unknown tutorial type '" + tag + "' at " + path);
  // The maker receives this reader, so nested objects see the same registered types.
  return it->second(*dic, *this, path);
}

// Narrows a built object to the interface its place needs. Null passes through as a permitted
// absence, but a registered type of the wrong kind, such as an observer tag under "_action",
// throws with the path.
template <class T>
static std::shared_ptr<T> As(std::shared_ptr<Engyn::Object> object, const std::string& path,
                             const char* kind) {
  if (!object) return nullptr;
  auto typed = std::dynamic_pointer_cast<T>(object);
  if (!typed) throw Engyn::SerializationError(std::string("expected a tutorial ") + kind + " at " + path);
  return typed;
}

std::shared_ptr<ITutorialComponent> Reader::ReadComponent(const AttrPtr<Attr>& node,
                                                          const std::string& path) {
  return As<ITutorialComponent>(ReadObject(node, path), path, "component");
}

std::shared_ptr<ITutorialObserver> Reader::ReadObserver(const AttrPtr<Attr>& node, const std::string& path) {
  return As<ITutorialObserver>(ReadObject(node, path), path, "observer");
}

std::shared_ptr<IAdditionalTrackingDataSource> Reader::ReadDataSource(const AttrPtr<Attr>& node,
                                                                      const std::string& path) {
  return As<IAdditionalTrackingDataSource>(ReadObject(node, path), path, "tracking data source");
}

// Each entry is a wrapper object with a single "_observer" field, not the observer itself. An
// entry whose observer reads as null is kept, and Tutorial skips it when adding observers.
ObserverConfigs Reader::ReadObserverConfigs(const AttrPtr<Attr>& node, const std::string& path) {
  ObserverConfigs out;
  EachIn(node, path, [&](const AttrPtr<Attr>& entry, const std::string& at) {
    const AttrPtr<AttrDic> dic = DicOf(entry, at);
    Only(*dic, {"_observer"}, at);
    auto config = std::make_shared<TutorialObserverConfig>();
    config->_observer = ReadObserver(dic->Get("_observer"), Child(at, "_observer"));
    out.push_back(config);
  });
  return out;
}

// Starts from a default TutorialConfig and overwrites only what is given. An exception drops the
// half-built configuration, so callers never receive a partial one.
std::shared_ptr<TutorialConfig> Reader::ReadTutorial(const AttrPtr<Attr>& node, const std::string& path) {
  DepthGuard depth(path);
  const AttrPtr<AttrDic> dic = DicOf(node, path);
  Only(*dic, {"_name", "_enabled", "_repeatable", "_disableStateSyncing", "_trigger", "_steps", "_observers"},
       path);
  auto config = std::make_shared<TutorialConfig>();
  Read(*dic, "_name", config->_name);
  Read(*dic, "_enabled", config->_enabled);
  Read(*dic, "_repeatable", config->_repeatable);
  Read(*dic, "_disableStateSyncing", config->_disableStateSyncing);
  // Presence is tested separately because null has a meaning here: a missing key keeps the default
  // trigger, while an explicit null removes it.
  if (dic->ContainsKey("_trigger"))
    config->_trigger = ReadComponent(dic->Get("_trigger"), Child(path, "_trigger"));
  EachOf(*dic, "_steps", path, [&](const AttrPtr<Attr>& entry, const std::string& at) {
    const AttrPtr<AttrDic> stepDic = DicOf(entry, at);
    Only(*stepDic, {"_name", "_checkpoint", "_enabled", "_action"}, at);
    auto step = std::make_shared<TutorialStepConfig>();
    Read(*stepDic, "_name", step->_name);
    Read(*stepDic, "_checkpoint", step->_checkpoint);
    Read(*stepDic, "_enabled", step->_enabled);
    // As with the trigger, a missing key keeps the default action and a null clears it.
    if (stepDic->ContainsKey("_action"))
      step->_action = ReadComponent(stepDic->Get("_action"), Child(at, "_action"));
    // Appended in the order of the data, which becomes the running order.
    config->_steps.push_back(step);
  });
  config->_observers = ReadObserverConfigs(dic->Get("_observers"), Child(path, "_observers"));
  return config;
}

// A null list gives no tutorials, but a null entry within the list throws, since ReadTutorial
// requires an object.
std::vector<std::shared_ptr<TutorialConfig>> Reader::ReadTutorials(const AttrPtr<Attr>& node,
                                                                   const std::string& path) {
  std::vector<std::shared_ptr<TutorialConfig>> out;
  EachIn(node, path,
         [&](const AttrPtr<Attr>& entry, const std::string& at) { out.push_back(ReadTutorial(entry, at)); });
  return out;
}

// The makers capture nothing and get the reader as an argument, so they also see types added after
// construction.
Reader::TutorialConfigReader() {
  Add("Lanternfold.Tutorial.NoConditionTutorialComponent",
      [](const AttrDic& d, Reader&, const std::string& path) {
        Only(d, {}, path);
        return std::make_shared<NoConditionTutorialComponent>();
      });
  Add("Lanternfold.Tutorial.WaitTutorialComponent", [](const AttrDic& d, Reader&, const std::string& path) {
    Only(d, {"_time"}, path);
    auto c = std::make_shared<WaitTutorialComponent>();
    Read(d, "_time", c->_time);
    return c;
  });
  Add("Lanternfold.Tutorial.SequenceTutorialComponent",
      [](const AttrDic& d, Reader& r, const std::string& path) {
        Only(d, {"_components"}, path);
        auto c = std::make_shared<SequenceTutorialComponent>();
        // Entries go through ReadComponent, so a sequence may hold further sequences, each adding
        // one level of depth. Order is kept, and null entries are stored too.
        EachOf(d, "_components", path, [&](const AttrPtr<Attr>& entry, const std::string& at) {
          c->_components.push_back(r.ReadComponent(entry, at));
        });
        return c;
      });
  Add("Lanternfold.Tutorial.SceneChangedTutorialComponent",
      [](const AttrDic& d, Reader&, const std::string& path) {
        Only(d, {"_newScene", "_oldScene"}, path);
        auto c = std::make_shared<SceneChangedTutorialComponent>();
        // The two scene names are independent; one left out keeps the default of its scene field.
        Read(d, "_newScene", c->_newScene.SceneName);
        Read(d, "_oldScene", c->_oldScene.SceneName);
        return c;
      });
  Add("Lanternfold.Tutorial.ScriptEventTutorialComponent",
      [](const AttrDic& d, Reader&, const std::string& path) {
        Only(d, {"_triggerId"}, path);
        auto c = std::make_shared<ScriptEventTutorialComponent>();
        Read(d, "_triggerId", c->_triggerId);
        return c;
      });
  Add("Lanternfold.Tutorial.RunTutorialTutorialComponent",
      [](const AttrDic& d, Reader& r, const std::string& path) {
        Only(d, {"_tutorial", "_waitForCompletion"}, path);
        auto c = std::make_shared<RunTutorialTutorialComponent>();
        Read(d, "_waitForCompletion", c->_waitForCompletion);
        AttrPtr<Attr> held;
        // The held tutorial is built while reading, from a configuration that exists only for this
        // statement. Null or a plain value skips this and leaves _tutorial as it was constructed.
        if (d.TryGet("_tutorial", held) && held && !held->IsValue())
          c->_tutorial = std::make_shared<Tutorial>(*r.ReadTutorial(held, Child(path, "_tutorial")));
        return c;
      });
  Add("Lanternfold.Tutorial.AlertTutorialComponent", [](const AttrDic& d, Reader&, const std::string& path) {
    Only(d, {"_alertTitle", "_alertMessage"}, path);
    auto c = std::make_shared<AlertTutorialComponent>();
    Read(d, "_alertTitle", c->_alertTitle);
    Read(d, "_alertMessage", c->_alertMessage);
    return c;
  });
  Add("Lanternfold.Tutorial.TrackingDataTutorialComponent",
      [](const AttrDic& d, Reader& r, const std::string& path) {
        Only(d, {"_clearAdditionalTrackingData", "_additionalTrackingDataSource"}, path);
        auto c = std::make_shared<TrackingDataTutorialComponent>();
        Read(d, "_clearAdditionalTrackingData", c->_clearAdditionalTrackingData);
        c->_additionalTrackingDataSource = r.ReadDataSource(d.Get("_additionalTrackingDataSource"),
                                                            Child(path, "_additionalTrackingDataSource"));
        return c;
      });
  Add("Lanternfold.Tutorial.EventTrackerTutorialObserver",
      [](const AttrDic& d, Reader& r, const std::string& path) {
        Only(d, {"_additionalDataSource"}, path);
        auto o = std::make_shared<EventTrackerTutorialObserver>();
        // A missing key leaves the observer's own source alone, while an explicit null is passed
        // on to the setter.
        if (d.ContainsKey("_additionalDataSource"))
          o->SetAdditionalDataSource(
              r.ReadDataSource(d.Get("_additionalDataSource"), Child(path, "_additionalDataSource")));
        return o;
      });
  Add("Lanternfold.Tutorial.LoggingTutorialObserver", [](const AttrDic& d, Reader&, const std::string& path) {
    Only(d, {"_name"}, path);
    auto o = LoggingTutorialObserver::Create();
    Read(d, "_name", o->_name);
    return o;
  });
  Add("Lanternfold.Tutorial.StringAdditionalDataSource",
      [](const AttrDic& d, Reader&, const std::string& path) {
        static const char* const kMoments[] = {"_onTriggered",   "_onCompleted",     "_onReset",
                                               "_onStepStarted", "_onStepCompleted", "_onCheckpointReached"};
        // Checked by hand because the allowed names are composed: six moments times three parts
        // give 18 fields, besides the flag and the tag.
        for (const auto& [key, value] : d) {
          bool known = key == kTypeKey || key == "_forceSystemEvent";
          for (const char* moment : kMoments)
            for (const char* part : {"Step", "Type", "AdditionalData"})
              known = known || key == std::string(moment) + part;
          if (!known)
            throw Engyn::SerializationError("unknown tutorial field '" + std::string(key) + "' at " + path);
        }
        auto s = std::make_shared<StringAdditionalDataSource>();
        Read(d, "_forceSystemEvent", s->_forceSystemEvent);
        // The present record is passed in as the default, so parts that are not configured come
        // back unchanged.
        s->_onTriggered = ReadMoment(d, "_onTriggered", s->_onTriggered, path);
        s->_onCompleted = ReadMoment(d, "_onCompleted", s->_onCompleted, path);
        s->_onReset = ReadMoment(d, "_onReset", s->_onReset, path);
        s->_onStepStarted = ReadMoment(d, "_onStepStarted", s->_onStepStarted, path);
        s->_onStepCompleted = ReadMoment(d, "_onStepCompleted", s->_onStepCompleted, path);
        s->_onCheckpointReached = ReadMoment(d, "_onCheckpointReached", s->_onCheckpointReached, path);
        return s;
      });
  // Registered like the components, so a whole manager configuration can be read through
  // ReadObject. That uses one level of depth before its first tutorial is read.
  Add("Lanternfold.Tutorial.TutorialManagerConfig", [](const AttrDic& d, Reader& r, const std::string& path) {
    Only(d, {"_tutorials", "_saveCompletedTutorials", "_saveTutorialCheckpoints", "_observers"}, path);
    auto c = std::make_shared<TutorialManagerConfig>();
    c->_tutorials = r.ReadTutorials(d.Get("_tutorials"), Child(path, "_tutorials"));
    Read(d, "_saveCompletedTutorials", c->_saveCompletedTutorials);
    Read(d, "_saveTutorialCheckpoints", c->_saveTutorialCheckpoints);
    c->_observers = r.ReadObserverConfigs(d.Get("_observers"), Child(path, "_observers"));
    return c;
  });
}

}  // namespace Lanternfold::Tutorial
