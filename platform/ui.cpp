/*
 * Holds one replaceable Ui object, a Qt-dialog implementation by default, through which messages,
 * file and colour pickers and error boxes are shown. Errors caught in guarded actions or during
 * event delivery go to reportError, whose box lets the user either ignore the error or end the
 * process at once. Also turns a "Description|pattern;pattern" filter string into Qt's name-filter
 * format.
 */
#include "platform/ui.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <cstdlib>
#include <exception>

#include "platform/errors.h"
#include "resources/resources.h"

namespace korv {

namespace {

class QtUi : public Ui {
 public:
  void message(const QString& text) override {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
  }
  QString openFile(const QString& filter, const QString& defaultExt) override {
    QFileDialog dlg(QApplication::activeWindow());
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    return run(dlg, filter, defaultExt);
  }
  QString saveFile(const QString& filter, const QString& defaultExt) override {
    QFileDialog dlg(QApplication::activeWindow());
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    return run(dlg, filter, defaultExt);
  }
  QColor pickColor(const QColor& initial) override {
    return QColorDialog::getColor(initial, QApplication::activeWindow());
  }
  bool errorBox(const QString& title, const QString& text) override {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                    QApplication::activeWindow());
    return box.exec() == QMessageBox::Ok;
  }
  // _Exit ends the process immediately, with no destructors or atexit handlers run.
  void killProgram() override { std::_Exit(1); }

 private:
  static QString run(QFileDialog& dlg, const QString& filter, const QString& defaultExt) {
    if (!filter.isEmpty()) dlg.setNameFilter(qtFilter(filter));
    // ".prg" and "prg" both give the suffix "prg".
    if (!defaultExt.isEmpty()) dlg.setDefaultSuffix(defaultExt.startsWith('.') ? defaultExt.mid(1) : defaultExt);
    // Cancelling, or accepting with no file, gives an empty string.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().first();
  }
};

std::unique_ptr<Ui>& current() {
  static std::unique_ptr<Ui> instance = std::make_unique<QtUi>();
  return instance;
}

}  // namespace

Ui& ui() { return *current(); }

std::unique_ptr<Ui> setUi(std::unique_ptr<Ui> next) {
  std::unique_ptr<Ui> prev = std::move(current());
  // A null argument puts a fresh Qt implementation in place, so ui() always has an object to
  // return.
  current() = next ? std::move(next) : std::make_unique<QtUi>();
  return prev;
}

QString applicationTitle() { return QStringLiteral("Korvadin"); }

QString errorBoxText(const QString& errorText) {
  QString t = errorText;
  // A full stop is added so the instructions that follow start after a finished sentence: "Disk
  // full" becomes "Disk full.".
  if (!t.endsWith('.')) t += '.';
  return t + "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
}

void reportError(const QString& errorText) {
  // OK returns and lets the program go on; Cancel kills it.
  if (!ui().errorBox(applicationTitle(), errorBoxText(errorText))) ui().killProgram();
}

void guarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    reportError(QString::fromStdString(e.what()));
  }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(applicationTitle());
  korvInitResources();
}

// An exception thrown from an event handler is reported here instead of leaving through Qt's event
// loop, and the event then counts as handled.
bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    reportError(QString::fromStdString(e.what()));
  }
  return true;
}

QString qtFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList out;
  // Takes the parts two at a time, so a trailing description without patterns is dropped.
  // "Programs|*.prg" gives "Programs (*.prg *.PRG)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // Patterns match either case, so "*.prg" also lists FILE.PRG on a case-sensitive disk.
    QStringList pats;
    for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      pats << p;
      if (p.toLower() != p) pats << p.toLower();
      if (p.toUpper() != p) pats << p.toUpper();
    }
    pats.removeDuplicates();
    out << parts[i] + " (" + pats.join(' ') + ")";
  }
  return out.join(";;");
}

}  // namespace korv
