/*
 * Turns a tutorial entry of the configuration into the popup's texts and picture names. SetConfig
 * picks the entry's first row through FirstRow and fills the lists through ListOf, replacing all
 * four fields, so nothing of an earlier entry remains.
 */
#include "game/features/FeatureTutorialModel.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

namespace {

AttrPtr<Attr> FirstRow(const AttrPtr<Attr>& entry) {
  if (!entry) return nullptr;
  if (entry->IsList()) {
    const AttrPtr<AttrList> rows = entry->AsList();
    return rows->Count() > 0 ? rows->Get(0) : nullptr;
  }
  // The first value in the dictionary's iteration order is taken, whatever its key; an empty
  // dictionary falls through to null.
  if (entry->IsDic())
    for (const auto& [key, row] : *entry->AsDic()) {
      (void)key;
      return row;
    }
  return nullptr;
}

// A single value that is not in a list also gives an empty vector; it is not wrapped as one item.
std::vector<AttrPtr<Attr>> ListOf(const AttrDic& row, const char* key) {
  std::vector<AttrPtr<Attr>> items;
  const AttrPtr<Attr> node = row.Get(key);
  if (!node || !node->IsList()) return items;
  for (const auto& item : *node->AsList()) items.push_back(item);
  return items;
}

}  // namespace

void FeatureTutorialModel::SetConfig(const FeatureTutorialModel::AttrPtr& featureConfig) {
  // The full name is needed: inside this class AttrPtr is its own alias and hides the template.
  const Lanternfold::Attributes::AttrPtr<Attr> first = FirstRow(featureConfig);
  const Lanternfold::Attributes::AttrPtr<AttrDic> row =
      first && first->IsDic() ? first->AsDic() : MakeAttr<AttrDic>();
  _tutorialMainTitleTid = row->GetValue(_kTutorialTitle)->ToString();
  _tidTutorialTitles = ListOf(*row, _kTutorialTitles);
  _tidTutorialDescriptions = ListOf(*row, _kTutorialDescriptions);
  _tutorialImages = ListOf(*row, _kTutorialImages);
}
