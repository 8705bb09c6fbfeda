/*
 * Forwards clipboard calls to one replaceable backend, which starts as a plain string in memory.
 * Text is cleaned up on reading, not on writing.
 */
#include "platform/engyn/core/Clipboard.hpp"

#include <utility>

#include "platform/engyn/core/Text.hpp"

namespace Engyn {

namespace {

class MemoryClipboard final : public Clipboard::IBackend {
 public:
  void SetText(const std::string& text) override { _text = text; }
  std::string GetText() override { return _text; }

 private:
  std::string _text;
};

std::shared_ptr<Clipboard::IBackend>& Current() {
  // Made on first use, so no static initialisation order matters.
  static std::shared_ptr<Clipboard::IBackend> backend = std::make_shared<MemoryClipboard>();
  return backend;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
  Current()->SetText(std::string(text));
}

std::string Clipboard::GetText() {
  return Utf8::Sanitize(Current()->GetText());
}

std::shared_ptr<Clipboard::IBackend> Clipboard::SetBackend(std::shared_ptr<IBackend> backend) {
  // The slot is never left null, so SetText and GetText call through it unchecked.
  if (!backend) backend = std::make_shared<MemoryClipboard>();
  return std::exchange(Current(), std::move(backend));
}

}  // namespace Engyn
