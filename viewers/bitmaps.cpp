#include "viewers/bitmaps.h"

TForm_bitmaps* Form_bitmaps = nullptr;

TForm_bitmaps::TForm_bitmaps(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Bitmaps");
  resize(640, 480);
  FormCreate();
}

void TForm_bitmaps::FormCreate() { move(0, 210); }
