#include "framework/tutorial/TutorialPlayerModel.hpp"

#include "framework/attributes/AttrList.hpp"

namespace Lanternfold::Tutorial {

using namespace Attributes;

void TutorialPlayerModel::Deserialize(const AttrDic& dic) {
  AttrPtr<Attr> node;
  _finishedTutorials = dic.TryGet(kFinishedTutorialsKey, node) && node ? node->Clone() : nullptr;
  _tutorialCheckpoints = dic.TryGet(kTutorialCheckpointsKey, node) && node ? node->Clone() : nullptr;
}

AttrPtr<Attr> TutorialPlayerModel::Serialize() const {
  auto out = MakeAttr<AttrDic>();
  out->Set(kFinishedTutorialsKey,
           _finishedTutorials ? _finishedTutorials->Clone() : AttrPtr<Attr>(MakeAttr<AttrList>()));
  out->Set(kTutorialCheckpointsKey,
           _tutorialCheckpoints ? _tutorialCheckpoints->Clone() : AttrPtr<Attr>(MakeAttr<AttrDic>()));
  return out;
}

}  // namespace Lanternfold::Tutorial
