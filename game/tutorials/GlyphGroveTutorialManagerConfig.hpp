#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/tutorial/ITutorialConfig.hpp"
#include "framework/tutorial/TutorialConfig.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {
class TutorialConfigReader;
}

// The game's tutorial configuration: its observers, save flags and tutorials. Tutorials is the
// list itself, so configurations the server's overrides append are built at the next start.
class GlyphGroveTutorialManagerConfig : public Engyn::Object,
                                        public Lanternfold::Tutorial::ITutorialManagerConfig {
 public:
  bool SaveCompletedTutorials() const override { return _saveCompletedTutorials; }
  bool SaveTutorialCheckpoints() const override { return _saveTutorialCheckpoints; }
  const Lanternfold::Tutorial::ObserverConfigs* Observers() const override { return &_observers; }
  std::vector<std::shared_ptr<Lanternfold::Tutorial::TutorialConfig>>* Tutorials() override {
    return &_tutorials;
  }

  Lanternfold::Tutorial::ObserverConfigs _observers;
  bool _saveCompletedTutorials = true;
  bool _saveTutorialCheckpoints = true;
  std::vector<std::shared_ptr<Lanternfold::Tutorial::TutorialConfig>> _tutorials;
};

// Adds the game's types (this configuration, the funnel data source) to a configuration reader.
void AddGameTutorialTypes(Lanternfold::Tutorial::TutorialConfigReader& reader);
// The game's configuration from its JSON text, with the types `addTypes` adds (the scene
// components' band gives its own); throws SerializationError naming what is wrong.
std::shared_ptr<GlyphGroveTutorialManagerConfig> ReadGlyphGroveTutorialManagerConfig(
    std::string_view json,
    const std::function<void(Lanternfold::Tutorial::TutorialConfigReader&)>& addTypes = {});
