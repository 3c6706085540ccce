#pragma once
// What a DisColors theme must look like, however the picture of a pane is taken (a grab of the
// widget, or of the screen over it).
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <functional>

#include "disassembler/diss.h"
#include "disassembler/navigation.h"
#include "tests/support/fixtures.h"

namespace korv::test {

// The listing, the preview and the result list each show mostly the theme's background, with
// text of the theme's colour on it.
inline void expectPanesReadable(const DisTheme& theme, const std::function<QImage(QWidget*)>& picture) {
  const std::pair<const char*, QWidget*> panes[] = {{"listing", Form_diss->SynEdit1->viewport()},
                                                         {"preview", Form_diss->SynEdit2->viewport()},
                                                         {"result list", Form_diss->ListBox1->viewport()}};
  for (const auto& [name, surface] : panes) {
    const QImage shot = picture(surface);
    const int area = shot.width() * shot.height();
    ASSERT_GT(area, 0) << name;
    EXPECT_GT(pixelsNear(shot, theme.background, 0), area / 2) << theme.name << ", " << name;
    EXPECT_GT(pixelsNear(shot, theme.text), 20) << theme.name << ", " << name;
  }
}

}  // namespace korv::test
