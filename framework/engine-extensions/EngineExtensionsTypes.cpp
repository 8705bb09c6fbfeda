#include "framework/engine-extensions/EngineExtensionsTypes.hpp"

#include "framework/base/BaseTypes.hpp"
#include "framework/base/OrlathAssemblies.hpp"
#include "framework/engine-extensions/AndroidContext.hpp"
#include "framework/engine-extensions/CameraExtension.hpp"
#include "framework/engine-extensions/EngynObjectExtensions.hpp"
#include "framework/engine-extensions/GameObjectExtension.hpp"
#include "framework/engine-extensions/RectTransformExtensions.hpp"
#include "framework/engine-extensions/SceneletExtensions.hpp"
#include "framework/engine-extensions/ScenesData.hpp"
#include "framework/engine-extensions/TransformExtension.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace Lanternfold::Base {

void RegisterEngineExtensionsTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<ScenesData>(registry, BaseModule);

  OrlathAssemblies::AddModule(BaseModule)
      .Add<ScenesData>()
      .AddStatic<AndroidContext>()
      .AddStatic<GameObjectExtension>()
      .AddStatic<SceneletExtensions>()
      .AddStatic<TransformExtension>()
      .AddStatic<EngynObjectExtensions>()
      .AddStatic<RectTransformExtensions>()
      .AddStatic<CameraExtension>();
}

}  // namespace Lanternfold::Base
