#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/collection/AnimalDataModel.hpp"

// The animals of the rescue collection. Until the collection is installed there are none, and a
// level gives no pieces.
class AnimalManager : public Engyn::Object {
 public:
  virtual std::shared_ptr<AnimalDataModel> GetAnimalData(std::string_view animalId) const {
    (void)animalId;
    return nullptr;
  }
  // The pieces of the animal a completed level gives, given those already earned.
  virtual std::vector<int32_t> GetPiecesForLevel(const AnimalDataModel& animal,
                                                 const std::vector<int32_t>& earnedPieces) const {
    (void)animal;
    (void)earnedPieces;
    return {};
  }
};
