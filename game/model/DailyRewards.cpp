/*
 * Renders a weighted reward as text, the pool first and then its weight.
 */
#include "game/model/DailyRewards.hpp"

#include "framework/base/Format.hpp"

std::string DailyRewards::ToString() const {
  return Lanternfold::Utils::Format("{0} == Weight {1}", ResourcePool.ToString(), Weight);
}
