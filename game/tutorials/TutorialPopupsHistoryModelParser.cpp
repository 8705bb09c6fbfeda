/*
 * Converts the popup history between its saved form, a dictionary holding a list of entries, and
 * the model. Reading is lenient: data of the wrong shape gives an empty history, and unusable
 * entries are dropped. Writing keeps the model's order.
 */
#include "game/tutorials/TutorialPopupsHistoryModelParser.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"

using namespace Lanternfold::Attributes;

namespace {
constexpr const char* kTag = "TutorialPopupsHistory";

// The entry's id: {"id": text}, or a text alone; "" for anything else.
std::string IdOf(const AttrPtr<Attr>& entry) {
  AttrPtr<Attr> id = entry;
  if (entry && entry->IsDic()) id = entry->AsDic()->Get(TutorialPopupsHistoryModelParser::_kPopupIdKey);
  // Only strings count: {"id": 5} gives "" and the entry is skipped by the caller.
  if (!id || !id->IsValue() || id->AsValue()->AttrValueType() != AttrValueType::STRING) return {};
  return id->AsValue()->ToString();
}
}  // namespace

std::shared_ptr<TutorialPopupsHistoryModel> TutorialPopupsHistoryModelParser::Deserialize(
    const AttrPtr<Attr>& data) const {
  std::vector<std::string> ids;
  if (!data || !data->IsDic()) {
    // Absent data gives an empty history without an error; only data of the wrong kind is logged.
    if (data) Lanternfold::Base::Log::e(kTag, "The saved history is not a dictionary: read as empty");
    return std::make_shared<TutorialPopupsHistoryModel>();
  }
  AttrPtr<Attr> list;
  if (!data->AsDic()->TryGet(_kvisitedPopupsListKey, list) || !list)
    return std::make_shared<TutorialPopupsHistoryModel>();
  if (!list->IsList()) {
    Lanternfold::Base::Log::e(kTag, "The saved visited popups are not a list: read as empty");
    return std::make_shared<TutorialPopupsHistoryModel>();
  }
  for (const auto& entry : *list->AsList()) {
    std::string id = IdOf(entry);
    if (id.empty()) continue;
    // The first occurrence keeps its place: a, b, a is read as a, b.
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
      Lanternfold::Base::Log::e(kTag, "Error: Duplicated popup id in history: " + id);
      continue;
    }
    ids.push_back(std::move(id));
  }
  return std::make_shared<TutorialPopupsHistoryModel>(std::move(ids));
}

AttrPtr<Attr> TutorialPopupsHistoryModelParser::Serialize(const TutorialPopupsHistoryModel& model) const {
  auto list = MakeAttr<AttrList>();
  for (const auto& id : model.GetEnumerator()) {
    // Each id is written as a dictionary, so an entry read as bare text is saved back as {"id":
    // text}.
    auto entry = MakeAttr<AttrDic>();
    entry->SetValue(_kPopupIdKey, id);
    list->Add(entry);
  }
  auto section = MakeAttr<AttrDic>();
  section->Set(_kvisitedPopupsListKey, list);
  return section;
}
