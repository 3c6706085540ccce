// Start-up: splash, main window, the tool windows hidden, then the event loop.
#include <QIcon>

#include "core/mysplash.h"
#include "core/unit1.h"
#include "platform/ui.h"

int main(int argc, char** argv) {
  korv::Application app(argc, argv);
  app.setWindowIcon(QIcon(":/mainicon"));

  START_WINDOWS();
  Form1->show();
  const int rc = app.exec();
  DESTROY_ALL_WINDOWS();
  return rc;
}
