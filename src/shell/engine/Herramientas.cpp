/*
 * Holds the fixed tables behind the main window's menus and buttons. Tool texts live in one table
 * keyed by identifier, while the menu, button bar and design lists carry only identifiers and
 * separators, so a bar is built by walking its list and looking each identifier up with
 * BuscarHerramienta. Each table is built on the first call and stays unchanged until the program
 * ends, which lets callers keep the references and pointers they get. A new tool needs its row in
 * the table as well as its identifier in the lists that should show it.
 */
#include "shell/engine/Herramientas.h"

namespace cimbra {

namespace {
// The braces fill Herramienta by position, so the argument order must follow the order of its
// fields. The texts are decoded as UTF-8 because captions and tooltips carry accented letters.
Herramienta H(const char* id, const char* caption, const char* tip, const char* cat) {
  return {QString::fromUtf8(id), QString::fromUtf8(caption), QString::fromUtf8(tip), QString::fromUtf8(cat)};
}
}  // namespace

// Being in this table does not put a tool on a bar: ID_Explorador has its row here and a place on
// the button bar, but no menu lists it. The category is likewise separate from the menu:
// ID_FranjaL has category Corridas and is listed under the ID_Losa menu.
const std::vector<Herramienta>& HerramientasPrincipal() {
  // Identifiers must stay unique, since a second row with the same one could not be reached
  // through BuscarHerramienta.
  static const std::vector<Herramienta> tabla = {
      H("ID_Nuevo", "&Crear Nuevo Proyecto...", " Crea un Nuevo Proyecto ", "Proyecto"),
      H("ID_Abrir", "&Abrir Proyecto Existente...", " Abrir un Proyecto Existente ", "Proyecto"),
      H("ID_Modificar", "Modificar el Proyecto...", " Modificar los Datos Generales del Proyecto ", "Proyecto"),
      H("ID_SalvarComo", "Salvar &Como...", " Salvar el Proyecto con otro Nombre ", "Proyecto"),
      H("ID_Eliminar", "Eliminar...", " Eliminar un Proyecto Existente ", "Proyecto"),
      H("ID_ConfigurarPantalla", "Configurar Pantalla...", " Configurar la Pantalla del Menú ", "Proyecto"),
      H("ID_Salida", "&Salida", " Salida del Programa ", "Proyecto"),
      H("ID_ZapatasD", "Análisis y Diseño de Vuzoduzurer Directas...", " Análisis y Diseño de Zapatas ", "Zapatas"),
      H("ID_ZapatasC", "Bases Combinadas Rectangulares...", " Bases Combinadas Rectangulares ", "Zapatas"),
      H("ID_ZapatasT", "Bases Combinadas Trapezoidales...", " Bases Combinadas Trapezoidales ", "Zapatas"),
      H("ID_ZapatasDR", "Bases Combinadas con dos Rectangulos...", " Bases Combinadas de dos Rectangulos ", "Zapatas"),
      H("ID_ZapatasV", "Bases Conectadas con Viga en Cantilever...", " Bases Conectadas con Viga en Cantilever ",
        "Zapatas"),
      H("ID_ZapatasL", "Bases Atensoradas de Lindero...", " Bases Atensoradas de Lindero ", "Zapatas"),
      H("ID_FranjaR", "Franja Rígida de Fundación...", " Franja Rígida de Fundación ", "Corridas"),
      H("ID_FranjaF", "Franja Elástica de Fundación...", " Franja Elástica de Fundación ", "Corridas"),
      H("ID_CabezalesP", "Análisis y Diseño de Cabezales de Pilotes...", " Análisis y Diseño de Cabezales de Pilotes ",
        "Cabezales"),
      H("ID_LosaF", "Losa Flexible de Fundación...", " Losa Flexible de Fundación (Espacial)", "Losa"),
      H("ID_LosaR", "Cálculo de los Esfuerzos en Losa Rígida...", " Cálculo de los Esfuerzos en Losa Rígida ", "Losa"),
      H("ID_FranjaR1", "Análisis de la Franja en Losa Rígida...", "Análisis de la Franja en Losa Rígida", "Losa"),
      H("ID_Marcus", "Coeficientes de Carga (método de Markus)...", " Coeficientes de Carga (método de Markus) ",
        "Losa"),
      H("ID_FranjaL", "Análisis y Diseño de Losas...", " Franja de Losa (Análisis y Diseño) ", "Corridas"),
      H("ID_FranjaR2", "Análisis y Diseño de Vigas de Apoyo...", " Análisis y Diseño de Vigas de Apoyo ", "Corridas"),
      H("ID_MurosC", "Análisis y Diseño de Muros en Cantilever...", " Análisis y Diseño de Muros en Cantilever ",
        "Muros"),
      H("ID_MurosG", "Análisis de Muros de Gravedad...", " Análisis de Muros de Gravedad ", "Muros"),
      H("ID_Terzaghi", "Zapatas (Fórmula de Terzaghi)...", " Zapatas (Fórmula de Terzaghi) ", "Capacidad Admisible"),
      H("ID_Meyerhof", "Zapatas (Fórmula de Meyerhof)...", " Zapatas (Fórmula de Meyerhof) ", "Capacidad Admisible"),
      H("ID_Hansen", "Zapatas (Fórmula de Hansen)...", " Zapatas (Fórmula de Hansen) ", "Capacidad Admisible"),
      H("ID_Arena", "Zapatas sobre Arenas (Número de Golpes)...", " Zapatas en Arena (Número de Golpes)",
        "Capacidad Admisible"),
      H("ID_CaquotKerisel", "Capacidad Admisible de Pilotes (Caquot-Kerisel)...", " Pilotes Caquot-Kerisel ",
        "Capacidad Admisible"),
      H("ID_Reparar", "Reparar y Compactar Archivos...", " Reparar y Compactar Archivos ", "Mantenimiento"),
      H("ID_Temas", "Temas de Ayuda...", " Temas de Ayuda ", "Ayuda"),
      H("ID_Soporte", "Soporte Técnico...", " Soporte Técnico ", "Ayuda"),
      H("ID_Tutorial", "Tutorial de Cimbra...", "Tutorial de Cimbra...", "Ayuda"),
      H("ID_Manual", "Manual de Vuzoduzurer 2024...", " Manual de Vuzoduzurer 2024 ", "Ayuda"),
      H("ID_Web", "Vyrtek en la Web", " Vyrtek en la Web ", "Ayuda"),
      H("ID_Correo", "Enviar un Correo Electrónico", " Enviar un Correo Electrónico ", "Ayuda"),
      H("ID_Sobre", "Acerca de Cimbra...", " Acerca de Cimbra ", "Ayuda"),
      H("ID_Explorador", "Explorador de Windows...", " Explorador de Windows ", "General"),
  };
  return tabla;
}

// Linear search with an exact, case-sensitive match: ID_Abrir is found, id_abrir is not. The
// pointer leads into the static table, so the caller must not delete it.
const Herramienta* BuscarHerramienta(const QString& id) {
  for (const Herramienta& h : HerramientasPrincipal())
    if (h.id == id) return &h;
  // Reached for the separator "|" and for the menus' own identifiers such as ID_Proyecto, which
  // have no row in the table. Callers that walk a bar's list must therefore handle separators or
  // test for null.
  return nullptr;
}

// Menus come in display order, and each entry list keeps the order of its string. The entries name
// tools by identifier only, so a changed caption in the tool table needs no change here.
const std::vector<MenuPrincipalDef>& MenusPrincipal() {
  // Cuts a list at its blanks: "ID_MurosC | ID_MurosG" becomes three entries, with "|" standing as
  // an entry of its own. A separator therefore needs a blank on both sides, while doubled blanks
  // do no harm because empty parts are dropped.
  auto L = [](const char* s) { return QString::fromUtf8(s).split(QLatin1Char(' '), Qt::SkipEmptyParts); };
  static const std::vector<MenuPrincipalDef> menus = {
      {QStringLiteral("&Proyecto"), QStringLiteral("ID_Proyecto"),
       L("ID_Nuevo | ID_Abrir ID_Modificar | ID_SalvarComo | ID_ConfigurarPantalla | ID_Salida")},
      {QStringLiteral("&ZapatasDirectas"), QStringLiteral("ID_Zapatas"),
       L("ID_ZapatasD | ID_ZapatasC ID_ZapatasT ID_ZapatasDR ID_ZapatasV | ID_ZapatasL")},
      {QStringLiteral("&FranjasContinuas"), QStringLiteral("ID_Corridas"), L("ID_FranjaR | ID_FranjaF")},
      {QStringLiteral("&Cabezales"), QStringLiteral("ID_Cabezales"), L("ID_CabezalesP")},
      {QStringLiteral("Losa&Flexible"), QStringLiteral("ID_LosaFlexible"), L("ID_LosaF")},
      {QStringLiteral("&LosaRígida"), QStringLiteral("ID_Losa"),
       L("ID_LosaR | ID_FranjaR1 | ID_Marcus ID_FranjaL ID_FranjaR2")},
      {QStringLiteral("&Muros"), QStringLiteral("ID_Muros"), L("ID_MurosC | ID_MurosG")},
      {QStringLiteral("CapacidadAdmisible"), QStringLiteral("ID_Cap.Admisible"),
       L("ID_Terzaghi ID_Meyerhof ID_Hansen | ID_Arena | ID_CaquotKerisel")},
      {QStringLiteral("Mantenimiento"), QStringLiteral("ID_Mantenimiento"), L("ID_Reparar")},
      {QStringLiteral("&Ayuda"), QStringLiteral("ID_Ayuda"), L("ID_Temas | ID_Manual | ID_Sobre")},
  };
  return menus;
}

// Uses the same notation as the menu entries, but as one flat list without captions or groups.
const QStringList& BarraBotonesPrincipal() {
  // The compiler joins these pieces into one string before the split, so each piece but the last
  // must end in a blank. Without it "|" and ID_ZapatasV would fuse into a single entry that
  // matches no tool.
  static const QStringList barra = QStringLiteral(
      "ID_Abrir | ID_Nuevo ID_Modificar | ID_ZapatasD | ID_ZapatasC | ID_ZapatasT | ID_ZapatasDR | "
      "ID_ZapatasV | ID_ZapatasL | ID_FranjaR | ID_FranjaF | ID_CabezalesP | ID_LosaF | ID_LosaR | "
      "ID_FranjaR1 | ID_Marcus | ID_FranjaL | ID_FranjaR2 | ID_MurosC | ID_MurosG | ID_Manual | ID_Explorador")
                                       .split(QLatin1Char(' '), Qt::SkipEmptyParts);
  return barra;
}

// Plain identifiers without separators, in the same order as they have on the button bar. The two
// lists are written out separately, so a new design tool has to be added to both. The bearing
// capacity tools, such as ID_Terzaghi, are not part of this list.
const QStringList& HerramientasDiseno() {
  static const QStringList ids = {
      QStringLiteral("ID_ZapatasD"),  QStringLiteral("ID_ZapatasC"),   QStringLiteral("ID_ZapatasT"),
      QStringLiteral("ID_ZapatasDR"), QStringLiteral("ID_ZapatasV"),   QStringLiteral("ID_ZapatasL"),
      QStringLiteral("ID_FranjaR"),   QStringLiteral("ID_FranjaF"),    QStringLiteral("ID_CabezalesP"),
      QStringLiteral("ID_LosaF"),     QStringLiteral("ID_LosaR"),      QStringLiteral("ID_FranjaR1"),
      QStringLiteral("ID_Marcus"),    QStringLiteral("ID_FranjaL"),    QStringLiteral("ID_FranjaR2"),
      QStringLiteral("ID_MurosC"),    QStringLiteral("ID_MurosG")};
  return ids;
}

}  // namespace cimbra
