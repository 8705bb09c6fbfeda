/*
 * Wires the social services into the dependency container and later starts them. InstallBindings
 * runs first and only describes how each service is made, guarded by the feature flags; Initialize
 * then resolves the enabled managers, which is when the create and setup functions come into play.
 * Most services are plain singles, while the chat and messaging managers are made by a create
 * function followed by a setup function that hands them their collaborators. A feature that is
 * switched off has no binding, so nothing may resolve its manager.
 */
#include "framework/social-framework/SocialFrameworkInstaller.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/locale/Localization.hpp"
#include "framework/social-framework/AllianceDataFactory.hpp"
#include "framework/social-framework/AlliancesManager.hpp"
#include "framework/social-framework/ChatManager.hpp"
#include "framework/social-framework/DefaultAccessTypeManager.hpp"
#include "framework/social-framework/DefaultRankManager.hpp"
#include "framework/social-framework/DonationsManager.hpp"
#include "framework/social-framework/FriendsManager.hpp"
#include "framework/social-framework/MessagingSystemManager.hpp"
#include "framework/social-framework/PlayersDataFactory.hpp"
#include "framework/social-framework/PlayersManager.hpp"
#include "framework/social-framework/SocialDictionary.hpp"
#include "framework/social-framework/SocialManager.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace Lanternfold::Social {

using Dependency::IResolutionContainer;

// Construction asks the container for nothing. The rooms are fetched in the setup step instead,
// because setting up a room resolves ChatManager in turn.
std::shared_ptr<ChatManager> SocialFrameworkInstaller::CreateChatManager(IResolutionContainer&) {
  return std::make_shared<ChatManager>();
}

void SocialFrameworkInstaller::SetupChatManager(IResolutionContainer& container,
                                                const std::shared_ptr<ChatManager>& manager) {
  manager->Register(container.ResolveList<IChatRoom>());
}

void SocialFrameworkInstaller::SetupChatRoom(IResolutionContainer& container,
                                             const std::shared_ptr<IChatRoom>& room) {
  if (!room) return;
  // Needs the ChatManager binding, which exists only with chat enabled; the listener that calls
  // this is installed under the same flag.
  room->SetChatManager(container.Resolve<ChatManager>());
  room->SetLocalization(container.Resolve<Locale::Localization>());
}

std::shared_ptr<MessagingSystemManager> SocialFrameworkInstaller::CreateMessagingSystemManager(
    IResolutionContainer& container) {
  return std::make_shared<MessagingSystemManager>(container.Resolve<Connection::IConnectionManager>());
}

void SocialFrameworkInstaller::SetupMessagingSystemManager(
    IResolutionContainer& container, const std::shared_ptr<MessagingSystemManager>& manager,
    bool enableAlliances) {
  manager->SetSocialManager(container.Resolve<SocialManager>());
  // With alliances off there is no AlliancesManager binding to resolve, so the manager is left
  // without one.
  if (enableAlliances) manager->SetAlliancesManager(container.Resolve<AlliancesManager>());
}

void SocialFrameworkInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // The bindings outlive this asset's fields.
  const SettingsData settings = Settings;
  container.Bind<SocialManager>().ToSingle<SocialManager>();
  // A lookup forwards to the binding above, so the interface and the class lead to the same single
  // object. The IDisposable lookups below do the same for each manager.
  container.Bind<ISocialManager>().ToLookup<SocialManager>();
  container.Bind<PlayersManager>().ToSingle<PlayersManager>();
  container.Bind<PlayersDataFactory>().ToSingle<PlayersDataFactory>();
  if (settings.EnableChat) {
    container.Bind<ChatManager>().ToMethod(&CreateChatManager, &SetupChatManager);
    container.Bind<Engyn::IDisposable>().ToLookup<ChatManager>();
    // No room is bound here; this only has each room that the container reports passed to
    // SetupChatRoom.
    container.Listen<IChatRoom>().Then(&SetupChatRoom);
  }
  if (settings.EnableAlliances) {
    container.Bind<AlliancesManager>().ToSingle<AlliancesManager>();
    container.Bind<Engyn::IDisposable>().ToLookup<AlliancesManager>();
    container.BindDefault<IRankManager>().ToSingle<DefaultRankManager>();
    container.Bind<IAccessTypeManager>().ToSingle<DefaultAccessTypeManager>();
    container.Bind<AllianceDataFactory>().ToSingle<AllianceDataFactory>();
  }
  if (settings.EnableMessageSystem) {
    // The setup function needs a third argument that the container doesn't supply, so a lambda
    // wraps it. It captures the flag by value and thus holds no reference to the local settings
    // copy, which is gone once this method returns.
    container.Bind<MessagingSystemManager>().ToMethod(
        &CreateMessagingSystemManager,
        [alliances = settings.EnableAlliances](IResolutionContainer& c,
                                               const std::shared_ptr<MessagingSystemManager>& manager) {
          SetupMessagingSystemManager(c, manager, alliances);
        });
    container.Bind<Engyn::IDisposable>().ToLookup<MessagingSystemManager>();
  }
  if (settings.EnableDonations) {
    container.Bind<DonationsManager>().ToSingle<DonationsManager>();
    container.Bind<Engyn::IDisposable>().ToLookup<DonationsManager>();
  }
  if (settings.EnableFriends) {
    container.Bind<FriendsManager>().ToSingle<FriendsManager>();
    container.Bind<Engyn::IDisposable>().ToLookup<FriendsManager>();
  }
  // Bound whatever the flags say: this is how the container gets hold of the installer itself to
  // call Initialize.
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
}

void SocialFrameworkInstaller::Initialize(IResolutionContainer& container) {
  // Resolved only to be created now: from then on each reacts to the connection on its own.
  container.Resolve<PlayersManager>();
  // The flags must still be those InstallBindings saw, since a flag turned on in between would ask
  // for a manager that was not bound.
  if (Settings.EnableChat) container.Resolve<ChatManager>();
  if (Settings.EnableAlliances) {
    // The alliances manager takes the chat manager when there is one; without it the alliance
    // chat's services are ignored.
    if (!Settings.EnableChat) Base::Log::e(SocialDictionary::Tag, AllianceChatOffText);
    container.Resolve<AlliancesManager>();
  }
  // Resolving this also runs its setup, which resolves SocialManager and, with alliances on,
  // AlliancesManager.
  if (Settings.EnableMessageSystem) container.Resolve<MessagingSystemManager>();
  if (Settings.EnableDonations) container.Resolve<DonationsManager>();
  if (Settings.EnableFriends) container.Resolve<FriendsManager>();
}

// Only the installer is registered; the managers are reached through its bindings and not by type
// name.
void RegisterSocialFrameworkTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<SocialFrameworkInstaller>(registry, "orlath");
}

}  // namespace Lanternfold::Social
