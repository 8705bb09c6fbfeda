#pragma once
#include <memory>

#include "framework/dependency/IResolutionContainer.hpp"

class AnimalManager;
class RegionManager;

// The collection's managers over the root's player and the game model's tables. The player holds
// them, so they hold it weakly; each parse of the configuration hands them its new tables.
std::shared_ptr<AnimalManager> MakeAnimalManager(Lanternfold::Dependency::IResolutionContainer& container);
std::shared_ptr<RegionManager> MakeRegionManager(Lanternfold::Dependency::IResolutionContainer& container);
