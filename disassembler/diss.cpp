#include "disassembler/diss.h"

TForm_diss* Form_diss = nullptr;

TForm_diss::TForm_diss(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Disassembler");
  resize(640, 480);
  FormCreate();
}

void TForm_diss::FormCreate() { move(0, 210); }
