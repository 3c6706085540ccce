#include "sine/view_sine.h"

TFormview_sine* Formview_sine = nullptr;

TFormview_sine::TFormview_sine(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Sine Analysis");
  resize(640, 480);
  FormCreate();
}

void TFormview_sine::FormCreate() { move(0, 210); }
