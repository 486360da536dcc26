#pragma once
// Reading and writing the current row of an element list, shared by every element table.
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

// Reads the columns of the current row of a list. A value outside its box is named to the
// caller; a number is kept as read, so that the design refuses it naming the field; what is no
// number (NaN, infinities, a text, a null) keeps the field's initial value.
class LectorFila {
 public:
  explicit LectorFila(Registros& lista) : lista_(lista) {}
  void Real(const char* c, double& destino, double minimo, double maximo = MaximoCajaReal) {
    const auto v = lista_.numeroEn(QLatin1String(c), minimo, maximo);
    if (v) {
      destino = *v;
      return;
    }
    Anotar(c);
    const double leido = lista_.numero(QLatin1String(c));
    if (!lista_.esNulo(QLatin1String(c)) && std::isfinite(leido)) destino = leido;
  }
  int64_t Entero(const char* c, int64_t minimo, int64_t maximo) {
    const auto v = lista_.enteroEn(QLatin1String(c), minimo, maximo);
    if (v) return *v;
    Anotar(c);
    return EnteroComprobado<int16_t>(lista_.numero(QLatin1String(c))).value_or(0);
  }
  // An option flag: Jet's -1 (or 1) is yes, 0 no; any other value is refused by name and reads no.
  bool Opcion(const char* c) {
    const auto v = lista_.enteroEn(QLatin1String(c), -1, 1);
    if (v) return *v != 0;
    Anotar(c);
    return false;
  }
  QString Mensaje() const {
    if (columna_.isEmpty()) return {};
    return MensajeRechazoColumna(lista_, columna_);
  }

 private:
  void Anotar(const char* c) {
    if (columna_.isEmpty()) columna_ = QLatin1String(c);
  }
  Registros& lista_;
  QString columna_;
};

// Reads the columns of a query's current row. The first value refused (a text that is no number,
// NaN, infinities, a value outside its range) is named by file, table and column in `error`, and
// `fallo` stays set: the caller drops what it read. A null is refused like them.
struct LectorConsulta {
  QString archivo;
  QString* error = nullptr;
  double limite = 1e12;  // the largest magnitude of a value without a range of its own
  bool fallo = false;

  void Fallar(const QString& tabla, const QString& columna) {
    if (!fallo && error) *error = MensajeValorFueraDeRango(archivo, tabla, columna);
    fallo = true;
  }
  double Numero(const QSqlQuery& q, int i, const QString& tabla, const QString& columna) {
    return Numero(q, i, tabla, columna, -limite, limite);
  }
  double Numero(const QSqlQuery& q, int i, const QString& tabla, const QString& columna, double minimo, double maximo) {
    const QVariant v = q.value(i);
    if (v.isNull()) {
      Fallar(tabla, columna);
      return 0.0;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d) || d < minimo || d > maximo) {
      Fallar(tabla, columna);
      return 0.0;
    }
    return d;
  }
  int32_t Entero(const QSqlQuery& q, int i, const QString& tabla, const QString& columna, int32_t minimo,
                 int32_t maximo) {
    const QVariant v = q.value(i);
    if (v.isNull()) {
      Fallar(tabla, columna);
      return 0;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    const auto r = ok ? EnteroComprobado<int32_t>(d, minimo, maximo) : std::nullopt;
    if (!r) {
      Fallar(tabla, columna);
      return 0;
    }
    return *r;
  }
  // An option flag: Jet's -1 (or 1) is yes, 0 no.
  bool Opcion(const QSqlQuery& q, int i, const QString& tabla, const QString& columna) {
    return Entero(q, i, tabla, columna, -1, 1) != 0;
  }
};

// Sets the columns on the current row and writes it: all or none (a failed column cancels the edit).
inline bool FijarColumnas(Registros& lista, std::initializer_list<std::pair<const char*, QVariant>> columnas) {
  if (lista.posicion() == 0) return false;
  for (const auto& [columna, valor] : columnas) {
    if (!lista.fijar(QLatin1String(columna), valor)) {
      lista.cancelarActualizacion();
      return false;
    }
  }
  if (lista.actualizar()) return true;
  lista.cancelarActualizacion();
  return false;
}

// Adds a row with the columns set and writes it: all or none.
inline bool AgregarFila(Registros& lista, std::initializer_list<std::pair<const char*, QVariant>> columnas) {
  if (!lista.agregarNuevo()) return false;
  for (const auto& [columna, valor] : columnas) {
    if (!lista.fijar(QLatin1String(columna), valor)) {
      lista.cancelarActualizacion();
      return false;
    }
  }
  if (lista.actualizar()) return true;
  lista.cancelarActualizacion();
  return false;
}

}  // namespace cimbra
