/*
 * Makes a blurred sprite from a texture through a borrowed render target. DoBlur scales the source
 * into the target and runs the passes on it in place; Show then copies the pixels into a new
 * texture for the sprite, so the target can go back at once. DoBlur also keeps the source and the
 * reduced size, from which UnBlur builds the plain picture again.
 */
#include "game/shell/ui/CustomBlurImage.hpp"

#include <algorithm>

#include "framework/attributes/AttrValue.hpp"
#include "game/shell/BlurBackgroundDataModel.hpp"
#include "game/shell/ui/CustomBlurPasses.hpp"
#include "platform/engyn/assets/Blit.hpp"
#include "platform/engyn/assets/Sprite.hpp"

namespace {
constexpr Engyn::EnumName kKernelNames[] = {{"Small", 0}, {"Medium", 1}, {"Big", 2}};
}

// The pointer picks the overload by its enum type and is never read.
std::span<const Engyn::EnumName> EngynEnumNames(CustomBlurImage::BlurKernelSize*) {
  return kKernelNames;
}

void CustomBlurImage::Awake() {
  if (!image) image = GetComponent<Engyn::Image>();
}

void CustomBlurImage::Setup(const BlurBackgroundDataModel* data) {
  // The model's values, bounded when it was read: the raw configuration may ask for thousands of
  // passes.
  if (!data || !data->Enable) return;
  kernelSize = static_cast<BlurKernelSize>(data->KernelSize);
  interpolation = data->Interpolation;
  downsample = data->Downsample;
  iterations = data->Iterations;
  gammaCorrection = data->GammaCorrection;
}

void CustomBlurImage::DoBlur(const Engyn::Ref<Engyn::Texture2D>& source) {
  if (!blurMaterial || !source) return;
  texture = source;
  // Each step halves the size: 1024 wide at downsample 2 gives 256. The remainder keeps the shift
  // below 32, as a larger one is undefined for an int; -1 becomes 31, which leaves width 0 and
  // ends the call.
  const auto shift = static_cast<unsigned>(downsample) % 32u;
  const int w = source->Width() >> shift;
  const int h = source->Height() >> shift;
  if (w < 1 || h < 1) return;
  _width = w;
  _height = h;
  ReleaseTarget();
  rt = Engyn::RenderTarget::Borrow(w, h, 24);
  Engyn::Blit(source, rt);
  if (image) {
    Blur(rt, rt);
    Show(rt);
    _blurred = true;
    _made = true;
  }
  ReleaseTarget();
}

void CustomBlurImage::UnBlur() {
  if (!_made || !texture) return;
  ReleaseTarget();
  rt = Engyn::RenderTarget::Borrow(_width, _height, 24);
  Engyn::Blit(texture, rt);
  if (image) Show(rt);
  _blurred = false;
  ReleaseTarget();
}

void CustomBlurImage::OnDestroy() {
  ReleaseTarget();
}

void CustomBlurImage::ReleaseTarget() {
  if (!rt) return;
  Engyn::RenderTarget::GiveBack(rt);
  rt = nullptr;
}

void CustomBlurImage::Blur(const Engyn::Ref<Engyn::RenderTarget>& source,
                           const Engyn::Ref<Engyn::RenderTarget>& destination) {
  CustomBlurPasses::Run(blurMaterial, static_cast<int>(kernelSize), interpolation, iterations,
                        gammaCorrection, source, destination);
}

void CustomBlurImage::Show(const Engyn::Ref<Engyn::RenderTarget>& target) {
  // ReadPixels takes the active target as its source, so the target is made active for the copy
  // and the earlier one is put back afterwards. Callers must have tested image, which is used here
  // directly.
  Engyn::Ref<Engyn::RenderTarget> before = Engyn::RenderTarget::Active();
  Engyn::RenderTarget::SetActive(target);
  Engyn::Ref<Engyn::Texture2D> copy = Engyn::Texture2D::Create(target->Width(), target->Height());
  copy->ReadPixels(
      Engyn::Rect(0.f, 0.f, static_cast<float>(target->Width()), static_cast<float>(target->Height())), 0, 0);
  copy->Apply();
  Engyn::RenderTarget::SetActive(before);
  image->SetSprite(Engyn::Sprite::Create(
      copy, Engyn::Rect(0.f, 0.f, static_cast<float>(copy->Width()), static_cast<float>(copy->Height())),
      Engyn::Vector2(0.5f, 0.5f)));
}
