// The BROV script interpreter on arbitrary script text, run over a loaded snapshot-like state.
// SAVE lines keep their ranges but have their file name replaced by one in the scratch folder,
// so a script can never write anywhere else.
#include <QDir>

#include "core/base.h"
#include "core/brov.h"
#include "fuzz/fuzz_support.h"
#include "platform/errors.h"

namespace {

void resetForScript() {
  RESET_SHARED_STATE();
  korv::resetScriptState();
  // Something in every table the commands copy from, so that moves and transfers carry data.
  for (long k = 1; k <= 65536; ++k) MYC64BUFFER[k] = static_cast<uint8_t>(k * 7);
  for (long k = 1; k <= 16; ++k) VICE_CIA1[k] = VICE_CIA2[k] = static_cast<uint8_t>(k);
  for (long k = 1; k <= 48; ++k) VICE_VICII_BASE[k] = static_cast<uint8_t>(k);
  for (long k = 1; k <= 1024; ++k) VICE_VICII[k] = static_cast<uint8_t>(k & 15);
}

QStringList confined(QStringList script) {
  const QString target = QDir(korv::fuzz::scratchDir()).filePath("out.bin");
  for (int i = 0; i < script.size(); ++i) {
    const int32_t cmd = GET_CMD_ID(script, i);
    if (cmd != BROV_SAVE_BINARY && cmd != BROV_SAVE_PROGRAM) continue;
    const int32_t mark = GET_PARAMETER(script, 1, i, '#');
    if (mark > 0) script[i] = SCRIPT_LINE(script, i).left(mark) + target;
  }
  return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  resetForScript();
  bool crlf = false;
  const QStringList script = confined(SPLIT_SCRIPT_TEXT(korv::fuzz::inputBytes(data, size), crlf));
  try {
    RUN_BROV_SCRIPT(script, [] {});
  } catch (const korv::FileError&) {
    // A file that cannot be written is reported to the user; not a fault.
  }
  JOIN_SCRIPT_LINES(script, crlf);
  return 0;
}
