#include "framework/base/BaseTypes.hpp"

#include "framework/base/AndroidContext.hpp"
#include "framework/base/CameraExtension.hpp"
#include "framework/base/EngynObjectExtensions.hpp"
#include "framework/base/GameObjectExtension.hpp"
#include "framework/base/OrlathAssemblies.hpp"
#include "framework/base/RectTransformExtensions.hpp"
#include "framework/base/RuntimeSettings.hpp"
#include "framework/base/SceneletExtensions.hpp"
#include "framework/base/ScenesData.hpp"
#include "framework/base/TransformExtension.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace Lanternfold::Base {

namespace {
constexpr const char* kModule = "Orlath.Base";
}

void RegisterBaseTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<ScenesData>(registry, kModule);

  OrlathAssemblies::AddModule(kModule)
      .AddStatic<RuntimeSettings>()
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
