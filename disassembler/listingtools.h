#pragma once
// The listing's tools as plain routines: the address checks of a selection, the two
// Quicksearch searches, the lines Disable to Data adds to the exclude list, the shakers' text,
// the position that follows the listing's view, the double-click preview, the bookmark checks
// and the "Jump to RAM" table. They take texts and line sources (the navigation's) and return
// what the handler shows, so they run without a window.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

#include "disassembler/navigation.h"
#include "platform/addressrange.h"

namespace korv {

// ---- Address texts in selections and lines -------------------------------------------------

// The value of an address selection (see isAddressSelection): exactly "$" and four characters
// each 0-9 or A-F (upper case); -1 for anything else, lower-case letters, blanks and longer
// texts included.
int32_t addressSelectionValue(QStringView text);

// The value of the address text a line begins with (its first five characters), -1 when it
// begins with none (label and separator lines, lines shorter than five characters).
int32_t leadingAddress(QStringView line);

// The range two selected lines stand for: from the first line's address up to the byte before
// the last line's address. Both lines must begin with an address text and the start must lie
// below the end; otherwise there is no range.
std::optional<AddressRange> selectedLinesRange(QStringView firstLine, QStringView lastLine);

// ---- Quicksearch ---------------------------------------------------------------------------

// "RAM Address": the three-byte instruction entries of the last run whose instruction text
// holds the selection (case-sensitive), as "address_instruction" in entry order. No result
// when the selection is not an address selection.
std::optional<QStringList> quicksearchAddress(QStringView selection);

// "RAM Range": the three-byte instruction entries whose absolute operand (characters 5 to 9
// of the instruction text) lies in the range of the first and the last selected line.
// No result when those lines give no range.
std::optional<QStringList> quicksearchRange(QStringView firstLine, QStringView lastLine);
// The same search over a range already checked.
QStringList quicksearchRange(AddressRange range);

// ---- Disable to Data -----------------------------------------------------------------------

// The exclude-list line an entry adds and the address text the listing returns to.
struct DisableEntry {
  QString line;
  QString jumpTo;
};

// "1st Byte" (1), "1st and 2nd Byte" (2), "1st to 3rd Byte" (3) on an address selection.
// The range never passes $FFFF: at the end of memory it ends there, so that the line keeps
// the four-digit columns the decoder reads.
std::optional<DisableEntry> disableBytes(int count, QStringView selection);
// "selected Range" from the first and the last selected line.
std::optional<DisableEntry> disableRange(QStringView firstLine, QStringView lastLine);

// The single line the listing shows while the automatic re-run works.
inline const QString kStandByText = QStringLiteral("Please stand by...");

// ---- Shakers -------------------------------------------------------------------------------

// The three trials of the Code Shaker (`illegal` false: PASS1_PREVIEW) or the Illegal Shaker
// (`illegal` true: PASS1_ILLEGAL) from an address selection, each as a heading block and one
// line per trial entry. No result when the selection is not an address selection.
std::optional<QStringList> shakerText(bool illegal, QStringView selection);

// ---- Listing position and preview ----------------------------------------------------------

// The position that follows the view: from the fifth line shown (top line t counted from 1,
// so index t + 3) upward, the first five characters of the first line that begins with an
// address text. Index 0 is never examined; no result when no line from there up to index 1
// begins with one.
std::optional<QString> viewPosition(int topLine, const LineSource& lines);

// The preview pane's text for the found line h: "Preview:", then the lines h - 4 to h + 95,
// an empty line for each index outside the listing.
QStringList previewText(int32_t h, const LineSource& lines);
constexpr int kPreviewBefore = 4;
constexpr int kPreviewLines = 100;

// ---- Jump menus and bookmarks --------------------------------------------------------------

// One entry of "Jump to RAM": its caption and the address text it passes to the search.
struct RamJump {
  QString caption;
  QString address;
};
// The sixteen entries, "RAM $0000" (which passes "$0008") to "RAM $F000".
const std::array<RamJump, 16>& ramJumps();

// The caption of a bookmark slot that holds no address yet.
inline const QString kEmptyBookmark = QStringLiteral("<empty>");
constexpr int kBookmarkSlots = 10;

// The caption "Set Bookmark" gives a slot for the selection; no result (the slot stays as
// it is) unless the selection is an address selection.
std::optional<QString> bookmarkCaption(QStringView selection);
// The address text "Jump to Bookmark" passes for a slot's caption; no result for "<empty>"
// and for any other caption that is no address selection.
std::optional<QString> bookmarkTarget(const QString& caption);

}  // namespace korv
