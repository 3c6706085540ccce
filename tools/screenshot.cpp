// Makes the README's picture of the disassembler window: loads a program file through the
// main window's ".PRG" button, presses "Disassemble" and saves the window as PNG.
// Usage: korv_screenshot program.prg out.png (runs on any Qt platform; offscreen needs no display)
#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "core/unit1.h"
#include "disassembler/diss.h"
#include "disassembler/navigation.h"
#include "platform/ui.h"

namespace {

// Answers the file dialog with the program to load; any message ends the run as a failure.
class FixedAnswerUi : public korv::Ui {
 public:
  explicit FixedAnswerUi(QString file) : file_(std::move(file)) {}
  void message(const QString& text) override { fail(text); }
  QString openFile(const QString&, const QString&) override { return file_; }
  QString saveFile(const QString&, const QString&) override { return {}; }
  QColor pickColor(const QColor&) override { return {}; }
  bool errorBox(const QString& title, const QString& text) override {
    fail(title + ": " + text);
    return false;
  }
  void killProgram() override { std::exit(1); }

 private:
  [[noreturn]] static void fail(const QString& text) {
    std::fprintf(stderr, "korv_screenshot: %s\n", qPrintable(text));
    std::exit(1);
  }
  QString file_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s program.prg out.png\n", argv[0]);
    return 2;
  }
  korv::Application app(argc, argv);
  korv::setUi(std::make_unique<FixedAnswerUi>(QString::fromLocal8Bit(argv[1])));
  CREATE_ALL_WINDOWS();
  QTest::mouseClick(Form1->ToolButton1, Qt::LeftButton);
  Form_diss->show();
  QApplication::processEvents();
  QTest::mouseClick(Form_diss->Button1, Qt::LeftButton);
  QApplication::processEvents();
  Form_diss->PageControl1->setCurrentWidget(Form_diss->TabSheet2);
  // The listing scrolled to just above the code after the BASIC line, the way its scroll bar
  // would put it.
  const int32_t line = LocateListingLine("$080D");
  if (line >= 0) Form_diss->SynEdit1->verticalScrollBar()->setValue(std::max(0, line - 4));
  QApplication::processEvents();
  const bool saved = Form_diss->grab().save(QString::fromLocal8Bit(argv[2]), "PNG", 9);
  DESTROY_ALL_WINDOWS();
  if (!saved) {
    std::fprintf(stderr, "korv_screenshot: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
