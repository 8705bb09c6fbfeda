/*
 * Teaches a configuration reader to build the game's tutorial observers, components and overlay
 * spawner from configuration objects. Each type is registered under a name with a factory, which
 * checks the object's keys, makes a new instance and copies the configured fields into it. Fields
 * that are absent keep the defaults of the instance or of its data struct. Nested records go
 * through Record, which extends the path as it descends, so that an error can say where in the
 * configuration it arose. Nothing is built during registration; the factories run later, when the
 * reader meets their names.
 */
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/tutorial/TutorialConfigReader.hpp"
#include "game/tutorials/ui/GUITutorialController.hpp"
#include "game/tutorials/ui/GameTutorialComponents.hpp"
#include "game/tutorials/ui/GameTutorialObservers.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;
using Reader = Lanternfold::Tutorial::TutorialConfigReader;

namespace {

// The overloads of Read let the field's own type choose the conversion. A non-const reference
// allows no implicit conversion, so an int field cannot end up in the float version. Those that
// may meet a list also take the path, for their error message.
void Read(const AttrDic& d, std::string_view key, std::string& out) {
  Reader::Read(d, key, out);
}
void Read(const AttrDic& d, std::string_view key, bool& out) {
  Reader::Read(d, key, out);
}
void Read(const AttrDic& d, std::string_view key, float& out) {
  Reader::Read(d, key, out);
}
void Read(const AttrDic& d, std::string_view key, int& out) {
  AttrPtr<Attr> node;
  // Writes only when the key holds a plain value; a missing key, a list or an object leaves the
  // default in place.
  if (d.TryGet(key, node) && node && node->IsValue()) out = node->AsValue()->ToInt();
}

// [x, y(, z)]; a missing entry keeps its default.
template <size_t N>
void ReadFloats(const AttrDic& d, std::string_view key, float* out, const std::string& path) {
  AttrPtr<Attr> node;
  // A plain value where a list belongs counts as absent and keeps the defaults, while an object
  // gets past this test and throws below.
  if (!d.TryGet(key, node) || !node || node->IsValue()) return;
  if (!node->IsList()) throw Engyn::SerializationError("expected a list at " + Reader::Child(path, key));
  const AttrPtr<AttrList> list = node->AsList();
  size_t i = 0;
  for (const auto& entry : *list) {
    // Entries past N are ignored, and one that is no plain value still uses up its position. With
    // N = 3 over (1, 2, 3), the list [7, [], 9, 4] gives (7, 2, 9).
    if (i >= N) break;
    if (entry && entry->IsValue()) out[i] = static_cast<float>(entry->AsValue()->ToDouble());
    ++i;
  }
}
void Read(const AttrDic& d, std::string_view key, Engyn::Vector2& out, const std::string& path) {
  ReadFloats<2>(d, key, &out.x, path);
}
void Read(const AttrDic& d, std::string_view key, Engyn::Vector3& out, const std::string& path) {
  // Starts from the current values so that a short list changes only what it covers: [7] over (1,
  // 2, 3) gives (7, 2, 3).
  float v[3] = {out.x, out.y, out.z};
  ReadFloats<3>(d, key, v, path);
  out = {v[0], v[1], v[2]};
}
void Read(const AttrDic& d, std::string_view key, std::vector<std::string>& out, const std::string& path) {
  AttrPtr<Attr> node;
  if (!d.TryGet(key, node) || !node || node->IsValue()) return;
  if (!node->IsList()) throw Engyn::SerializationError("expected a list at " + Reader::Child(path, key));
  const AttrPtr<AttrList> list = node->AsList();
  // Clears only once a list is certain, so an absent key keeps the default strings while an empty
  // list removes them. Unlike the float lists, nothing of the old content survives a list that is
  // present.
  out.clear();
  // An entry that is no plain value becomes an empty string rather than being dropped, which keeps
  // later entries at their index: ["a", [], "b"] gives three strings.
  for (const auto& entry : *list)
    out.push_back(entry && entry->IsValue() ? entry->AsValue()->ToString() : "");
}

// A record nested under `key`; none keeps the defaults.
template <class F>
void Record(const AttrDic& d, std::string_view key, const std::string& path, F&& read) {
  AttrPtr<Attr> node;
  // The callback is not called for an absent record or a plain value; a list gets past this test
  // and throws below.
  if (!d.TryGet(key, node) || !node || node->IsValue()) return;
  const std::string at = Reader::Child(path, key);
  if (!node->IsDic()) throw Engyn::SerializationError("expected an object at " + at);
  const AttrPtr<AttrDic> dic = node->AsDic();
  // Runs before Record returns, so callers may capture their component and the outer path by
  // reference.
  read(*dic, at);
}

GUITutorialText::Data TextData(const AttrDic& d, const std::string& at) {
  // The keys listed here are the ones read below. Keep both in step when adding a field.
  Reader::Only(d,
               {"HideOnClick", "Key", "Parameters", "Position", "Size", "ParametersKey", "AnchorObject",
                "Offset", "FreezeX", "IsSideButtons", "ButtonKey"},
               at);
  // Starts from the struct's own defaults; each Read below replaces one only if the configuration
  // supplies it.
  GUITutorialText::Data data;
  Read(d, "HideOnClick", data.HideOnClick);
  Read(d, "Key", data.Key);
  Read(d, "Parameters", data.Parameters, at);
  Read(d, "Position", data.Position, at);
  Read(d, "Size", data.Size, at);
  Read(d, "ParametersKey", data.ParametersKey, at);
  Read(d, "AnchorObject", data.AnchorObject);
  Read(d, "Offset", data.Offset, at);
  Read(d, "FreezeX", data.FreezeX);
  Read(d, "IsSideButtons", data.IsSideButtons);
  Read(d, "ButtonKey", data.ButtonKey);
  return data;
}

GUITutorialTextWithButton::Data TextWithButtonData(const AttrDic& d, const std::string& at) {
  // A smaller set of keys than the plain text record: the anchor, offset and side button fields
  // are not among them.
  Reader::Only(d, {"HideOnClick", "Key", "Parameters", "Position", "Size", "ButtonKey"}, at);
  GUITutorialTextWithButton::Data data;
  Read(d, "HideOnClick", data.HideOnClick);
  Read(d, "Key", data.Key);
  Read(d, "Parameters", data.Parameters, at);
  Read(d, "Position", data.Position, at);
  Read(d, "Size", data.Size, at);
  Read(d, "ButtonKey", data.ButtonKey);
  return data;
}

GUITutorialArrow::Data ArrowData(const AttrDic& d, const std::string& at) {
  Reader::Only(d,
               {"FollowObject", "HideOnClick", "ObjectName", "Position", "Rotation", "Scale", "IsSideButtons",
                "ButtonKey"},
               at);
  GUITutorialArrow::Data data;
  Read(d, "FollowObject", data.FollowObject);
  Read(d, "HideOnClick", data.HideOnClick);
  Read(d, "ObjectName", data.ObjectName);
  Read(d, "Position", data.Position, at);
  // Rotation and Scale are single values, read without a path, unlike a Position list.
  Read(d, "Rotation", data.Rotation);
  Read(d, "Scale", data.Scale);
  Read(d, "IsSideButtons", data.IsSideButtons);
  Read(d, "ButtonKey", data.ButtonKey);
  return data;
}

template <class T>
void AddPlain(Reader& reader, const std::string& name) {
  // For types with nothing to configure: the list of allowed fields is empty, and each call makes
  // a separate instance.
  reader.Add(name, [](const AttrDic& d, Reader&, const std::string& path) {
    Reader::Only(d, {}, path);
    return std::make_shared<T>();
  });
}

// A component whose configured fields `read` takes from its object.
template <class T, class F>
void AddWith(Reader& reader, const std::string& name, std::initializer_list<std::string_view> fields,
             F read) {
  // Copies the names into owned strings because the factory outlives this call, while the array
  // behind the initializer list does not.
  std::vector<std::string> known(fields.begin(), fields.end());
  reader.Add(name, [known, read](const AttrDic& d, Reader&, const std::string& path) {
    for (const auto& [key, value] : d) {
      // This key is accepted in each object without being listed among the fields.
      if (key == "$type") continue;
      bool found = false;
      for (const auto& field : known) found = found || field == key;
      // A misspelt field stops the load instead of silently keeping a default: with only "_screen"
      // known, "screen" throws and the message gives the key and the path.
      if (!found)
        throw Engyn::SerializationError("unknown tutorial field '" + std::string(key) + "' at " + path);
    }
    // Made only after the keys have passed, so a rejected object creates no component.
    auto c = std::make_shared<T>();
    read(d, *c, path);
    return c;
  });
}

}  // namespace

// The names given here are what configuration data must use. They are separate strings, so
// renaming a class does not change them, and changing one breaks data that uses it.
void AddTutorialUiTypes(Reader& reader) {
  AddPlain<GUITutorialSpawner>(reader, "GUITutorialSpawner");
  AddPlain<AnimalCollectionTutorialObserver>(reader, "AnimalCollectionTutorialObserver");
  AddPlain<AnimalCompleteTutorialObserver>(reader, "AnimalCompleteTutorialObserver");
  // Written out rather than added through a helper, because it needs the reader itself to build
  // the nested data source.
  reader.Add("FHEventTrackerTutorialObserver", [](const AttrDic& d, Reader& r, const std::string& path) {
    Reader::Only(d, {"_additionalDataSource"}, path);
    auto o = std::make_shared<FHEventTrackerTutorialObserver>();
    // The constructor has already installed a default source. It is replaced only when the key is
    // present and the reader returns a source; a null result leaves the default.
    if (d.ContainsKey("_additionalDataSource"))
      if (auto source =
              r.ReadDataSource(d.Get("_additionalDataSource"), Reader::Child(path, "_additionalDataSource")))
        o->SetAdditionalDataSource(std::move(source));
    return o;
  });

  AddWith<PlayerAtScreenTutorialComponent>(
      reader, "PlayerAtScreenTutorialComponent", {"_screen"},
      [](const AttrDic& d, auto& c, const std::string&) { Read(d, "_screen", c._screen); });
  AddWith<ArrowTutorialComponent>(
      reader, "ArrowTutorialComponent", {"_tutorialArrowData"},
      [](const AttrDic& d, auto& c, const std::string& path) {
        // The field check in AddWith covers only the outer object; ArrowData checks the keys of
        // the nested record. The record is replaced as a whole, with the struct's defaults for
        // whatever the configuration omits.
        Record(d, "_tutorialArrowData", path,
               [&](const AttrDic& r, const std::string& at) { c._tutorialArrowData = ArrowData(r, at); });
      });
  AddWith<TextTutorialComponent>(
      reader, "TextTutorialComponent", {"_tutorialTextData"},
      [](const AttrDic& d, auto& c, const std::string& path) {
        Record(d, "_tutorialTextData", path,
               [&](const AttrDic& r, const std::string& at) { c._tutorialTextData = TextData(r, at); });
      });
  // Several components use the key "_tutorialButtonData", but the record under it differs by
  // component. Here it is a text box with a button, so it takes text fields.
  AddWith<TexWithButtonTutorialComponent>(reader, "TexWithButtonTutorialComponent", {"_tutorialButtonData"},
                                          [](const AttrDic& d, auto& c, const std::string& path) {
                                            Record(d, "_tutorialButtonData", path,
                                                   [&](const AttrDic& r, const std::string& at) {
                                                     c._tutorialButtonData = TextWithButtonData(r, at);
                                                   });
                                          });
  AddWith<ButtonTutorialComponent>(
      reader, "ButtonTutorialComponent", {"_tutorialButtonData"},
      [](const AttrDic& d, auto& c, const std::string& path) {
        // The record is filled in place, so omitted keys keep what the new component already
        // holds.
        Record(d, "_tutorialButtonData", path, [&](const AttrDic& r, const std::string& at) {
          Reader::Only(r, {"FullClick", "ObjectName", "WorldPositionStays"}, at);
          Read(r, "FullClick", c._tutorialButtonData.FullClick);
          Read(r, "ObjectName", c._tutorialButtonData.ObjectName);
          Read(r, "WorldPositionStays", c._tutorialButtonData.WorldPositionStays);
        });
      });
  AddWith<ButtonWithCanvasTutorialComponent>(
      reader, "ButtonWithCanvasTutorialComponent", {"_tutorialButtonData"},
      [](const AttrDic& d, auto& c, const std::string& path) {
        Record(d, "_tutorialButtonData", path, [&](const AttrDic& r, const std::string& at) {
          Reader::Only(r, {"ObjectName", "OrderInLayer"}, at);
          Read(r, "ObjectName", c._tutorialButtonData.ObjectName);
          Read(r, "OrderInLayer", c._tutorialButtonData.OrderInLayer);
        });
      });
  AddWith<HighlightObjectTutorialComponent>(
      reader, "HighlightObjectTutorialComponent", {"_tutorialButtonData"},
      [](const AttrDic& d, auto& c, const std::string& path) {
        Record(d, "_tutorialButtonData", path, [&](const AttrDic& r, const std::string& at) {
          // Takes the same two keys as the canvas button, plus AddRaycast.
          Reader::Only(r, {"ObjectName", "OrderInLayer", "AddRaycast"}, at);
          Read(r, "ObjectName", c._tutorialButtonData.ObjectName);
          Read(r, "OrderInLayer", c._tutorialButtonData.OrderInLayer);
          Read(r, "AddRaycast", c._tutorialButtonData.AddRaycast);
        });
      });
  // The flags sit directly on the component's object, with no nested record, so AddWith's own
  // check covers them all and the path is not needed.
  AddWith<HideElementsTutorialComponent>(
      reader, "HideElementsTutorialComponent",
      {"_autoComplete", "_hideArrow", "_hideFullClickBackground", "_hideText", "_hideTextWithButton"},
      [](const AttrDic& d, auto& c, const std::string&) {
        Read(d, "_autoComplete", c._autoComplete);
        Read(d, "_hideArrow", c._hideArrow);
        Read(d, "_hideFullClickBackground", c._hideFullClickBackground);
        Read(d, "_hideText", c._hideText);
        Read(d, "_hideTextWithButton", c._hideTextWithButton);
      });
  AddWith<BlackBackgroundActiveTutorialComponent>(reader, "BlackBackgroundActiveTutorialComponent",
                                                  {"_autoComplete", "_show"},
                                                  [](const AttrDic& d, auto& c, const std::string&) {
                                                    Read(d, "_autoComplete", c._autoComplete);
                                                    Read(d, "_show", c._show);
                                                  });
  AddWith<BlockerActiveTutorialComponent>(reader, "BlockerActiveTutorialComponent",
                                          {"_active", "_autoComplete"},
                                          [](const AttrDic& d, auto& c, const std::string&) {
                                            // The switch is called "_active" here, whereas the
                                            // black background and the close popup block use
                                            // "_show".
                                            Read(d, "_active", c._active);
                                            Read(d, "_autoComplete", c._autoComplete);
                                          });
  AddWith<BlockClosePopupTutorialComponent>(reader, "BlockClosePopupTutorialComponent",
                                            {"_autoComplete", "_show"},
                                            [](const AttrDic& d, auto& c, const std::string&) {
                                              Read(d, "_autoComplete", c._autoComplete);
                                              Read(d, "_show", c._show);
                                            });
  AddWith<InstantiateViewTutorialComponent>(
      reader, "InstantiateViewTutorialComponent", {"_view"},
      [](const AttrDic& d, auto& c, const std::string&) { Read(d, "_view", c._view); });
  AddWith<OpenSideButtonTutorialComponent>(
      reader, "OpenSideButtonTutorialComponent", {"_buttonKey"},
      [](const AttrDic& d, auto& c, const std::string&) { Read(d, "_buttonKey", c._buttonKey); });
  AddWith<CorrectNameTutorialComponent>(reader, "CorrectNameTutorialComponent", {"_editProfileTemporaryName"},
                                        [](const AttrDic& d, auto& c, const std::string&) {
                                          Read(d, "_editProfileTemporaryName", c._editProfileTemporaryName);
                                        });
  AddWith<IsTutorialActiveTutorialComponent>(
      reader, "IsTutorialActiveTutorialComponent", {"_globalKey"},
      [](const AttrDic& d, auto& c, const std::string&) { Read(d, "_globalKey", c._globalKey); });
  // Only the key is configurable. The component's "_nodeIndex" is not listed, so an object that
  // carries it is rejected as having an unknown field.
  AddWith<NodeReachedTutorialComponent>(
      reader, "NodeReachedTutorialComponent", {"_globalKey"},
      [](const AttrDic& d, auto& c, const std::string&) { Read(d, "_globalKey", c._globalKey); });
  // The key has no leading underscore, unlike the other component fields. It is read as an int,
  // and the component's default of 1 stays when it is absent.
  AddWith<IsPlayerReachLevelTutorialComponent>(
      reader, "IsPlayerReachLevelTutorialComponent", {"level"},
      [](const AttrDic& d, auto& c, const std::string&) { Read(d, "level", c.level); });
  AddWith<PlayerAtMaxLevelTutorialComponent>(
      reader, "PlayerAtMaxLevelTutorialComponent", {"_inverse"},
      [](const AttrDic& d, auto& c, const std::string&) { Read(d, "_inverse", c._inverse); });
  // These triggers take no settings; what they wait for is fixed in their classes.
  AddPlain<IsAnimalCollectionTutorialComponent>(reader, "IsAnimalCollectionTutorialComponent");
  AddPlain<IsPuzzlePieceFullTutorialComponent>(reader, "IsPuzzlePieceFullTutorialComponent");
  AddPlain<IsPuzzlePieceFullNextButtonTutorialComponent>(reader,
                                                         "IsPuzzlePieceFullNextButtonTutorialComponent");
  AddPlain<IsPiggyBankLevelEndTutorialActiveTrigger>(reader, "IsPiggyBankLevelEndTutorialActiveTrigger");
  AddPlain<IsPiggyBankLevelEndNextTutorialActiveTrigger>(reader,
                                                         "IsPiggyBankLevelEndNextTutorialActiveTrigger");
}
