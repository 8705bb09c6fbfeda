/*
 * Declares the installer of the social services together with the settings that choose among them.
 * The settings are five independent switches, exposed to a visitor by name so that an asset's data
 * can fill them. The installer takes part in two phases: InstallBindings describes the services,
 * and Initialize creates the enabled ones. The static functions are the create and setup callbacks
 * that InstallBindings passes to the container, which is why they take a resolution container and
 * touch no installer state.
 */
#pragma once
#include <memory>
#include <string_view>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::Dependency {
class IResolutionContainer;
}

namespace Lanternfold::Social {

// Forward declarations are enough here, as these types appear only inside shared_ptr references
// and return types.
class ChatManager;
class IChatRoom;
class MessagingSystemManager;

// Each switch starts as true, so a visitor that leaves a field alone leaves its feature on.
struct SocialFrameworkSettings {
  bool EnableChat = true;
  bool EnableAlliances = true;
  bool EnableMessageSystem = true;
  bool EnableDonations = true;
  bool EnableFriends = true;

  // Passes each field by reference, so one function serves visitors that read and visitors that
  // write. A new switch needs a line here as well as a member, or visitors won't see it.
  template <class V>
  void Fields(V& v) {
    v("EnableChat", EnableChat);
    v("EnableAlliances", EnableAlliances);
    v("EnableMessageSystem", EnableMessageSystem);
    v("EnableDonations", EnableDonations);
    v("EnableFriends", EnableFriends);
  }
};

// Binds the social framework's services by its settings and creates the enabled ones at start-up;
// from then on they only react to the realtime connection. Nothing is bound unless this asset is
// listed among the installers.
class SocialFrameworkInstaller
    : public Dependency::InstallerBase<SocialFrameworkSettings,
                                       Dependency::InstallerExtensionCategoryAttribute,
                                       Dependency::InstallerOptions::GlobalByDefault>,
      public Dependency::IInitializable {
  ENGYN_TYPE(SocialFrameworkInstaller, (InstallerBase))
 public:
  using SettingsData = SocialFrameworkSettings;
  static constexpr std::string_view AllianceChatOffText =
      "Alliances are enabled without chat: alliance chat is off";

  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;

  static std::shared_ptr<ChatManager> CreateChatManager(Dependency::IResolutionContainer& container);
  static void SetupChatManager(Dependency::IResolutionContainer& container,
                               const std::shared_ptr<ChatManager>& manager);
  static void SetupChatRoom(Dependency::IResolutionContainer& container,
                            const std::shared_ptr<IChatRoom>& room);
  static std::shared_ptr<MessagingSystemManager> CreateMessagingSystemManager(
      Dependency::IResolutionContainer& container);
  // The flag is a parameter because a static function can't read the installer's settings.
  static void SetupMessagingSystemManager(Dependency::IResolutionContainer& container,
                                          const std::shared_ptr<MessagingSystemManager>& manager,
                                          bool enableAlliances);
};

// Registers the framework's types for data files.
void RegisterSocialFrameworkTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Social
