#include <gtest/gtest.h>

#include <QTest>

#include "core/base.h"
#include "core/viewhex.h"
#include "tests/support/windows.h"

using namespace korv;
using namespace korv::test;

namespace {
class HexGridTest : public WindowsTest {};
}  // namespace

TEST_F(HexGridTest, LooksOfTheGrids) {
  StringGrid& g = *form_viewhex->Grid1;
  // 19 columns are the address column, 16 byte columns, a blank column and the text column; 4097
  // rows are one heading row plus 65536 / 16 = 4096 data rows.
  EXPECT_EQ(g.colCount(), 19);
  EXPECT_EQ(g.gridRowCount(), 4097);
  // The same layout at 32 bytes per row gives 1 + 32 + 1 + 1 = 35 columns and 1 + 65536 / 32 =
  // 2049 rows.
  EXPECT_EQ(form_viewhex->Grid2->colCount(), 35);
  EXPECT_EQ(form_viewhex->Grid2->gridRowCount(), 2049);
  EXPECT_EQ(g.columnColor(0), QColor(0xC4, 0xE1, 0xFF));
  EXPECT_EQ(g.columnColor(1), QColor(Qt::white));
  EXPECT_EQ(g.columnColor(2), QColor(0xE0, 0xF0, 0xFF));
  EXPECT_EQ(g.columnColor(16), QColor(0xE0, 0xF0, 0xFF));
  EXPECT_EQ(g.columnColor(17), QColor(Qt::white));
  EXPECT_EQ(g.columnColor(18), QColor(0xE0, 0xF0, 0xFF));
  EXPECT_EQ(form_viewhex->SemaphorGrid1->columnWidth(0), 50);
  EXPECT_EQ(form_viewhex->SemaphorGrid1->columnWidth(5), 24);
  EXPECT_EQ(form_viewhex->SemaphorGrid1->columnWidth(18), 140);
  EXPECT_EQ(form_viewhex->SemaphorGrid2->columnWidth(34), 280);
  EXPECT_EQ(form_viewhex->windowTitle(), "Hex");
  EXPECT_EQ(form_viewhex->PageControl1->count(), 4);
  EXPECT_EQ(form_viewhex->PageControl1->tabText(2), "CIA1/CIA2/VIC-II");
  EXPECT_EQ(form_viewhex->PageControl1->currentIndex(), 0);
  EXPECT_EQ(form_viewhex->pos(), QPoint(0, 210));
  EXPECT_EQ(form_viewhex->SynEdit1->lines(), QStringList({"BROV 0.1"}));
  EXPECT_EQ(form_viewhex->SynEdit2->lines(), QStringList({"Messages"}));
}

TEST_F(HexGridTest, FillWritesHeadingsAddressesAndUnknownCells) {
  PRG_SIZE = 2;  // an empty program file
  FILL_HEXVIEW_GRID_16();
  FILL_HEXVIEW_GRID_32();
  StringGrid& g = *form_viewhex->Grid1;
  EXPECT_EQ(g.cell(1, 0), "00");
  EXPECT_EQ(g.cell(16, 0), "0F");
  EXPECT_EQ(g.cell(0, 0), "");
  EXPECT_EQ(g.cell(17, 0), "");
  EXPECT_EQ(g.cell(18, 0), "");
  EXPECT_EQ(g.cell(0, 1), "$0000");
  // The last data row, 4096, starts at (4096 - 1) * 16 = $FFF0.
  EXPECT_EQ(g.cell(0, 4096), "$FFF0");
  EXPECT_EQ(g.cell(16, 4096), "??");
  EXPECT_EQ(g.cell(17, 5), "");
  EXPECT_EQ(form_viewhex->Grid2->cell(32, 0), "1F");
  EXPECT_EQ(form_viewhex->Grid2->cell(0, 2048), "$FFE0");
  // Row 4097 is one past the last row, and the grid throws instead of growing.
  EXPECT_THROW(g.cell(1, 4097), IndexError);
}

TEST_F(HexGridTest, RefreshShowsTheImage) {
  PRG_SIZE = 2;
  FILL_HEXVIEW_GRID_16();
  FILL_HEXVIEW_GRID_32();
  memAt(0x0000) = 0x01;
  memAt(0xFFFE) = 0x41;
  memAt(0xFFFF) = 0xC1;
  // Nothing changes before a refresh.
  EXPECT_EQ(form_viewhex->Grid1->cell(1, 1), "??");
  QTest::mouseClick(form_viewhex->Button3, Qt::LeftButton);
  StringGrid& g = *form_viewhex->Grid1;
  for (int r = 1; r <= 4096; r += 131)
    for (int c = 1; c <= 16; ++c) ASSERT_NE(g.cell(c, r), "??");
  EXPECT_EQ(g.cell(1, 1), "01");
  EXPECT_EQ(g.cell(15, 4096), "41");
  EXPECT_EQ(g.cell(16, 4096), "C1");
  // The text column maps each byte as a screen code: the $01 at $0000 gives 'a' and the fifteen
  // zero bytes give '@'.
  EXPECT_EQ(g.cell(18, 1), "a@@@@@@@@@@@@@@@");
  // $41 and $C1 both show as 'A' because the text column ignores the top bit.
  EXPECT_EQ(g.cell(18, 4096), "@@@@@@@@@@@@@@AA");
  EXPECT_EQ(g.cell(0, 1), "$0000");
  EXPECT_EQ(form_viewhex->Grid2->cell(32, 2048), "C1");
  EXPECT_EQ(form_viewhex->Grid2->cell(34, 1).size(), 32);
}

TEST(HexGridMarkers, WholeCellTextsOnly) {
  // "yes", "No" and "MAYBE" show that case is ignored, while a trailing dot, a prefix or an empty
  // text gives 0.
  EXPECT_EQ(markerKind("yes"), 1);
  EXPECT_EQ(markerKind("No"), 2);
  EXPECT_EQ(markerKind("MAYBE"), 3);
  EXPECT_EQ(markerKind("yes."), 0);
  EXPECT_EQ(markerKind("noyes"), 0);
  EXPECT_EQ(markerKind(""), 0);
}
