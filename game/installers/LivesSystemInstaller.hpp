#pragma once
#include <memory>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/SubInstaller.hpp"

class LivesManager;
class LivesUIFlowHelper;

// Binds the lives: this build's empty manager behind the three lives interfaces, the lives'
// configuration and tracking, and the play-flow helper made from its template.
class LivesSystemInstaller : public Lanternfold::Dependency::SubInstaller,
                             public Lanternfold::Dependency::IInitializable,
                             public std::enable_shared_from_this<LivesSystemInstaller> {
 public:
  static constexpr const char* kLivesUIFlowHelperTemplate = "LivesUIFlowHelper";
  static constexpr const char* TemplateNotLoadedText =
      "The template of the LivesUIFlowHelper could not be loaded";

  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
  // Makes the lives manager, so that it exists from the start.
  void Initialize(Lanternfold::Dependency::IResolutionContainer& container) override;

  // A copy of the helper's template, kept across scene loads and named as the template; throws
  // InvalidOperationError without the template.
  [[nodiscard]] static std::shared_ptr<LivesUIFlowHelper> CreateLivesUIFlowHelper(
      Lanternfold::Dependency::IResolutionContainer& container);
  // The refilling manager, for a container that binds it behind the lives interfaces.
  [[nodiscard]] static std::shared_ptr<LivesManager> CreateLivesManager(
      Lanternfold::Dependency::IResolutionContainer& container);
};
