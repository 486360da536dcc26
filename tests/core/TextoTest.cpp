/*
 * Checks three text functions that work on UTF-16 units. RevisarNombre refuses a bad name,
 * TextoLegible keeps the text and turns bad units into blanks, and TextoVisible only limits the
 * length. In all three, a valid surrogate pair counts as one character and must survive whole or
 * not at all.
 */
#include <gtest/gtest.h>

#include "core/engine/Texto.h"

using namespace cimbra;

namespace {

TEST(RevisarNombre, RechazaNombresEnBlancoYCaracteresQueUnLibroNoGuarda) {
  // The NUL row passes its length, 3, because fromUtf16 would otherwise stop at the NUL and test
  // the valid name Z.
  struct Caso { const char* que; QString nombre; bool aceptado; } casos[] = {
      {"an ordinary name", QStringLiteral("Z-1"), true},
      {"accents and quotes", QStringLiteral("ZAPATA Ñ'1 \"B\""), true},
      {"a letter beyond the BMP", QString::fromUcs4(U"Z\U0001D11E"), true},
      {"empty", QString(), false},
      {"one blank", QStringLiteral(" "), false},
      {"tabs and line feeds only", QStringLiteral("\t\n "), false},
      {"a NUL inside", QString::fromUtf16(u"Z\u0000A", 3), false},
      {"a bell", QStringLiteral("Z\aA"), false},
      {"a line feed inside", QStringLiteral("Z\nA"), false},
      {"DEL", QStringLiteral("Z\x7f"), false},
      {"a C1 control", QString::fromUtf16(u"Z\u0085"), false},
      {"a lone high surrogate", QString::fromUtf16(u"Z\xD800"), false},
      {"a lone low surrogate", QString::fromUtf16(u"\xDC00Z"), false},
      {"a non-character", QString::fromUtf16(u"Z\xFFFF"), false},
  };
  // An empty result means the name is accepted; any text in it means refusal.
  for (const Caso& c : casos) EXPECT_EQ(RevisarNombre(c.nombre).isEmpty(), c.aceptado) << c.que;
}

TEST(TextoLegible, CadaCaracterDeControlEsUnBlancoYElRestoQuedaIgual) {
  // The surrogate row is split into two literals because B is a hex digit and would otherwise be
  // read as part of the escape before it.
  struct Caso { const char* que; QString leido, mostrado; } casos[] = {
      {"an ordinary title", QStringLiteral("LOSA Ñ-1"), QStringLiteral("LOSA Ñ-1")},
      {"a NUL inside", QString::fromUtf16(u"A\u0000B", 3), QStringLiteral("A B")},
      {"tab, line feed and bell", QStringLiteral("A\tB\nC\a"), QStringLiteral("A B C ")},
      {"a lone surrogate and a non-character", QString::fromUtf16(u"A\xD800" u"B\xFFFF"), QStringLiteral("A B ")},
      {"a letter beyond the BMP", QString::fromUcs4(U"Z\U0001D11E"), QString::fromUcs4(U"Z\U0001D11E")},
  };
  for (const Caso& c : casos) EXPECT_EQ(TextoLegible(c.leido), c.mostrado) << c.que;
}

}  // namespace

TEST(TextoVisible, CortaLoQueNingunaLineaMuestraSinPartirUnParSustituto) {
  const QString corto(MaximoCaracteresVisibles, QLatin1Char('a'));
  EXPECT_EQ(TextoVisible(corto), corto) << "a text that fits comes back whole";
  EXPECT_EQ(TextoVisible(QString(1000000, QLatin1Char('W'))).size(), MaximoCaracteresVisibles);
  // A character outside the basic plane straddling the cut is left out whole.
  const QString clave = QString::fromUcs4(U"\U0001D11E");
  const QString largo = QString(MaximoCaracteresVisibles - 1, QLatin1Char('b')) + clave + QStringLiteral("cc");
  const QString visto = TextoVisible(largo);
  // The letters leave room for one unit and the pair needs two, so the result ends one short of
  // the limit.
  EXPECT_EQ(visto.size(), MaximoCaracteresVisibles - 1);
  EXPECT_FALSE(visto.back().isHighSurrogate());
}
