#include "core/mysplash.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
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

namespace {
// How long start-up gives the windowing system to put the splash on the screen before it waits
// all the same, and how often it looks meanwhile.
constexpr int kExposeLimitMs = 2000;
constexpr int kExposePollMs = 2;
}  // namespace

void TSplashForm::showAndPaintOnce() {
  pictureShown_ = false;
  show();
  // On a real display the window is painted only once the windowing system has exposed it, and
  // the frame is on the screen only once the windowing system has taken it: a wait inside the
  // paint, or before the exposure, holds the program with nothing on the screen. So the picture
  // is painted first and the wait follows once the display has caught up with it.
  QElapsedTimer looked;
  looked.start();
  while (!pictureShown_ && looked.elapsed() < kExposeLimitMs) {
    QGuiApplication::sync();
    if (!pictureShown_) QThread::msleep(kExposePollMs);
  }
  QGuiApplication::sync();
  ImagePaint();
  QApplication::processEvents();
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
  // The frame painted now reaches the screen only after this event; start-up waits then.
  if (watched == Image && event->type() == QEvent::Paint && isVisible()) pictureShown_ = true;
  return QWidget::eventFilter(watched, event);
}
