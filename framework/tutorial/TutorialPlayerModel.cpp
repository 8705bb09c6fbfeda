/*
 * Converts the player's tutorial progress to and from an attribute tree. Loading tolerates damaged
 * entries by logging and skipping them, and it also accepts the older layout with a single active
 * tutorial; saving writes the current layout. Loading adds to the fields inherited from the base
 * model, and Reset is what empties them.
 */
#include "framework/tutorial/TutorialPlayerModel.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"

namespace Lanternfold::Tutorial {

using namespace Attributes;

namespace {
constexpr const char* kTag = "Tutorial";

std::string TextOf(const AttrDic& dic, const char* key) {
  AttrPtr<Attr> node;
  // A missing or null entry gives an empty text without a log line; only a wrong kind is logged.
  if (!dic.TryGet(key, node) || !node) return {};
  if (!node->IsValue()) {
    Base::Log::w(kTag, std::string("ignored saved \"") + key + "\" of the wrong kind");
    return {};
  }
  return node->AsValue()->ToString();
}
}  // namespace

void TutorialPlayerModel::Deserialize(const AttrPtr<Attr>& section) {
  if (section && !section->IsDic()) {
    Base::Log::w(kTag, "ignored a saved tutorial section of the wrong kind");
    // The temporary dictionary lives until the call ends, which is enough because the entries are
    // stored as strings.
    Deserialize(*MakeAttr<AttrDic>());
    return;
  }
  Deserialize(section ? *section->AsDic() : *MakeAttr<AttrDic>());
}

void TutorialPlayerModel::Deserialize(const AttrDic& dic) {
  AttrPtr<Attr> node;
  if (dic.TryGet(kFinishedTutorialsKey, node) && node) {
    if (!node->IsList()) {
      Base::Log::w(kTag, "ignored saved \"finished_tutorials\" of the wrong kind");
    } else {
      const AttrPtr<AttrList> list = node->AsList();
      for (const auto& entry : *list) {
        if (entry && entry->IsValue())
          _completedTutorials.push_back(entry->AsValue()->ToString());
        else
          Base::Log::w(kTag, "ignored a finished tutorial of the wrong kind");
      }
    }
  }
  // The key's presence alone marks the current layout: even a null value is logged as the wrong
  // kind and does not lead to the older keys. With "active_tutorial" as "intro" and
  // "last_checkpoint" as "b", and without this key, the map gets "intro" with "b".
  if (dic.TryGet(kTutorialCheckpointsKey, node)) {
    if (!node || !node->IsDic()) {
      Base::Log::w(kTag, "ignored saved \"tutorial_checkpoints\" of the wrong kind");
      return;
    }
    const AttrPtr<AttrDic> checkpoints = node->AsDic();
    for (const auto& [name, value] : *checkpoints) {
      if (value && value->IsValue())
        _tutorialCheckpoints[std::string(name)] = value->AsValue()->ToString();
      else
        Base::Log::w(kTag, "ignored a tutorial checkpoint of the wrong kind");
    }
    return;
  }
  // An older save: its one active tutorial, empty when it had none (that entry names no tutorial).
  _tutorialCheckpoints[TextOf(dic, kActiveTutorialKey)] = TextOf(dic, kLastCheckpointKey);
}

AttrPtr<Attr> TutorialPlayerModel::Serialize() const {
  auto out = MakeAttr<AttrDic>();
  auto finished = MakeAttr<AttrList>();
  for (const auto& name : _completedTutorials) finished->AddValue(name);
  out->Set(kFinishedTutorialsKey, finished);
  auto checkpoints = MakeAttr<AttrDic>();
  for (const auto& [name, checkpoint] : _tutorialCheckpoints) checkpoints->SetValue(name, checkpoint);
  out->Set(kTutorialCheckpointsKey, checkpoints);
  return out;
}

void TutorialPlayerModel::Reset() {
  _completedTutorials.clear();
  _tutorialCheckpoints.clear();
}

}  // namespace Lanternfold::Tutorial
