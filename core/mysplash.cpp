#include "core/mysplash.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include "core/unit1.h"

TSplashForm* SplashForm = nullptr;
int SPLASH_WAIT_MS = SPLASH_DEFAULT_WAIT_MS;
std::function<void(int)> SPLASH_WAIT = korv::holdFor;

void korv::holdFor(int ms) {
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

TSplashForm::TSplashForm(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setWindowTitle("Startup");
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  Image = new QLabel(this);
  const QPixmap pic(":/bbb2");
  Image->setPixmap(pic);
  Image->setScaledContents(true);
  Image->installEventFilter(this);
  l->addWidget(Image);
  setFixedSize(pic.isNull() ? QSize(320, 200) : pic.size());
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
  // The toolkit has no idle event of its own: the moment the event loop is about to wait for
  // more events is the idle moment.
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
    idleHook_ = connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &TSplashForm::ApplicationOnIdle);
}

TSplashForm::~TSplashForm() {
  if (idleHook_) disconnect(idleHook_);
  if (SplashForm == this) SplashForm = nullptr;
}

void TSplashForm::ApplicationOnIdle() { hide(); }

void TSplashForm::ImagePaint() {
  if (SPLASH_WAIT) SPLASH_WAIT(SPLASH_WAIT_MS);
}

void TSplashForm::showAndPaintOnce() {
  paintWaitsLeft_ = 1;
  show();
  // Some platforms paint a window while showing it; that paint is the one, and a repaint
  // now would only draw the same picture again.
  if (paintWaitsLeft_ > 0) repaint();
  QApplication::processEvents();
  // A window the platform has not painted yet still holds the program once.
  if (paintWaitsLeft_ > 0) ImagePaint();
  paintWaitsLeft_ = -1;
}

void START_WINDOWS() {
  SplashForm = new TSplashForm(nullptr);
  SplashForm->showAndPaintOnce();
  CREATE_MAIN_WINDOW();
  SplashForm->ImagePaint();
  CREATE_TOOL_WINDOWS();
  SplashForm->close();
  SplashForm->deleteLater();
}

bool TSplashForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image && event->type() == QEvent::Paint) {
    // The picture is painted first, so it stays on screen while the paint handler waits.
    static_cast<QObject*>(Image)->event(event);
    if (paintWaitsLeft_ != 0) {
      if (paintWaitsLeft_ > 0) --paintWaitsLeft_;
      ImagePaint();
    }
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
