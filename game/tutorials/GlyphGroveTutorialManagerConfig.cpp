/*
 * Turns the tutorial JSON into a GlyphGroveTutorialManagerConfig. The text is parsed to an
 * attribute tree, the game's types and then the caller's are registered with a reader, and the
 * reader builds the object tree from the root. The registered functions receive the path of their
 * object, which they extend for nested members.
 */
#include "game/tutorials/GlyphGroveTutorialManagerConfig.hpp"

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/tutorial/TutorialConfigReader.hpp"
#include "game/tutorials/TutorialAdditionalDataSource.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold;
using namespace Lanternfold::Attributes;
using Reader = Lanternfold::Tutorial::TutorialConfigReader;

void AddGameTutorialTypes(Reader& reader) {
  reader.Add("GlyphGroveTutorialManagerConfig", [](const AttrDic& d, Reader& r, const std::string& path) {
    // Gets the names of all members read below; a new member has to be added to this list as well
    // as to the reads.
    Reader::Only(d, {"_observers", "_saveCompletedTutorials", "_saveTutorialCheckpoints", "_tutorials"},
                 path);
    auto c = std::make_shared<GlyphGroveTutorialManagerConfig>();
    c->_observers = r.ReadObserverConfigs(d.Get("_observers"), Reader::Child(path, "_observers"));
    Reader::Read(d, "_saveCompletedTutorials", c->_saveCompletedTutorials);
    Reader::Read(d, "_saveTutorialCheckpoints", c->_saveTutorialCheckpoints);
    c->_tutorials = r.ReadTutorials(d.Get("_tutorials"), Reader::Child(path, "_tutorials"));
    return c;
  });
  reader.Add("Lanternfold.Tutorial.TutorialAdditionalDataSource",
             [](const AttrDic& d, Reader&, const std::string& path) {
               auto s = std::make_shared<Tutorial::TutorialAdditionalDataSource>();
               Reader::Only(d,
                            {"_forceSystemEvent", "_onTriggeredStep", "_onTriggeredType", "_onCompletedStep",
                             "_onCompletedType", "_onResetStep", "_onResetType", "_onStepStartedStep",
                             "_onStepStartedType", "_onStepCompletedStep", "_onStepCompletedType",
                             "_onCheckpointReachedStep", "_onCheckpointReachedType"},
                            path);
               Reader::Read(d, "_forceSystemEvent", s->_forceSystemEvent);
               // Reads a pair of members from one stem: "_onReset" fills the moment from
               // "_onResetStep" and "_onResetType".
               auto moment = [&](const char* name, Tutorial::TutorialAdditionalDataSource::Moment& m) {
                 Reader::Read(d, std::string(name) + "Step", m.Step);
                 Reader::Read(d, std::string(name) + "Type", m.Type);
               };
               moment("_onTriggered", s->_onTriggered);
               moment("_onCompleted", s->_onCompleted);
               moment("_onReset", s->_onReset);
               moment("_onStepStarted", s->_onStepStarted);
               moment("_onStepCompleted", s->_onStepCompleted);
               moment("_onCheckpointReached", s->_onCheckpointReached);
               return s;
             });
}

std::shared_ptr<GlyphGroveTutorialManagerConfig> ReadGlyphGroveTutorialManagerConfig(
    std::string_view json, const std::function<void(Reader&)>& addTypes) {
  AttrPtr<Attr> root;
  try {
    root = JsonAttrParser().ParseString(json);
  } catch (const std::exception& e) {
    // Rethrown as a SerializationError, so callers meet the same error type for broken JSON as for
    // a wrong top object.
    throw Engyn::SerializationError(std::string("tutorial configuration is not JSON: ") + e.what());
  }
  Reader reader;
  AddGameTutorialTypes(reader);
  // Has to happen before ReadObject, which needs the types registered; an empty function is
  // allowed and adds none.
  if (addTypes) addTypes(reader);
  // The cast gives null if the top object was built as another registered type, which the next
  // line reports.
  auto config = std::dynamic_pointer_cast<GlyphGroveTutorialManagerConfig>(reader.ReadObject(root, ""));
  if (!config) throw Engyn::SerializationError("expected a GlyphGroveTutorialManagerConfig at the top");
  return config;
}
