/*
 * Binds this installer as an initializable, binds the offer popup handler to a factory method and
 * installs the piggy bank's bindings. The factory loads a template scene object, copies it, keeps
 * the copy across scene loads and returns the handler component found on the copy.
 */
#include "game/model/GameServicesInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "game/store/OfferPopupUIHandler.hpp"
#include "game/store/PiggyBankInstaller.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using namespace Lanternfold;
using Dependency::IResolutionContainer;

void GameServicesInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  container.Bind<OfferPopupUIHandler>().ToMethod(&CreateOfferPopupUIHandler);
  container.Install(std::make_shared<PiggyBankInstaller>());
}

void GameServicesInstaller::Initialize(IResolutionContainer&) {}

std::shared_ptr<OfferPopupUIHandler> GameServicesInstaller::CreateOfferPopupUIHandler(IResolutionContainer&) {
  Engyn::Ref<Engyn::SceneObject> source = Engyn::Resources::Load<Engyn::SceneObject>(OfferPopupUIHandler::TemplateName);
  // A template that does not load throws, whereas a copy without the handler component gives null
  // further down, so a caller has to expect both outcomes.
  if (!source) throw Engyn::InvalidOperationError(TemplateNotLoadedText);
  Engyn::Ref<Engyn::SceneObject> copy = Engyn::Instantiate(source);
  Engyn::KeepAcrossSceneLoads(copy);
  copy->SetName(source->Name());
  Engyn::Ref<OfferPopupUIHandler> handler = copy->GetComponent<OfferPopupUIHandler>();
  if (!handler) return nullptr;
  // The aliasing constructor of shared_ptr: the result points at the component but shares the
  // reference count of its owner, so the component is never deleted on its own.
  return std::shared_ptr<OfferPopupUIHandler>(handler.Owner(), handler.Get());
}
