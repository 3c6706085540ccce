#pragma once
// Everything modal goes through one replaceable interface: message boxes, file dialogs, the
// colour picker and the top-level error box. The program installs the Qt dialogs; tests
// install a scripted stand-in that answers and records.
#include <QApplication>
#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace korv {

class Ui {
 public:
  virtual ~Ui() = default;
  // Modal message box with one OK button.
  virtual void message(const QString& text) = 0;
  // File dialogs: the chosen name, or an empty string when the user cancelled.
  // `filter` uses the "Description|*.ext" form; `defaultExt` is added to a name without one.
  virtual QString openFile(const QString& filter, const QString& defaultExt) = 0;
  virtual QString saveFile(const QString& filter, const QString& defaultExt) = 0;
  // Custom colour for a colour box; an invalid colour when cancelled.
  virtual QColor pickColor(const QColor& initial) = 0;
  // The top-level error box; true for OK (go on), false for Cancel.
  virtual bool errorBox(const QString& title, const QString& text) = 0;
  // Ends the program at once (Cancel in the error box).
  virtual void killProgram() = 0;
};

Ui& ui();
// Installs a new interface and returns the previous one.
std::unique_ptr<Ui> setUi(std::unique_ptr<Ui> next);

// The application's title, used as the error box's title.
QString applicationTitle();

// The full text of the error box for an error text.
QString errorBoxText(const QString& errorText);

// Shows the error box for an error and carries out the answer.
void reportError(const QString& errorText);

// Runs one action the way an event handler runs: any error ends the action and reaches the
// error box; the caller goes on either way.
void guarded(const std::function<void()>& action);

// Calls the handler with the signal's arguments when it takes them, and without otherwise.
// A template of its own, so that the call not taken depends on its parameters and is never
// compiled (inside the lambda below it would not depend on any and some compilers reject it).
template <typename Handler, typename... Args>
void callHandler(const Handler& handler, Args&&... args) {
  if constexpr (std::is_invocable_v<const Handler&, Args...>)
    handler(std::forward<Args>(args)...);
  else
    handler();
}

// Connects a signal to a handler that runs guarded: an error inside the handler ends it and
// reaches the error box without unwinding through the toolkit.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection onSignal(Sender* sender, Signal signal, QObject* context, Handler handler) {
  return QObject::connect(sender, signal, context, [handler](auto&&... args) {
    guarded([&] { callHandler(handler, args...); });
  });
}

// The application object: routes every error that escapes an event handler to the error box,
// so the event loop goes on after an action failed.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Converts a "Description|*.ext|Other|*.x" filter into the form the Qt dialog takes.
QString qtFilter(const QString& filter);

}  // namespace korv
