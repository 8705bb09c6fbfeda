// The picture roads' costs: the already-shown check of a load, a picture of a bundle on the
// device into an image (decode excluded: the bundle keeps the decoded picture while it lives),
// and a texture cut out of a sprite.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/installers/GameTypes.hpp"
#include "game/shell/ui/FernhavenUtils.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

// Both callers create their HeadlessHost before calling this, and the image comes back without a
// sprite: a caller that needs one sets it or loads it.
Engyn::Ref<Engyn::Image> MakeImage() {
  auto object = Engyn::SceneObject::Create("Picture");
  object->AddComponent<Engyn::RectTransform>()->SetSizeDelta({256.f, 256.f});
  return object->AddComponent<Engyn::Image>();
}

// The texture is named bg_forest and the load asks for bg_forest, so the loop times the call that
// finds its picture already in place. Keep the two names equal: this benchmark installs no
// services and sets no bundles folder for a real load to use.
void BM_LoadTextureAlreadyShown(benchmark::State& state) {
  Engyn::HeadlessHost host;
  Engyn::Ref<Engyn::Image> image = MakeImage();
  Engyn::Ref<Engyn::Texture2D> texture = Engyn::Texture2D::Create(8, 8, "bg_forest");
  image->SetSprite(Engyn::Sprite::Create(texture, Engyn::Rect(0, 0, 8, 8), Engyn::Vector2(0.5f, 0.5f)));
  int successes = 0;
  // Built once outside the loop, so making the std::function is not part of the timed cost.
  const std::function<void()> success = [&successes] { ++successes; };
  for (auto _ : state) TextureLoadManager::LoadTexture("bg_forest", image, ShowSpinner::FALSE, 0.5f, success);
  benchmark::DoNotOptimize(successes);
}
BENCHMARK(BM_LoadTextureAlreadyShown);

// The services the loads resolve: the base (routine runner) and the bundle manager.
class Root : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(Root, (Lanternfold::Dependency::Installer))
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& c) override {
    c.Install(Lanternfold::Dependency::Installer::Share(Engyn::Ref<Lanternfold::Dependency::Installer>(
        Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>())));
    c.Install(Lanternfold::Dependency::Installer::Share(Engyn::Ref<Lanternfold::Dependency::Installer>(
        Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>())));
  }
};

// The order of the setup matters: the picture files are written first, then the services are
// installed, then the manager is pointed at the folder, and only then does the first load run.
void BM_DevicePictureIntoImage(benchmark::State& state) {
  static Engyn::TypeRegistry registry;
  // The library may call this function several times while it settles on an iteration count; the
  // static initialiser makes the registration run once per process. The comma expression drops the
  // call's result and yields true.
  static const bool registered = (RegisterTemplateTypes(registry), true);
  (void)registered;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mossglyphs-bench-pictures";
  Engyn::HeadlessHost host;
  std::vector<Engyn::Ref<Engyn::Texture2D>> kept;
  for (const char* name : {"day", "night"}) {
    std::string error;
    std::vector<uint8_t> png = Engyn::Texture2D::Create(256, 256, name)->EncodeToPNG(error);
    // Each picture gets a folder of its own, so day ends up as day_png/day.png under the bundles
    // folder. A later run finds the folders there and overwrites the files.
    std::filesystem::create_directories(folder / (std::string(name) + "_png"));
    // The stream is a temporary, closed at the end of this statement, so the bytes are on file
    // before any load reads them.
    std::ofstream(folder / (std::string(name) + "_png") / (std::string(name) + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  Lanternfold::Dependency::Services::Instance()->Install(
      Engyn::Ref<Lanternfold::Dependency::Installer>(Engyn::ScriptableObject::Create<Root>()));
  host.Step();
  Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
      ->SetBundlesFolder(folder.string());
  Engyn::Ref<Engyn::Image> image = MakeImage();
  // Both decoded once and held, as pictures on screen are.
  for (const char* name : {"day", "night"}) {
    // The sprite is read on the next line with no host step between, so this relies on the load
    // finishing inside the call.
    TextureLoadManager::LoadTexture(name, image);
    kept.push_back(image->GetSprite()->Texture());
  }
  // The warm-up ends with night on the image, so the first timed load must be day, then night,
  // then day again. Each iteration thus changes the picture; asking for the same name twice would
  // time the already-shown check instead.
  bool day = true;
  for (auto _ : state) {
    TextureLoadManager::LoadTexture(day ? "day" : "night", image);
    day = !day;
  }
  if (kept.size() != 2 || !kept[0] || !kept[1] || !image->GetSprite())
    state.SkipWithError("no picture shown");
}
BENCHMARK(BM_DevicePictureIntoImage);

// The sprite covers 256 to 768 on both axes of the 1024 by 1024 atlas, so each iteration cuts 512
// x 512 = 262,144 pixels, a quarter of it.
void BM_TextureFromSprite512(benchmark::State& state) {
  Engyn::HeadlessHost host;
  Engyn::Ref<Engyn::Texture2D> atlas = Engyn::Texture2D::Create(1024, 1024, "atlas");
  Engyn::Ref<Engyn::Sprite> sprite =
      Engyn::Sprite::Create(atlas, Engyn::Rect(256, 256, 512, 512), Engyn::Vector2(0.5f, 0.5f));
  for (auto _ : state) {
    Engyn::Ref<Engyn::Texture2D> cut = Fernhaven::Utils::TextureFromSprite(sprite);
    benchmark::DoNotOptimize(cut.Get());
    // Destroyed in the same iteration so the cuts do not pile up over the run; the measured time
    // therefore includes the destruction.
    Engyn::DestroyImmediate(cut.Get());
  }
}
BENCHMARK(BM_TextureFromSprite512)->Unit(benchmark::kMicrosecond);

}  // namespace
