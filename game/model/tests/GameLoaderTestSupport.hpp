/*
 * Builds game documents and records what the loader does with them. GameDocument puts a version
 * and a user name into a document; the recording parsers note that version or name, so a test can
 * tell which source the loader chose. The custom parsers and the scheduler write their calls to
 * lists, which lets tests compare the order as well. Nothing here runs by itself: scheduled
 * elements run when a test calls Tick.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/IAttrObjParser.hpp"
#include "framework/attributes/IAttrObjSerializer.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "game/model/CustomDataParser.hpp"
#include "game/model/GameModel.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace ModelTest {

using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;

// Gives a plain Attr rather than a dictionary, so that tests can also pass a list such as [1, 2].
inline AttrPtr<Attr> Json(const std::string& text) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(text);
}

// The tables a configuration cannot start the game without: a campaign language and a map row.
inline const std::string kRequiredTables =
    "\"languages\": {\"languages\": [{\"id\": \"en\", \"enabled_campaign\": true}]}, "
    "\"map_v3\": {\"map\": [{\"path\": \"path_1\", \"total_levels\": 20}]}";

// A game-data document of the given configuration version (row-list form) and user name.
inline std::string GameDocument(int64_t version, const std::string& user, const std::string& extraUser = "") {
  // The first row has an empty key and the value 99, so code that takes the first row without
  // comparing keys reports 99. extraUser is raw JSON: "\"forced\": true" is joined with a comma
  // after the name. Neither string is escaped.
  return "{\"config\": {" + kRequiredTables +
         ", \"globals\": {\"globals\": [{\"key\": \"\", \"value\": 99}, {\"key\": "
         "\"config_version\", "
         "\"value\": " +
         std::to_string(version) + "}]}}, \"user\": {\"name\": \"" + user + "\"" +
         (extraUser.empty() ? "" : ", " + extraUser) + "}}";
}

// Records the configuration version of every document it is given; throws for none (as the
// configuration parser does) and for the versions it is told to refuse.
class RecordingGameParser : public Engyn::Object,
                            public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<GameModel>> {
 public:
  // The same model is returned for every accepted document, so tests can compare the result of a
  // load with it.
  explicit RecordingGameParser(std::shared_ptr<GameModel> model) : _model(std::move(model)) {}
  std::shared_ptr<GameModel> Parse(const AttrPtr<Attr>& data) override {
    if (!data) {
      Parsed.push_back("null");
      throw Engyn::ArgumentNullError("The configuration document is null");
    }
    const int64_t version = VersionOf(data);
    // Noted before the refusal, so a refused document still appears in Parsed.
    Parsed.push_back(std::to_string(version));
    if (version == RefusedVersion) throw Engyn::FormatError("bad configuration");
    return _model;
  }
  // Reads the row-list form alone, and the first matching row counts. Without such a row the
  // result is -1.
  static int64_t VersionOf(const AttrPtr<Attr>& data) {
    const AttrPtr<Lanternfold::Attributes::AttrList> rows =
        data->AsDic()->Get("config")->AsDic()->Get("globals")->AsDic()->Get("globals")->AsList();
    for (const auto& row : *rows)
      if (row->AsDic()->GetValue("key")->ToString() == "config_version")
        return row->AsDic()->GetValue("value")->ToLong();
    return -1;
  }
  std::vector<std::string> Parsed;
  // The default differs from the -1 of a document without a version, so nothing is refused unless
  // a test asks for it.
  int64_t RefusedVersion = -100;

 private:
  std::shared_ptr<GameModel> _model;
};

// Records the "name" of every player document; serialises a document of its own.
class RecordingPlayerParser
    : public Engyn::Object,
      public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<PlayerModel>>,
      public Lanternfold::Attributes::IAttrObjSerializer<std::shared_ptr<PlayerModel>> {
 public:
  // Expects a document with a "name". It returns null; tests that need a player use the one in the
  // GameModel.
  std::shared_ptr<PlayerModel> Parse(const AttrPtr<Attr>& data) override {
    Parsed.push_back(data->AsDic()->GetValue("name")->ToString());
    return nullptr;
  }
  // Ignores the player it is given: the text of a save depends on SavedName, and a changed player
  // shows in the number of writes instead.
  AttrPtr<Attr> Serialize(const std::shared_ptr<PlayerModel>&) override {
    ++Serialized;
    auto dic = Lanternfold::Attributes::MakeAttr<AttrDic>();
    dic->SetValue("name", SavedName);
    return dic;
  }
  std::vector<std::string> Parsed;
  int Serialized = 0;
  std::string SavedName = "saved";
};

class RecordingCustomParser : public Engyn::Object, public CustomDataParser {
 public:
  explicit RecordingCustomParser(std::vector<std::string>& log, std::string name, bool throws = false)
      : _log(log), _name(std::move(name)), _throws(throws) {}
  void Parse(const AttrPtr<Attr>& data) override {
    // Logged before the throw, so a failing parser still shows that it was reached, for example as
    // "inbox data".
    _log.push_back(_name + (data ? " data" : " null"));
    if (_throws) throw Engyn::InvalidOperationError("custom parser failed");
  }

 private:
  // A reference to the test's own list, which has to outlive the parser.
  std::vector<std::string>& _log;
  std::string _name;
  bool _throws;
};

// Registrations as calls; Tick runs the registered elements.
class RecordingScheduler : public Engyn::Object, public Lanternfold::Utils::IUpdateScheduler {
 public:
  struct Registration {
    Lanternfold::Utils::UpdateableTimeMode Mode;
    float Interval;
  };
  void Add(std::shared_ptr<Lanternfold::Utils::IUpdateable> elm, Lanternfold::Utils::UpdateableTimeMode mode,
           float interval) override {
    Calls.push_back("add");
    // Adding a known element replaces its entry, so Registered counts distinct elements while
    // Calls counts every call.
    Registered[elm.get()] = {mode, interval};
    Elements[elm.get()] = std::move(elm);
  }
  void Remove(const Lanternfold::Utils::IUpdateable* elm) override {
    // Logged even when the element is not registered, so a remove that comes before the first add
    // shows too.
    Calls.push_back("remove");
    Registered.erase(elm);
    Elements.erase(elm);
  }
  bool Contains(const Lanternfold::Utils::IUpdateable* elm) const override {
    return Registered.count(elm) != 0;
  }
  // The delta forms accept calls without recording them; a registration made through them would
  // not show in any list.
  void Add(std::shared_ptr<Lanternfold::Utils::IDeltaUpdateable<float>>,
           Lanternfold::Utils::UpdateableTimeMode, float) override {}
  void Remove(const Lanternfold::Utils::IDeltaUpdateable<float>*) override {}
  bool Contains(const Lanternfold::Utils::IDeltaUpdateable<float>*) const override { return false; }
  void Add(std::shared_ptr<Lanternfold::Utils::IDeltaUpdateable<int>>,
           Lanternfold::Utils::UpdateableTimeIntMode, int) override {}
  void Remove(const Lanternfold::Utils::IDeltaUpdateable<int>*) override {}
  bool Contains(const Lanternfold::Utils::IDeltaUpdateable<int>*) const override { return false; }

  void Tick() {
    // Iterates over a copy, because an Update may add or remove elements, which would disturb a
    // loop over the map itself. The copied pointers also keep each element alive until its turn.
    // Intervals are ignored: one Tick runs everything.
    auto elements = Elements;
    for (auto& [key, elm] : elements) elm->Update();
  }

  std::vector<std::string> Calls;
  std::map<const Lanternfold::Utils::IUpdateable*, Registration> Registered;
  std::map<const Lanternfold::Utils::IUpdateable*, std::shared_ptr<Lanternfold::Utils::IUpdateable>> Elements;
};

}  // namespace ModelTest
