#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Alert {

// The index of the pressed button, 0 for the first of Buttons.
using ResultDelegate = std::function<void(int32_t button)>;

// A modal alert. The container holds one as a prototype: callers clone it, set the texts on the
// clone, show the clone and dispose of it when done. A text of none is not shown at all; the
// empty text is shown empty.
class IAlertView : public virtual Engyn::IDisposable {
 public:
  virtual void SetMessage(std::optional<std::string> message) = 0;
  virtual void SetTitle(std::optional<std::string> title) = 0;
  // A short reference shown with the message (an error code, for support).
  virtual void SetSignature(std::optional<std::string> signature) = 0;
  // The button titles, in display order.
  virtual void SetButtons(std::vector<std::string> buttons) = 0;
  // Shows a one-line text field.
  virtual void SetInput(bool input) = 0;
  // The field's text at the last press; none before.
  virtual std::optional<std::string> InputText() const = 0;
  // Calls `dlg` once, on the main thread, with the pressed button's index.
  virtual void Show(ResultDelegate dlg) = 0;
  // A new, unshown alert of the same kind.
  virtual std::shared_ptr<IAlertView> Clone() const = 0;
};

}  // namespace Lanternfold::Alert
