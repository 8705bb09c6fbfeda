/*
 * Connects the tutorial engine to the game by binding a configuration source built from the
 * installer's settings, and the player model as the engine's model source. Nothing is parsed at
 * install time: the first request for the configuration reads the JSON text, and the result stays
 * in the settings object that was asked.
 */
#include "game/installers/GUITutorialInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/tutorial/ITutorialManagerModelSource.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/tutorials/GlyphGroveTutorialManagerConfig.hpp"
#include "game/tutorials/ui/GameTutorialComponents.hpp"
#include "platform/engyn/core/Reflection.hpp"

using namespace Lanternfold;

namespace {
// The settings as a service of their own: the binding outlives the asset's fields.
class ConfigSource final : public Engyn::Object, public GUITutorialInstallerSettings {
 public:
  explicit ConfigSource(const GUITutorialInstallerSettings& settings)
      : GUITutorialInstallerSettings(settings) {}
};
}  // namespace

std::shared_ptr<Tutorial::ITutorialManagerConfig> GUITutorialInstallerSettings::TutorialManagerConfig()
    const {
  // Without an asset the cache stays empty, so the call returns null and the next call tries
  // again. A throwing read also leaves the cache unset; once a configuration is stored, the text
  // is not parsed again.
  if (!_config && _tutorials)
    _config = ReadGlyphGroveTutorialManagerConfig(_tutorials->Text(), AddTutorialUiTypes);
  return _config;
}

// GCC 12 misreads the binding's optional tag text as uninitialised at -O2.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
void GUITutorialInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // One source is made here and captured by the lambda, so each resolve returns the same object
  // and therefore the same cached configuration.
  auto source = std::make_shared<ConfigSource>(Settings);
  container.Bind<Tutorial::ITutorialManagerConfigSource>().ToMethod(
      [source](Dependency::IResolutionContainer&) { return source; });
  container.Bind<Tutorial::ITutorialManagerModelSource>().ToLookup<PlayerModel>();
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void RegisterGUITutorialInstallerTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<GUITutorialInstaller>(registry, "game");
}
