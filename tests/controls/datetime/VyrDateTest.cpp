#include <gtest/gtest.h>

#include <QTest>

#include "controls/datetime/VyrDate.h"

namespace cimbra {
namespace {

TEST(VyrDate, DiaPrimeroAlMostrarYAlTeclear) {
  VyrDate d;
  d.resize(120, 24);
  d.show();
  d.SetValue(QDate(2024, 3, 5));
  EXPECT_EQ(d.Editor()->text(), QStringLiteral("05/03/2024"));
  int cambios = 0;
  QObject::connect(&d, &VyrDate::Change, [&] { ++cambios; });
  d.Editor()->setFocus();
  d.Editor()->setCursorPosition(0);
  QTest::keyClicks(d.Editor(), QStringLiteral("12012023"));
  EXPECT_EQ(d.Value(), QDate(2023, 1, 12));
  EXPECT_GE(cambios, 1);
  // Up steps the part under the caret: here the month.
  d.Editor()->setCursorPosition(3);
  QTest::keyClick(d.Editor(), Qt::Key_Up);
  EXPECT_EQ(d.Value(), QDate(2023, 2, 12));
  d.Editor()->setCursorPosition(0);
  QTest::keyClick(d.Editor(), Qt::Key_Down);
  EXPECT_EQ(d.Value(), QDate(2023, 2, 11));
}

}  // namespace
}  // namespace cimbra
