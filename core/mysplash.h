#pragma once
// The start-up picture, shown while the windows are created.
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

class TSplashForm : public QWidget {
  Q_OBJECT
 public:
  explicit TSplashForm(QWidget* owner = nullptr);  // CREATE
  ~TSplashForm() override;                          // DESTROY

  QLabel* Image;

  void ApplicationOnIdle();
  void ImagePaint();
  bool idleHookInstalled() const { return static_cast<bool>(idleHook_); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMetaObject::Connection idleHook_;
};

extern TSplashForm* SplashForm;
// How long each paint of the start-up picture holds the program (1500 ms; tests set 0).
extern int SPLASH_WAIT_MS;
