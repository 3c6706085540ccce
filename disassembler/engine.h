#pragma once
// The disassembler's work routines: the opcode and comment tables, the linear decoder and the
// two trial decoders, the target verdicts, the result lists, the interpreter and byte-sequence
// scans and the listing text. They read the memory image and the disassembly tables of the
// shared state and take everything the window holds (exclude list, check boxes, fields,
// options) as plain values, so they run without a window.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/base.h"
#include "platform/textlines.h"

// ---- Opcode table -------------------------------------------------------------------------

// Writes the 256 constant rows of MYOPCODES: row 0 BRK, rows 1-150 the documented opcodes,
// rows 151-255 the undocumented ones.
void OPCODEFILLER();

// ---- Comment table ------------------------------------------------------------------------

// Writes the 611 rows of DISCOMMENT (I/O registers, BASIC and KERNAL entry points).
void COMMENTFILLER();

// ---- Decoders -----------------------------------------------------------------------------

// Decodes the whole image into INTERNALDISS (IDN), clears INTERNALREF and sets IDNREF to 1.
// `ignoreList` is the exclude list, one range a line: columns 2-5 start, 10-13 end.
// A damaged line raises korv::ConvertError at the first loaded byte.
int32_t PASS1(const QStringList& ignoreList);

// Trial decoders for the shakers: 11 entries from image cell START (address + 1) into
// INTERNALDISS_PRE / INTERNALDISS_ILLEGAL; the iterations DISSY1 and DISSY2 are forced to
// data (-1 forces nothing). PASS1_ILLEGAL also knows the undocumented opcodes.
int32_t PASS1_PREVIEW(int32_t START, int32_t DISSY1, int32_t DISSY2);
int32_t PASS1_ILLEGAL(int32_t START, int32_t DISSY1, int32_t DISSY2);

// ---- Target verdicts ----------------------------------------------------------------------

// Judges every JMP absolute, JSR and branch of the entries PASS1 made: verdicts, label texts,
// references. `skipJsr2020` and `skipJmp4C4C` are the two "Ignore Trap Sequences" boxes.
int32_t PASS2(bool skipJsr2020, bool skipJmp4C4C);

// ---- Result lists -------------------------------------------------------------------------

inline QStringList JMP_JAMLIST;
inline QStringList JMP_PROLIST;
inline QStringList JSR_JAMLIST;
inline QStringList JSR_PROLIST;
inline QStringList BRS_JAMLIST;
inline QStringList BRS_PROLIST;
inline QStringList INTERPRETERLIST1;
inline QStringList INTERPRETERLIST2;
inline QStringList INTERPRETERLIST3;
inline QStringList SEQUENCELIST1;
inline QStringList SEQUENCELIST2;
inline QStringList SEQUENCELIST3;
inline QStringList SOP_LIST;
inline QStringList CIA1_LIST;
inline QStringList CIA2_LIST;
inline QStringList VIC2_GFX;
inline QStringList VIC2_IRQ;
inline QStringList VIC2_SPRITES;
inline QStringList SID_LIST;
inline QStringList SCREEN_LIST;
inline QStringList COLORRAM_LIST;
inline QStringList CLEARSCREEN_LIST;
inline QStringList SELFJUMP_LIST;
inline QStringList QUICKSEARCH;

// The result list that item `index` (0-27) of the list selector shows; nullptr for the four
// separator items and for any index outside 0-27.
QStringList* RESULTLIST(int index);

// Fills the seventeen lists of the analysis from the entries of PASS1 and PASS2.
// `snatchSnippets` is "Snatch Snippets", `startChecked` "Start:", `startField` the text of
// the start address field (four characters, or fewer when not filled).
int32_t PASS4(bool snatchSnippets, bool startChecked, const QString& startField);

// ---- Interpreter and byte-sequence scans --------------------------------------------------

// The texts of the scan fields on the "Options" page, as the masked edits give them (address
// fields: the four characters typed; sequence fields: the typed characters without commas).
struct TSCANFIELDS {
  QString INTERSTART[3] = {"0000", "0000", "0000"};  // MaskEdit4, 6, 8
  QString INTEREND[3] = {"FFFF", "FFFF", "FFFF"};    // MaskEdit5, 7, 9
  QString PATTERN[3] = {"JSR $1000", "($FB),Y", "JMP $08"};  // Edit2, 3, 4
  QString SEQSTART[3] = {"0000", "0000", "0000"};    // MaskEdit10, 12, 14
  QString SEQEND[3] = {"FFFF", "FFFF", "FFFF"};      // MaskEdit11, 13, 15
  QString SEQUENCE[3] = {"A9008D20D08D21D0", "78A900", "0158"};  // MaskEdit16, 17, 18
};

// Checks the fields (a failing check returns the message to show and leaves all six lists as
// they were), then refills INTERPRETERLIST1-3 and SEQUENCELIST1-3 and returns an empty text.
// An empty pattern finds nothing.
QString PASS5(const TSCANFIELDS& fields);

// ---- Listing ------------------------------------------------------------------------------

// Builds the listing from the entries and references of the run, as one text with its line
// index, and writes SLISTFROM and SLISTTO (line numbers counted from 1) of every reference. `makeBlaBla`: 'Autoadd Comments:' Yes; `beautyLines`:
// 'Insert Beauty Blanklines:' Yes; `concatBadBytes`: 'CONCAT Bad Bytes' Yes.
korv::TextLines BUILDLISTING(bool makeBlaBla, bool beautyLines, bool concatBadBytes);

// The separator line of the listing.
inline const QString LISTINGSEPARATOR = QStringLiteral("//------------------------------");
