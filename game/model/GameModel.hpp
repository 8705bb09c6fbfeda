#pragma once
#include <memory>

#include "framework/attributes/Attr.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

class ConfigModel;
class GameModelRewardStacks;
class RankedRewards;

// The root of the game's data: the configuration, kept for the whole run and refilled by every
// parse, and the content models read from the configuration document, replaced by every parse.
class GameModel : public Engyn::Object, public Engyn::IDisposable {
 public:
  GameModel();
  ~GameModel() override;

  const std::shared_ptr<ConfigModel>& Config() const { return _config; }
  const std::shared_ptr<::GameModelRewardStacks>& GameModelRewardStacks() const { return _rewardStacks; }
  const std::shared_ptr<::RankedRewards>& RankedRewards() const { return _rankedRewards; }

  // Builds the content models from the configuration document.
  void Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data);
  void Dispose() override;

 private:
  std::shared_ptr<ConfigModel> _config;
  std::shared_ptr<::GameModelRewardStacks> _rewardStacks;
  std::shared_ptr<::RankedRewards> _rankedRewards;
};
