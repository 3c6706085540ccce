#include "core/mysplash.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

TSplashForm* SplashForm = nullptr;
int SPLASH_WAIT_MS = 1500;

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
  if (SPLASH_WAIT_MS > 0) QThread::msleep(static_cast<unsigned long>(SPLASH_WAIT_MS));
}

bool TSplashForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image && event->type() == QEvent::Paint) {
    // The picture is painted first, so it stays on screen while the paint handler waits.
    static_cast<QObject*>(Image)->event(event);
    ImagePaint();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
