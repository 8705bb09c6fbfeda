#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/alert/IAlertView.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Alert {

// The iOS native alert, shown by the native plug-in library. Only the latest shown alert gets
// results: the result callback is one for the whole class.
class IosAlertView : public Engyn::Object,
                     public IAlertView,
                     public std::enable_shared_from_this<IosAlertView> {
 public:
  static constexpr const char* NotSupportedText = "IosAlertView is only supported on Ios";

  struct Data {
    std::string Message, Title, Signature;
    std::string Buttons;  // the titles joined by "|"
    bool Input = false;
  };
  // The native library's show: the data and the class-wide result callback, which it calls on
  // the main thread with "index[ text]". Set by whoever binds the library on the device.
  using NativeShow = std::function<void(const Data& data, void (*result)(const char* answer))>;
  static void SetNativeShow(NativeShow show);

  // NotSupportedError (NotSupportedText) on any platform but iOS.
  IosAlertView();

  void SetMessage(std::optional<std::string> message) override {
    _data.Message = std::move(message).value_or("");
  }
  void SetTitle(std::optional<std::string> title) override { _data.Title = std::move(title).value_or(""); }
  void SetSignature(std::optional<std::string> signature) override {
    _data.Signature = std::move(signature).value_or("");
  }
  void SetButtons(std::vector<std::string> buttons) override;
  void SetInput(bool input) override { _data.Input = input; }
  std::optional<std::string> InputText() const override { return _inputText; }
  void Show(ResultDelegate dlg) override;
  void Dispose() override {}
  std::shared_ptr<IAlertView> Clone() const override;

  const Data& GetData() const { return _data; }

  // The native answer: the decimal index (0 when it cannot be read), then optionally one space
  // and the field's text. Ignored when no alert was shown since start.
  static void OnNativeResult(std::string_view answer);
  // Forgets the latest shown alert (tests).
  static void ResetShown();

 private:
  Data _data;
  ResultDelegate _resultDelegate;
  std::optional<std::string> _inputText;
};

}  // namespace Lanternfold::Alert
