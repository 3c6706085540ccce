// The little ripper: saves an address range of the memory image as a BIN or PRG file.
#include "core/unit1.h"

void TForm1::RadioButton2Change() { MaskEdit3->setEnabled(RadioButton1->isChecked()); }

void TForm1::Button1Click() {}
