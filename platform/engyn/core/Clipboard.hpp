#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace Engyn {

// The system clipboard's text. Without a window the text is kept in memory; the desktop host
// puts the system's in while it lives. Main thread only.
class Clipboard {
 public:
  class IBackend {
   public:
    virtual ~IBackend() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() = 0;
  };

  static void SetText(std::string_view text);
  // Well-formed UTF-8: a malformed byte from the system becomes U+FFFD.
  static std::string GetText();
  // None restores the in-memory clipboard; the previous backend is returned.
  static std::shared_ptr<IBackend> SetBackend(std::shared_ptr<IBackend> backend);
};

}  // namespace Engyn
