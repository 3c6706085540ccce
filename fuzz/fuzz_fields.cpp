// The masked address and sequence fields and the hex texts they feed: whatever is put into a
// field, its text keeps to the mask, and every conversion either gives a value or refuses.
#include <QString>
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "platform/errors.h"
#include "platform/hexconv.h"
#include "platform/maskedit.h"
#include "platform/ui.h"

namespace {

// The fields are widgets: they need an application, started once on the offscreen platform
// and kept for the life of the process, since the fields kept in statics must never outlive
// it and the order of destruction at exit is not ours to choose.
void startQt() {
  static korv::Application* app = nullptr;
  if (app) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "korvadin-fuzz";
  static char* argv[] = {name, nullptr};
  app = new korv::Application(argc, argv);
}

// The masks the program's fields use.
const char* const kMasks[] = {"$aaaa;0;_", "aa,aa,aa,aa,aa,aa,aa,aa,aa,aa;0;_"};

// Made once and kept, like the application they need.
korv::MaskEdit& field(int which) {
  static korv::MaskEdit* fields[2] = {};
  if (!fields[which]) {
    startQt();
    fields[which] = new korv::MaskEdit(kMasks[which]);
  }
  return *fields[which];
}

void convert(const QString& text) {
  try {
    korv::hexToInt(text);
  } catch (const korv::ConvertError&) {
  }
  try {
    korv::strToInt(text);
  } catch (const korv::ConvertError&) {
  }
  korv::isValidAddressField(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int which = data[0] & 1;
  const QString value = QString::fromUtf8(korv::fuzz::inputBytes(data + 1, size - 1));
  korv::MaskEdit& f = field(which);
  f.clear();
  f.setText(value);
  const QString text = f.text();
  const qsizetype places = QString(kMasks[which]).section(';', 0, 0).count('a');
  if (text.size() > places) std::abort();
  convert(value);
  convert(text);
  if (which == 0 && korv::isValidAddressField(text)) {
    const int32_t v = korv::hexToInt(text);
    if (v < 0 || v > 0xFFFF || korv::intToHex(v, 4) != text.toUpper()) std::abort();
  }
  return 0;
}
