#include "game/collection/SavingAnimalModel.hpp"

#include <algorithm>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/RegionManager.hpp"

using namespace Lanternfold::Attributes;

namespace {

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

std::vector<std::string> Texts(const AttrPtr<Attr>& node) {
  std::vector<std::string> out;
  AttrPtr<AttrList> list = node->AsList();
  for (int32_t i = 0; i < list->Count(); ++i) out.push_back(list->GetValue(i)->ToString());
  return out;
}

}  // namespace

SavingAnimalModel::SavingAnimalModel(std::shared_ptr<RegionManager> regionManager,
                                     std::shared_ptr<AnimalManager> animalManager)
    : _regionManager(std::move(regionManager)), _animalManager(std::move(animalManager)) {
  if (_regionManager) AnimalId = _regionManager->GetAvailableAnimal();
  if (_animalManager && !AnimalId.empty())
    if (auto animal = _animalManager->GetAnimalData(AnimalId)) RegionId = animal->RegionId;
}

SavingAnimalModel::SavingAnimalModel(const AttrDic& data, std::shared_ptr<RegionManager> regionManager,
                                     std::shared_ptr<AnimalManager> animalManager)
    : _regionManager(std::move(regionManager)), _animalManager(std::move(animalManager)) {
  AnimalId = data.GetValue(kAnimalIdKey)->ToString();
  RegionId = data.GetValue(kRegionIdKey)->ToString();
  AttrPtr<AttrList> pieces = data.Get(kEarnedPiecesKey)->AsList();
  for (int32_t i = 0; i < pieces->Count(); ++i) EarnedPieces.push_back(pieces->GetValue(i)->ToInt());
  RescuedAnimals = Texts(data.Get(kRescuedAnimalsKey));
  ViewedAnimals = Texts(data.Get(kViewedAnimalsKey));
}

AttrPtr<AttrDic> SavingAnimalModel::Serialize() const {
  auto out = MakeAttr<AttrDic>();
  out->SetValue(kAnimalIdKey, AnimalId);
  auto pieces = MakeAttr<AttrList>();
  for (int32_t piece : EarnedPieces) pieces->AddValue(piece);
  out->Set(kEarnedPiecesKey, pieces);
  auto rescued = MakeAttr<AttrList>();
  for (const auto& id : RescuedAnimals) rescued->AddValue(id);
  out->Set(kRescuedAnimalsKey, rescued);
  out->SetValue(kRegionIdKey, RegionId);
  auto viewed = MakeAttr<AttrList>();
  for (const auto& id : ViewedAnimals) viewed->AddValue(id);
  out->Set(kViewedAnimalsKey, viewed);
  return out;
}

bool SavingAnimalModel::HasAnimalInProgress() const {
  return !IsBlank(AnimalId);
}

std::shared_ptr<RegionDataModel> SavingAnimalModel::GetCurrentRegion() const {
  return _regionManager && !RegionId.empty() ? _regionManager->GetRegion(RegionId) : nullptr;
}

int64_t SavingAnimalModel::AddAnimalPieces(const std::shared_ptr<AnimalDataModel>& currentAnimal) {
  LastSavingAnimal = std::make_unique<LastSavingAnimalSummary>();
  if (!currentAnimal || !_animalManager) return 0;
  std::vector<int32_t> added = _animalManager->GetPiecesForLevel(*currentAnimal, EarnedPieces);
  EarnedPieces.insert(EarnedPieces.end(), added.begin(), added.end());
  LastSavingAnimal->LastAddedAnimalPieces = added;
  LastSavingAnimal->EarnedPieces = EarnedPieces;
  if (added.empty() || static_cast<int32_t>(EarnedPieces.size()) < currentAnimal->PiecesCount) return 0;
  LastSavingAnimal->RescuedAnimal = true;
  LastSavingAnimal->RescuedAnimalData = currentAnimal;
  RescuedAnimals.push_back(AnimalId);
  AnimalId.clear();
  EarnedPieces.clear();
  return currentAnimal->Score;
}
