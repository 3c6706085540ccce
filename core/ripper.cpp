// The little ripper: saves an address range of the memory image as a BIN or PRG file.
#include "core/base.h"
#include "core/unit1.h"
#include "platform/errors.h"
#include "platform/filewriter.h"
#include "platform/hexconv.h"
#include "platform/ui.h"

QByteArray BUILD_RIP_FILE(int32_t start, int32_t end, bool prg, int32_t saveAddress) {
  QByteArray out;
  const qsizetype n = end >= start ? static_cast<qsizetype>(end) - start + 1 : 0;
  if (n > 0) {
    // Only the 65536 C64 addresses are the image; the spare cells behind them are not.
    if (start < 0) korv::throwIndexError(start, 0, 0xFFFF);
    if (end > 0xFFFF) korv::throwIndexError(end, 0, 0xFFFF);
  }
  out.reserve(n + (prg ? 2 : 0));
  if (prg) {
    out.append(static_cast<char>(saveAddress & 0xFF));
    out.append(static_cast<char>((saveAddress >> 8) & 0xFF));
  }
  if (n > 0) out.append(reinterpret_cast<const char*>(MYC64BUFFER.span(start + 1, n)), n);
  return out;
}

QStringList RIP_LOG_LINES(int32_t start, int32_t end, bool prg, int32_t saveAddress, const QString& fileName) {
  using korv::intToHex;
  const QString mode = prg ? "Mode: Progam - Saveaddress: $" + intToHex((saveAddress >> 8) & 0xFF, 2) +
                                 intToHex(saveAddress & 0xFF, 2)
                           : QString("Mode: Binary");
  return {"Saving Data to File: ", "RAM-Range: $" + intToHex(start, 4) + "-$" + intToHex(end, 4), mode, fileName};
}

void TForm1::RadioButton2Change() { MaskEdit3->setEnabled(RadioButton1->isChecked()); }

void TForm1::Button1Click() {
  using namespace korv;
  const QString startText = MaskEdit1->text();
  if (!isValidAddressField(startText)) {
    ui().message("Please enter a valid memory address.");
    return;
  }
  const int32_t start = hexToInt(startText);
  const QString endText = MaskEdit2->text();
  if (!isValidAddressField(endText)) {
    ui().message("Please enter a valid memory address.");
    return;
  }
  const int32_t end = hexToInt(endText);
  if (!(start < end)) {
    ui().message("Check save range.");
    return;
  }
  const bool prg = RadioButton1->isChecked();
  int32_t saveAddress = 0;
  if (prg) {
    const QString saveText = MaskEdit3->text();
    if (!isValidAddressField(saveText)) {
      ui().message("Please enter a valid save address.");
      return;
    }
    const int32_t low = hexToInt(saveText.mid(2, 2));
    const int32_t high = hexToInt(saveText.left(2));
    saveAddress = high * 256 + low;
  }
  const QString fileName = ui().saveFile(prg ? "Program Files|*.prg" : "Binary Files|*.bin", QString());
  if (fileName.isEmpty()) return;
  korv::writeFileBytes(fileName, BUILD_RIP_FILE(start, end, prg, saveAddress));
  for (const QString& line : RIP_LOG_LINES(start, end, prg, saveAddress, fileName)) SynMemo1->addLine(line);
  SynMemo1->moveCaretToLine(SynMemo1->lineCount() - 1);
}
