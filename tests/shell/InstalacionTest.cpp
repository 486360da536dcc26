/*
 * Checks where the user's name comes from. NombreDeCuenta works on plain strings, so its rules are
 * tried from a table; UsuarioInstalacion reads a settings file, so its test runs inside an
 * EntornoShell and rewrites that file between checks. The account's name is the fallback whenever
 * the file gives no user.
 */
#include <gtest/gtest.h>

#include "EntornoShell.h"
#include "shell/engine/Instalacion.h"

namespace cimbra {
namespace {

// The name is the text before the first comma, trimmed; when that leaves nothing the login stands
// in, and with neither the result is empty.
TEST(Instalacion, NombreDeCuentaTomaElNombreCompletoOElDeIngreso) {
  struct Caso {
    const char* que;
    const char* gecos;
    const char* login;
    const char* nombre;
  };
  const Caso casos[] = {
      {"full name before room and phones", "Ana María Pérez,Oficina 3,555-1234,,", "aperez", "Ana María Pérez"},
      {"full name alone", "Luis Rojas", "lrojas", "Luis Rojas"},
      {"blanks around the name dropped", "  Luis Rojas  ,", "lrojas", "Luis Rojas"},
      {"only room and phones: the login", ",Oficina 3,555-1234,,", "aperez", "aperez"},
      {"empty comment: the login", "", "aperez", "aperez"},
      {"blank comment: the login", "   ", "aperez", "aperez"},
      {"no comment field: the login", nullptr, "aperez", "aperez"},
      {"nothing at all", nullptr, nullptr, ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(NombreDeCuenta(c.gecos, c.login), QString::fromUtf8(c.nombre)) << c.que;
}

TEST(Instalacion, UsuarioDeLaInstalacionAntesQueElDeLaCuenta) {
  prueba::EntornoShell e(QStringLiteral("instalacion"));
  // No settings file: the account's name, never an empty user line.
  EXPECT_EQ(UsuarioInstalacion(), UsuarioSistema());
  EXPECT_FALSE(UsuarioInstalacion().isEmpty());
  prueba::EscribirTodo(ArchivoInstalacion(), "[Instalacion]\nUsuario=\n");
  EXPECT_EQ(UsuarioInstalacion(), UsuarioSistema());
  prueba::EscribirTodo(ArchivoInstalacion(), "[Instalacion]\nUsuario=  INGENIERIA DEL SUR  \n");
  EXPECT_EQ(UsuarioInstalacion(), QStringLiteral("INGENIERIA DEL SUR"));
}

}  // namespace
}  // namespace cimbra
