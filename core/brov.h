#pragma once
// The BROV script: a line-oriented command language that saves, injects, moves, fills and
// copies memory of the image and the snapshot registers. The routines work on the script's
// lines as plain strings; the hex window's BROV tab only reads its editor and shows the result.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// The line being run, as parsed; the values of the last parsed line stay after a run.
inline int32_t LINE_COUNT = 0;        // lines of the script at the start of the run
inline int32_t PARA_START = 0;        // first "$" value
inline int32_t PARA_ENDE = 0;         // second "$" value
inline int32_t PARA_TARGET = 0;       // third "$" value: target, or load address of SAVE PROGRAM
inline int32_t PARA_AMOUNT = 0;       // byte count of INJECT
inline int32_t PARA_WHAT = 0;         // third "$" value as a byte: fill byte, first INJECT byte
inline int32_t PARA_SAVENAMEINT = 0;  // position of the file-name marker "#"
inline QString PARA_SAVENAME;         // the file name

namespace korv {
// Puts the interpreter's line count and parameters back to their start values.
void resetScriptState();
}  // namespace korv

// Command numbers of GET_CMD_ID.
enum : int32_t {
  BROV_NONE = 0,
  BROV_SAVE_BINARY = 1,
  BROV_SAVE_PROGRAM = 2,
  BROV_REM = 3,
  BROV_INJECT = 4,
  BROV_MOVE_RAM = 5,
  BROV_TRANSFER_COLORRAM = 6,
  BROV_TRANSFER_VIC = 7,
  BROV_TRANSFER_CIA1 = 8,
  BROV_TRANSFER_CIA2 = 9,
  BROV_FILL = 10,
  BROV_UPDATE_GRIDS = 11,
  BROV_IFDO = 12,
};

// Line SHELL_LINE_NUMBER (0-based) of the script as every routine reads it: trailing blanks
// and tabs are dropped, so they never end up in a file name. A number outside the script reads
// as an empty line.
QString SCRIPT_LINE(const QStringList& SCRIPT, int32_t SHELL_LINE_NUMBER);

// The command number 1 to 12 of the line, 0 for none. Keywords are searched case-sensitively
// anywhere in the line; when several occur the highest number wins.
int32_t GET_CMD_ID(const QStringList& SCRIPT, int32_t SHELL_LINE_NUMBER);
// 1-based position of the MYPOS-th marker MYCHAR ("$" counted from the left, "#" from the
// right), or -1. The last character is never examined and a marker found second to last is
// refused.
int32_t GET_PARAMETER(const QStringList& SCRIPT, int32_t MYPOS, int32_t SHELL_LINE_NUMBER, QChar MYCHAR);
// The four-digit (GET_VALUE) or two-digit (GET_VALUESMALL) value after position MYPOS: digits
// "0"-"9" and "A"-"F" only; -1 when invalid, missing or MYPOS is -1.
int32_t GET_VALUE(const QStringList& SCRIPT, int32_t SHELL_LINE_NUMBER, int32_t MYPOS);
int32_t GET_VALUESMALL(const QStringList& SCRIPT, int32_t SHELL_LINE_NUMBER, int32_t MYPOS);
// Every character after position MYPOS to the end of the line; empty for MYPOS -1.
QString GET_VALUETEXT(const QStringList& SCRIPT, int32_t SHELL_LINE_NUMBER, int32_t MYPOS);

// The commands. Each returns 0 when carried out and -1, having changed nothing, when its range
// would reach outside the 65536 addresses of the image or outside its snapshot array. With END
// below START nothing is copied (the SAVE commands write a file without range bytes).
int32_t DO_SAVE_BINARY(int32_t START, int32_t ENDE, const QString& SAVENAME);
int32_t DO_SAVE_PROGRAM(int32_t START, int32_t ENDE, int32_t SAVETO, const QString& SAVENAME);
// Writes AMOUNT data bytes of the line from START on: the n-th byte is the line's (n + 2)-th
// "$" value, $FF where that value is missing or invalid.
int32_t DO_INJECT(const QStringList& SCRIPT, int32_t START, int32_t AMOUNT, int32_t SHELL_LINE_NUMBER);
int32_t DO_MOVE_RAM(int32_t START, int32_t ENDE, int32_t TARGET);
int32_t DO_TRANSFER_COLORRAM(int32_t START, int32_t ENDE, int32_t TARGET);
int32_t DO_TRANSFER_VIC(int32_t START, int32_t ENDE, int32_t TARGET);
int32_t DO_TRANSFER_CIA1(int32_t START, int32_t ENDE, int32_t TARGET);
int32_t DO_TRANSFER_CIA2(int32_t START, int32_t ENDE, int32_t TARGET);
int32_t DO_FILL(int32_t START, int32_t ENDE, int32_t WHAT);

// Runs the script from its first line. Returns the line for the message pane when a line
// fails (the run ends there; the lines before it stay carried out), or an empty string when
// every line ran. UPDATE_GRIDS is called for the UPDATE GRIDS command (may be empty).
QString RUN_BROV_SCRIPT(const QStringList& SCRIPT, const std::function<void()>& UPDATE_GRIDS);

// Script files: 8-bit text; on reading a line ends at CR LF, LF or CR, and HAD_CRLF tells
// whether any CR LF pair occurred. On writing every line gets LF, or CR LF when CRLF is set.
QStringList SPLIT_SCRIPT_TEXT(const QByteArray& TEXT, bool& HAD_CRLF);
QByteArray JOIN_SCRIPT_LINES(const QStringList& LINES, bool CRLF);
// Reads a whole script file; raises FileError when it cannot be opened or read.
QStringList LOAD_SCRIPT_FILE(const QString& FILENAME, bool& HAD_CRLF);
// Writes the lines in one go; raises FileError when the file cannot be created or written.
void SAVE_SCRIPT_FILE(const QString& FILENAME, const QStringList& LINES, bool CRLF);
