#pragma once
#include <memory>

#include "framework/attributes/Attr.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

class ConfigModel;
class PlayerModel;

// The player's goals. Until achievements are installed it keeps the goal records as read and
// listens to the player model's initialisation.
class GoalsModel : public Engyn::Object, public Engyn::IDisposable {
 public:
  ~GoalsModel() override;
  // The records and the configuration's goals; listens to `Initialized` of the player model.
  void Init(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> records,
            std::shared_ptr<ConfigModel> config, PlayerModel* playerModel);
  void Dispose() override;

  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& Records() const { return _records; }
  bool IsDisposed() const { return _disposed; }
  int32_t PlayerInitializedCount() const { return _playerInitialized; }
  std::string ToString() const override { return "[GoalsModel]"; }

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _records;
  std::shared_ptr<ConfigModel> _config;
  Engyn::Subscription _initialized;
  int32_t _playerInitialized = 0;
  bool _disposed = false;
};
