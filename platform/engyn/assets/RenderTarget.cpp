/*
 * Makes render targets in CPU memory and reuses temporary ones through a pool that belongs to the
 * current engine. Borrow hands out a free target of the same size, depth and format or makes one,
 * GiveBack marks it free, and a sweep at the end of the frame destroys those that stayed unused
 * too long. The pool also holds the active target. A texture view is made on first request and
 * refreshed by Changed.
 */
#include "platform/engyn/assets/RenderTarget.hpp"

#include <algorithm>
#include <string>

#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Engyn {

// The running engine's temporary targets and its active target.
class RenderTargetPool {
 public:
  explicit RenderTargetPool(Engine& engine) {
    engine.Hook(FrameHook::EndOfFrame) += Action<>::Keyed(this, "render target pool", [this] { Sweep(); });
  }

  Ref<RenderTarget> Borrow(int w, int h, int depth, RenderTargetFormat format) {
    // All four properties have to match, as a pooled target is never resized. A reused target
    // still has its earlier pixels, while a new one starts out transparent.
    for (Entry& e : _entries)
      if (!e.held && e.target && e.target->_width == w && e.target->_height == h &&
          e.target->_depthBits == depth && e.target->_format == format) {
        e.held = true;
        // Clears the mark left by GiveBack; otherwise Active would drop this target as soon as it
        // was made active.
        e.target->_released = false;
        return e.target;
      }
    Ref<RenderTarget> made = RenderTarget::Create(w, h, depth, format);
    made->_pooled = true;
    _entries.push_back({made, true, 0});
    return made;
  }

  void GiveBack(const Ref<RenderTarget>& target) {
    auto it =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.target == target; });
    // The end test has to come first, since the other tests read the entry. An unknown target or a
    // second return only logs a warning and changes nothing.
    if (it == _entries.end() || !it->held || !target) {
      Debug::LogWarning(it == _entries.end() ? "A render target that was not borrowed was given back"
                                             : "A render target was given back twice");
      return;
    }
    it->held = false;
    // The sweep counts the unused frames from here.
    it->freedAt = Time::frameCount();
    target->_released = true;
    // A returned target must not stay active, as the next borrower may get it.
    if (_active == target) _active = {};
  }

  int Count() const { return static_cast<int>(_entries.size()); }
  Ref<RenderTarget> _active;

 private:
  struct Entry {
    Ref<RenderTarget> target;
    bool held;
    int freedAt;
  };
  void Sweep() {
    const int now = Time::frameCount();
    std::erase_if(_entries, [&](Entry& e) {
      if (!e.target) return true;
      // A target given back in frame 100 stays until frame 100 + UnusedFramesKept; borrowing it
      // before then keeps it. Entries whose target is already gone were dropped above, held or
      // not.
      if (e.held || now - e.freedAt < RenderTarget::UnusedFramesKept) return false;
      Destroy(e.target.Get());
      return true;
    });
  }
  std::vector<Entry> _entries;
};

namespace {
RenderTargetPool& Pool() {
  // The pool is looked up on each call, so it is always the one of the engine current at that
  // moment.
  return Engine::Current().Module<RenderTargetPool>();
}
}  // namespace

Ref<RenderTarget> RenderTarget::Create(int width, int height, int depthBits, RenderTargetFormat format) {
  auto bad = [](int side) { return side <= 0 || side > MaxSide; };
  if (bad(width) || bad(height))
    throw OutOfRangeError("render target size " + std::to_string(width) + " x " + std::to_string(height) +
                          " is outside 1.." + std::to_string(MaxSide) + " a side");
  auto target = std::make_shared<RenderTarget>();
  target->SetName("RenderTarget " + std::to_string(width) + "x" + std::to_string(height));
  target->_width = width;
  target->_height = height;
  target->_depthBits = depthBits;
  target->_format = format;
  // Sets the pixel count for the target's lifetime; SetPixels accepts only spans of this length.
  // The factors are widened first so that the product is computed in size_t.
  target->_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 0));
  return Ref<RenderTarget>(std::move(target));
}

Ref<RenderTarget> RenderTarget::Borrow(int width, int height, int depthBits, RenderTargetFormat format) {
  auto bad = [](int side) { return side <= 0 || side > MaxSide; };
  // Create refuses the size with its own error, so a bad request never reaches the pool.
  if (bad(width) || bad(height)) return Create(width, height, depthBits, format);  // throws
  return Pool().Borrow(width, height, depthBits, format);
}

void RenderTarget::GiveBack(const Ref<RenderTarget>& target) {
  Pool().GiveBack(target);
}

int RenderTarget::PooledCount() {
  return Pool().Count();
}

Ref<RenderTarget> RenderTarget::Active() {
  // Taken by reference so that clearing a released target also clears it in the pool.
  Ref<RenderTarget>& active = Pool()._active;
  if (active && active->_released) active = {};
  return active;
}

void RenderTarget::SetActive(const Ref<RenderTarget>& target) {
  Pool()._active = target;
}

bool RenderTarget::SetPixels(std::span<const Color32> pixels) {
  // A span of the wrong length is refused whole, with the pixels and the version left as they
  // were.
  if (pixels.size() != _pixels.size()) return false;
  std::copy(pixels.begin(), pixels.end(), _pixels.begin());
  Changed();
  return true;
}

void RenderTarget::Changed() {
  // The version goes up on every change, even when there is no texture yet to refresh.
  ++_version;
  if (_texture) _texture->SetPixels32(_pixels);
}

Ref<Texture2D> RenderTarget::AsTexture() {
  // Created once from the current pixels; from then on Changed copies new pixels into the same
  // texture, so callers may keep it.
  if (!_texture) {
    _texture = Texture2D::Create(_width, _height, Name());
    _texture->SetPixels32(_pixels);
  }
  return _texture;
}

}  // namespace Engyn
