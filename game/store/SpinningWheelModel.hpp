#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/utils/SeededRandom.hpp"
#include "framework/utils/WeightedList.hpp"
#include "game/store/SpinningWheelEntry.hpp"
#include "game/store/SpinningWheelTheme.hpp"
#include "platform/engyn/core/Object.hpp"

// A composed wheel: its entries in wheel order, each with its weight in the spin draw.
using SpinningWheelEntryPtr = std::shared_ptr<const SpinningWheelEntry>;
using SpinningWheelList = Lanternfold::Utils::WeightedList<SpinningWheelEntryPtr>;
using SpinningWheelThemePtr = std::shared_ptr<const SpinningWheelTheme>;

// The daily spinning wheel's configuration "spinning_wheel": its themes, its reward lists (every
// key besides "themes" and "config") and its settings. Built at each parse of the configuration.
class SpinningWheelModel : public Engyn::Object {
 public:
  // The pies of one wheel.
  static constexpr int32_t TOTAL_REWARDS = 8;

  explicit SpinningWheelModel(const Lanternfold::Attributes::AttrDic& configuration);

  // Theme 0 when the id is unknown (logged).
  SpinningWheelThemePtr GetTheme(int32_t id) const;
  // The first theme, in configuration order, whose window holds the server time; else theme 0.
  SpinningWheelThemePtr GetActiveTheme() const;
  // A newly composed wheel of the named list: the always-shown entries, then entries drawn by
  // appear weight up to amountRewards. A list that cannot fill it gives what there is.
  SpinningWheelList GetWheelData(const std::string& rewardsId, int32_t amountRewards);
  int32_t DailyRewardAdsFreeMaxSpins() const;

  // The themes in configuration order.
  const std::vector<SpinningWheelThemePtr>& Themes() const { return _spinningWheelThemes; }
  const std::vector<SpinningWheelEntryPtr>* Entries(const std::string& rewardsId) const;
  // The key–value tab "config" as a map.
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& Config() const { return _config; }
  // Composition draws from one generator, so a seed repeats a run.
  void SeedRandom(int32_t seed) { _random = Lanternfold::Utils::SeededRandom(seed); }

 private:
  void ParseThemesList(const Lanternfold::Attributes::AttrDic& table);
  void ParseRewardList(const Lanternfold::Attributes::AttrDic& table);
  void ParseConfig(const Lanternfold::Attributes::AttrDic& table);

  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _config;
  std::map<std::string, std::vector<SpinningWheelEntryPtr>, std::less<>> _spinningWheelEntries;
  std::vector<SpinningWheelThemePtr> _spinningWheelThemes;
  SpinningWheelThemePtr _themeZero;
  Lanternfold::Utils::SeededRandom _random;
  // Lists already reported as too short for a wheel: reported once per configuration.
  std::set<std::string, std::less<>> _shortListsReported;
};
