// The rows of the three collection tables and the collections that hold them.
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/Log.hpp"
#include "game/collection/AnimalCollectionModel.hpp"
#include "game/collection/AnimalMilestoneCollectionDataModel.hpp"
#include "game/collection/RegionCollectionModel.hpp"

using namespace Lanternfold::Attributes;

namespace {

std::string Text(const AttrDic& data, const char* key) {
  return data.GetValue(key)->ToString();
}

// Each dictionary row of the list; rows of another kind are skipped, as by the other tables.
template <class F>
void ForEachRow(const AttrPtr<AttrList>& list, F&& f) {
  if (!list) return;
  for (int32_t i = 0; i < list->Count(); ++i) {
    // `row` keeps the dictionary alive during the call; f gets a reference and must copy what it
    // wants to keep, as the row constructors do.
    AttrPtr<Attr> row = list->Get(i);
    if (row && row->IsDic()) f(*row->AsDic());
  }
}

// The fallback covers both an empty text and one that does not parse.
Engyn::Color HtmlOr(const std::string& text, const Engyn::Color& fallback) {
  Engyn::Color parsed;
  return !text.empty() && Engyn::Color::ParseHtml(text, parsed) ? parsed : fallback;
}

}  // namespace

AnimalDataModel::AnimalDataModel(const AttrDic& data)
    : AnimalId(Text(data, "id")),
      RegionId(Text(data, "rgid")),
      DisplayName(Text(data, "name")),
      Description(Text(data, "desc")),
      PictureBundle(Text(data, "bg_bundle")),
      Score(data.GetValue("score")->ToLong()),
      LevelRequired(data.GetValue("rq_lvl")->ToInt()),
      SortOrder(data.GetValue("order")->ToInt()),
      Weight(data.GetValue("weight")->ToInt()) {
  // Two fallbacks apply: a row without a colour takes DEFAULT_COLOR, while a colour that is
  // present but malformed turns gray.
  std::string color = Text(data, "color");
  if (color.empty()) color = DEFAULT_COLOR;
  _color = HtmlOr(color, Engyn::Color::gray());
}

// Unlike an animal's, the colour stays text here and is parsed on each request. "enabled" is
// tested for presence first, so that a row without the key counts as enabled and just an explicit
// false value turns the region off.
RegionDataModel::RegionDataModel(const AttrDic& data)
    : RegionId(Text(data, "id")),
      DisplayName(Text(data, "name")),
      Description(Text(data, "desc")),
      BackgroundBundle(Text(data, "bg_bundle")),
      Score(data.GetValue("score")->ToLong()),
      UnlockLevel(data.GetValue("rq_lvl")->ToInt()),
      ColorCode(Text(data, "color")),
      Enabled(!data.ContainsKey("enabled") || data.GetValue("enabled")->ToBool()) {}

Engyn::Color RegionDataModel::GetBackgroundColor() const {
  return HtmlOr(ColorCode, DEFAULT_BACKGROUND_COLOR);
}

// The table leaves InfoColor empty, so a region gives the default colour here until some code sets
// the field.
Engyn::Color RegionDataModel::GetInfoGradientColor() const {
  return HtmlOr(InfoColor, DEFAULT_BACKGROUND_COLOR);
}

// The keys are the field names, not the table's ("RegionId", not "id"), so the row constructor
// cannot read this text back.
std::string RegionDataModel::ToString() const {
  auto out = MakeAttr<AttrDic>();
  out->SetValue("RegionId", RegionId);
  out->SetValue("DisplayName", DisplayName);
  out->SetValue("Description", Description);
  out->SetValue("BackgroundBundle", BackgroundBundle);
  out->SetValue("Score", Score);
  out->SetValue("UnlockLevel", UnlockLevel);
  out->SetValue("ColorCode", ColorCode);
  out->SetValue("InfoColor", InfoColor);
  out->SetValue("Enabled", Enabled);
  return JsonAttrSerializer().SerializeString(out);
}

AnimalMilestoneDataModel::AnimalMilestoneDataModel(const AttrDic& data)
    : Level(data.GetValue("lvl")->ToInt()),
      RequiredLevel(data.GetValue("rq_lvl")->ToInt()),
      RequiredPiece(data.GetValue("rq_piece")->ToInt()) {}

AnimalCollectionModel::AnimalCollectionModel(const AttrPtr<AttrList>& data) {
  ForEachRow(data, [this](const AttrDic& row) {
    auto animal = std::make_shared<AnimalDataModel>(row);
    // The pointer is copied, not moved: the key is read through `animal` in the same call, and the
    // order in which arguments are evaluated is not fixed. When an id repeats, the first row
    // stays.
    _animals.Add(animal->AnimalId, animal, "animals");
  });
}

// The view is copied into a string because the index is keyed by std::string. Callers must expect
// null for an id the table lacks.
std::shared_ptr<AnimalDataModel> AnimalCollectionModel::GetAnimalData(std::string_view animalId) const {
  std::shared_ptr<AnimalDataModel> animal = _animals.Find(std::string(animalId));
  if (!animal) Lanternfold::Base::Log::e("GetAnimalData error " + std::string(animalId));
  return animal;
}

RegionCollectionModel::RegionCollectionModel(const AttrPtr<AttrList>& data) {
  ForEachRow(data, [this](const AttrDic& row) {
    auto region = std::make_shared<RegionDataModel>(row);
    _regions.Add(region->RegionId, region, "regions");
  });
}

AnimalMilestoneCollectionDataModel::AnimalMilestoneCollectionDataModel(const AttrPtr<AttrList>& data) {
  ForEachRow(data, [this](const AttrDic& row) {
    auto milestone = std::make_shared<AnimalMilestoneDataModel>(row);
    // The level is the key, so of two rows for the same level the first one counts. Nothing is
    // sorted here: the rows stay in the order the configuration lists them.
    _milestones.Add(milestone->Level, milestone, "animal_milestones");
  });
}
