#include <gtest/gtest.h>

#include <QTest>

#include "controls/option/VyrOption.h"

namespace cimbra {
namespace {

TEST(VyrOption, ElegirUnaLimpiaLasDemasDelMismoContenedor) {
  QWidget marco1, marco2;
  auto* a = new VyrOption(&marco1);
  auto* b = new VyrOption(&marco1);
  auto* c = new VyrOption(&marco2);
  a->resize(100, 20);
  b->resize(100, 20);
  a->SetValue(true);
  c->SetValue(true);
  b->SetValue(true);
  EXPECT_FALSE(a->Value());
  EXPECT_TRUE(b->Value());
  EXPECT_TRUE(c->Value()) << "another container keeps its choice";
  marco1.show();
  QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_TRUE(a->Value());
  EXPECT_FALSE(b->Value());
}

}  // namespace
}  // namespace cimbra
