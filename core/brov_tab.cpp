// The hex window's BROV tab: Load, Save, Run and Clear read the editor, hand its lines to the
// interpreter and show what it returns.
#include "core/brov.h"
#include "core/viewhex.h"
#include "platform/ui.h"

namespace {
// The editor's lines; an empty editor has none.
QStringList editorLines(const korv::TextPane* pane) { return pane->lineCount() == 0 ? QStringList() : pane->lines(); }
}  // namespace

void Tform_viewhex::Button1Click() {
  const QString name = korv::ui().openFile(QString(), QString());
  if (name.isEmpty()) return;
  // Read first: a file that cannot be read leaves the typed script in the editor.
  bool crlf = false;
  const QStringList lines = LOAD_SCRIPT_FILE(name, crlf);
  SynEdit1->clear();
  SynEdit1->setLines(lines);
  SCRIPT_CRLF = crlf;
}

void Tform_viewhex::Button2Click() {
  const QString name = korv::ui().saveFile(QString(), QString());
  if (name.isEmpty()) return;
  SAVE_SCRIPT_FILE(name, editorLines(SynEdit1), SCRIPT_CRLF);
}

void Tform_viewhex::Button4Click() {
  const QString message = RUN_BROV_SCRIPT(editorLines(SynEdit1), [] {
    DO_UPDATE_GRID16();
    DO_UPDATE_GRID32();
  });
  if (!message.isEmpty()) SynEdit2->addLine(message);
}

void Tform_viewhex::Button5Click() { SynEdit1->clear(); }
