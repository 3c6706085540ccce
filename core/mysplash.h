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
  // Holds the program with the picture on the screen (SPLASH_WAIT); start-up calls it twice.
  // Painting the picture never waits: the painted frame reaches the screen only after the paint.
  void ImagePaint();
  bool idleHookInstalled() const { return static_cast<bool>(idleHook_); }

  // Start-up's first showing: the window is shown and painted, and the first wait begins only
  // once the painted picture is on the screen; then the pending messages are processed once.
  void showAndPaintOnce();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMetaObject::Connection idleHook_;
  bool pictureShown_ = false;  // painted since the window was last shown
};

extern TSplashForm* SplashForm;
// How long each of start-up's two waits holds the program (1500 ms; tests set 0).
constexpr int SPLASH_DEFAULT_WAIT_MS = 1500;
extern int SPLASH_WAIT_MS;
// How ImagePaint holds the program for that long (korv::holdFor); tests put a counter, or a
// look at the screen, in its place.
extern std::function<void(int ms)> SPLASH_WAIT;
namespace korv {
// Blocks the calling thread for `ms` milliseconds (nothing for 0 or less).
void holdFor(int ms);
}  // namespace korv

// Start-up from showing the splash to closing it: the splash shown and painted, the main
// window created, the splash's second wait, the tool windows created hidden, the splash closed
// and handed over for release. The caller shows the main window and runs the event loop.
void START_WINDOWS();
