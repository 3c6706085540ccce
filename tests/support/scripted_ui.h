#pragma once
// A stand-in for every modal dialog: tests queue the answers (file names, colours, OK/Cancel)
// and read back every text that was shown.
#include <QColor>
#include <QString>
#include <QStringList>
#include <deque>

#include "tests/support/qt_printers.h"

#include "platform/ui.h"

namespace korv::test {

class ScriptedUi : public Ui {
 public:
  // Answers, taken in order; an empty queue answers "cancel".
  std::deque<QString> fileAnswers;
  std::deque<QColor> colorAnswers;
  std::deque<bool> errorAnswers;  // true = OK

  // What was shown.
  QStringList messages;
  QStringList errors;       // full error box texts
  QStringList errorTitles;
  QStringList fileFilters;  // filter of every file dialog, in order
  QStringList fileDefaultExts;
  int killed = 0;

  void message(const QString& text) override { messages << text; }
  QString openFile(const QString& filter, const QString& defaultExt) override { return nextFile(filter, defaultExt); }
  QString saveFile(const QString& filter, const QString& defaultExt) override { return nextFile(filter, defaultExt); }
  QColor pickColor(const QColor&) override {
    if (colorAnswers.empty()) return {};
    QColor c = colorAnswers.front();
    colorAnswers.pop_front();
    return c;
  }
  bool errorBox(const QString& title, const QString& text) override {
    errorTitles << title;
    errors << text;
    if (errorAnswers.empty()) return true;
    bool ok = errorAnswers.front();
    errorAnswers.pop_front();
    return ok;
  }
  void killProgram() override { ++killed; }

 private:
  QString nextFile(const QString& filter, const QString& defaultExt) {
    fileFilters << filter;
    fileDefaultExts << defaultExt;
    if (fileAnswers.empty()) return {};
    QString f = fileAnswers.front();
    fileAnswers.pop_front();
    return f;
  }
};

// Installs a fresh ScriptedUi for the lifetime of the object.
class ScopedUi {
 public:
  ScopedUi();
  ~ScopedUi();
  ScriptedUi& operator*() { return *ui_; }
  ScriptedUi* operator->() { return ui_; }

 private:
  ScriptedUi* ui_;
};

}  // namespace korv::test
