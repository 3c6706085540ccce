#pragma once
// The start-up picture, shown while the windows are created.
#include <QLabel>
#include <QMetaObject>
#include <QWidget>
#include <functional>

class TSplashForm : public QWidget {
  Q_OBJECT
 public:
  explicit TSplashForm(QWidget* owner = nullptr);  // CREATE
  ~TSplashForm() override;                          // DESTROY

  QLabel* Image;

  void ApplicationOnIdle();
  void ImagePaint();
  bool idleHookInstalled() const { return static_cast<bool>(idleHook_); }

  // Start-up's first showing: the window is shown and repainted at once, and the pending
  // messages are processed once, with one wait in all. Whichever paint comes first (the
  // platform may paint a window already while showing it) waits; the painting still pending
  // from showing it draws the picture without waiting again.
  void showAndPaintOnce();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMetaObject::Connection idleHook_;
  // Paints that may still wait; -1: every paint waits.
  int paintWaitsLeft_ = -1;
};

extern TSplashForm* SplashForm;
// How long each paint of the start-up picture holds the program (1500 ms; tests set 0).
constexpr int SPLASH_DEFAULT_WAIT_MS = 1500;
extern int SPLASH_WAIT_MS;
// How the paint handler holds the program for that long (korv::holdFor); tests put a counter
// in its place.
extern std::function<void(int ms)> SPLASH_WAIT;
namespace korv {
// Blocks the calling thread for `ms` milliseconds (nothing for 0 or less).
void holdFor(int ms);
}  // namespace korv

// Start-up from showing the splash to closing it: the splash shown and painted, the main
// window created, the splash's second wait, the tool windows created hidden, the splash closed
// and handed over for release. The caller shows the main window and runs the event loop.
void START_WINDOWS();
