// The little ripper's controls: the handler reads the fields, the work routines check them and
// build the file.
#include "core/base.h"
#include "core/ripfile.h"
#include "core/unit1.h"
#include "platform/filewriter.h"
#include "platform/ui.h"

// Runs on every toggle of BIN, and because the two radio buttons are exclusive, this also covers
// every change of PRG; the save-address field is enabled only in PRG mode.
void TForm1::RadioButton2Change() { MaskEdit3->setEnabled(RadioButton1->isChecked()); }

void TForm1::Button1Click() {
  using namespace korv;
  const bool prg = RadioButton1->isChecked();
  RipRequest request;
  // The save-address text is passed only in PRG mode, so a disabled field's leftover contents
  // never reach the check.
  const QString refusal =
      checkRipFields(MaskEdit1->text(), MaskEdit2->text(), prg, prg ? MaskEdit3->text() : QString(), request);
  if (!refusal.isEmpty()) {
    ui().message(refusal);
    return;
  }
  // A cancelled dialog gives an empty name, and then nothing is written or logged.
  const QString fileName = ui().saveFile(prg ? "Program Files|*.prg" : "Binary Files|*.bin", QString());
  if (fileName.isEmpty()) return;
  korv::writeFileBytes(fileName, BUILD_RIP_FILE(request.range, request.prg, request.saveAddress));
  for (const QString& line : RIP_LOG_LINES(request.range, request.prg, request.saveAddress, fileName))
    SynMemo1->addLine(line);
  // Moves the caret to the last line so the newly added save lines are in view.
  SynMemo1->moveCaretToLine(SynMemo1->lineCount() - 1);
}
