#include "game/tutorials/TutorialPopupsHistoryModel.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

namespace {

AttrPtr<AttrList> Visited(const RawPlayerSection& section) {
  AttrPtr<Attr> value = section.Value();
  if (!value || !value->IsDic()) return nullptr;
  AttrPtr<Attr> list = value->AsDic()->Get(TutorialPopupsHistoryModel::VisitedKey);
  return list && list->IsList() ? list->AsList() : nullptr;
}

}  // namespace

bool TutorialPopupsHistoryModel::HasAlreadyVisitedPopup(const std::string& id) const {
  AttrPtr<AttrList> visited = Visited(Section);
  if (!visited) return false;
  for (const auto& entry : *visited)
    if (entry && entry->IsValue() && entry->AsValue()->ToString() == id) return true;
  return false;
}

void TutorialPopupsHistoryModel::VisitPopup(const std::string& id) {
  if (HasAlreadyVisitedPopup(id)) return;
  AttrPtr<Attr> value = Section.Value();
  AttrPtr<AttrDic> dic = value && value->IsDic() ? value->AsDic() : MakeAttr<AttrDic>();
  AttrPtr<AttrList> visited = Visited(Section);
  if (!visited) visited = MakeAttr<AttrList>();
  visited->AddValue(id);
  dic->Set(VisitedKey, visited);
  Section = RawPlayerSection(AttrPtr<Attr>(dic));
}
