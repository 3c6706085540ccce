#include "viewers/screens.h"

TForm_Screens* Form_Screens = nullptr;

TForm_Screens::TForm_Screens(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Charsets and Screens");
  resize(640, 480);
  FormCreate();
}

void TForm_Screens::FormCreate() { move(0, 210); }
