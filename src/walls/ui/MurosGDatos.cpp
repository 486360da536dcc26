/*
 * Builds the form for one gravity wall and carries its values between the boxes and the shared
 * record DatosMuroGravedad. ColoquePantalla fills the boxes from that record with colocando_ set,
 * so the change handlers do not take loading for editing. A vertex count typed by the user is only
 * marked as pending; AplicarVertices resizes the matching grid when the box loses focus or Enter
 * is pressed. Salvar checks the boxes, writes a copy of the record to the database and replaces
 * the shared record only when that succeeded.
 */
#include "walls/ui/MurosGDatos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/engine/Estado.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"
#include "walls/engine/TablasMuros.h"
#include "walls/ui/BocetoMuro.h"

namespace cimbra {

namespace {

const QString kCaptionMuroG = QStringLiteral("Cimbra 2024");
const QString kTituloMuroG = QStringLiteral("Muro de Gravedad...");

// The field of the wall each box Double<i> shows (index 0 unused).
constexpr double DatosMuroGravedadT::* kCamposMuroG[14] = {
    nullptr,
    &DatosMuroGravedadT::PesoET,  &DatosMuroGravedadT::AnguloFT,    &DatosMuroGravedadT::AnguloIT,
    &DatosMuroGravedadT::CohesionT, &DatosMuroGravedadT::SobreCargaT, &DatosMuroGravedadT::PesoEB,
    &DatosMuroGravedadT::AnguloFB, &DatosMuroGravedadT::CohesionB,   &DatosMuroGravedadT::x,
    &DatosMuroGravedadT::Y,       &DatosMuroGravedadT::Ao,          &DatosMuroGravedadT::FD,
    &DatosMuroGravedadT::Df};

// A wall outline's grid: "No" in the corner, "Coordenadas" over X and Y in metres.
void PrepararRejillaVertices(Grid* g) {
  // Columns 1 and 2 hold X and Y under three header rows: the joint title, the axis letters and
  // the units.
  g->fijarColumnas(2);
  g->fijarFilasEncabezado(3);
  g->fijarTexto(0, 0, QStringLiteral("No"));
  g->fijarTextoEncabezado(1, 1, QStringLiteral("Coordenadas"));
  g->unirEncabezado(1, 1, 1, 2);
  g->fijarTextoEncabezado(2, 1, QStringLiteral("X"));
  g->fijarTextoEncabezado(2, 2, QStringLiteral("Y"));
  g->fijarTextoEncabezado(3, 1, QStringLiteral("m"));
  g->fijarTextoEncabezado(3, 2, QStringLiteral("m"));
  FormatoNumero f;
  f.decimales = 2;
  g->fijarFormatoNumero(Bloque::Columnas(1, 2), f);
  g->fijarAnchoColumna(1, 10);
  g->fijarAnchoColumna(2, 10);
  g->fijarAltoFila(-1, 20);
  // An outline starts without rows; ColoquePantalla and AplicarVertices set their number later.
  g->fijarFilas(0);
  // Asked for last, because the width needed depends on the column widths set above.
  g->setMinimumWidth(g->anchoParaColumnas());
}

}  // namespace

// Pages are added to Tab1 in the order in which Salvar numbers them from 0: soils 0, wall outline
// 1, backfill 2, seismic action 3. Moving a page means changing the first argument of the Negar
// calls as well.
MurosGDatos::MurosGDatos(QWidget* padre)
    : DialogoDatosMuro(QStringLiteral("MurosGDatos"), QStringLiteral("DATOS GENERALES DE LOS MUROS DE GRAVEDAD"),
                       kTituloMuroG, kTituloMuroG, padre) {
  // Creates a box and stores it in Double[i] in one step. Indexes 1 to 10 and 13 are made through
  // this lambda, while 11 and 12 are left to AgregarPaginaSismo; the loops over 1 to 13 need all
  // of them in place.
  const auto caja = [&](QWidget* dentro, int i, int decimales, double maximo = -1) {
    return Double[i] = Caja(dentro, i, decimales, maximo);
  };
  // Makes a vertex count box. Its limits, 0 to 10000, are the ones AplicarVertices clamps to, and
  // they keep the count within the int16_t fields NVP and NVN.
  const auto cuenta = [&](QWidget* dentro, const char* nombre) {
    auto* l = new VyrLong(dentro);
    l->setObjectName(QLatin1String(nombre));
    l->SetMinValue(0);
    l->SetMaxValue(10000);
    l->setFixedSize(90, 24);
    // Typing does not resize the grid at once. On the way to 12 the box reads 1, and applying that
    // would drop every row after the first together with its coordinates.
    connect(l, &VyrLong::Change, this, [this] {
      if (!colocando_) verticesPendientes_ = true;
    });
    // Key presses reach the inner line edit and not the VyrLong around it, so the filter has to
    // sit there.
    if (auto* e = l->findChild<QLineEdit*>()) e->installEventFilter(this);
    return l;
  };

  // ---- page 1: title, soils, passive pressure ----
  auto* p1 = new QWidget(Tab1);
  p1->setObjectName(QStringLiteral("Pagina1"));
  auto* v1 = new QVBoxLayout(p1);
  auto* fGen = Marco(p1, "QzFrame1", QStringLiteral("Datos Generales del Muro de Gravedad"));
  auto* gGen = new QGridLayout(fGen);
  auto* filaTitulo = new QHBoxLayout;
  filaTitulo->addWidget(new QLabel(QStringLiteral("Título:"), fGen));
  Text2 = CajaTitulo(fGen);
  filaTitulo->addWidget(Text2, 1);
  gGen->addLayout(filaTitulo, 0, 0, 1, 3);
  auto* fTal = Marco(fGen, "QzFrame2", QStringLiteral("Datos Generales del Tatud (Relleno)"));
  auto* gTal = new QGridLayout(fTal);
  Fila(gTal, 0, QStringLiteral("Peso Específico (tf/m3) ="), caja(fTal, 1, 2));
  Fila(gTal, 1, QStringLiteral("Ang. de Fricción Interna (grados) ="), caja(fTal, 2, 0, 50));
  Fila(gTal, 2, QStringLiteral("Angulo de Inclinación (grados) ="), caja(fTal, 3, 0, 50));
  Fila(gTal, 3, QStringLiteral("Cohesión en el Talud (tf/m2) ="), caja(fTal, 4, 2));
  Fila(gTal, 4, QStringLiteral("Sobrecarga en el Talud (tf/m2) ="), caja(fTal, 5, 2));
  gGen->addWidget(fTal, 1, 0);
  auto* fBase = Marco(fGen, "QzFrame3", QStringLiteral("Datos Generales en la Base del Muro"));
  auto* gBase = new QGridLayout(fBase);
  Fila(gBase, 0, QStringLiteral("Peso Específico tf/m3) ="), caja(fBase, 6, 2));
  Fila(gBase, 1, QStringLiteral("Ang. de Fricción Interna (grados) ="), caja(fBase, 7, 0, 50));
  Fila(gBase, 2, QStringLiteral("Cohesión en la Base (tf/m2) ="), caja(fBase, 8, 2));
  Check2 = Cuadro(fBase, "Check2", QStringLiteral("Tomar en cuenta el Empuje Pasivo"));
  gBase->addWidget(Check2, 3, 0, 1, 2);
  Fila(gBase, 4, QStringLiteral("Profundidad (m) Df ="), caja(fBase, 13, 2));
  gBase->setRowStretch(5, 1);
  gGen->addWidget(fBase, 2, 0);
  auto* dibujo1 = new BocetoMuro(BocetoMuro::Clase::Gravedad, fGen);
  dibujo1->setObjectName(QStringLiteral("QzPanel1"));
  gGen->addWidget(dibujo1, 1, 1, 2, 2);
  v1->addWidget(fGen);
  Tab1->addWidget(p1);

  // ---- page 2: the wall's outline ----
  auto* p2 = new QWidget(Tab1);
  p2->setObjectName(QStringLiteral("Pagina2"));
  auto* v2 = new QHBoxLayout(p2);
  auto* fMuro = Marco(p2, "QzFrame4", QStringLiteral("Coordenadas del Muro de Gravedad"));
  auto* gMuro = new QGridLayout(fMuro);
  Long1 = cuenta(fMuro, "Long1");
  Fila(gMuro, 0, QStringLiteral("Número de Vértices ="), Long1);
  gMuro->addWidget(new QLabel(QStringLiteral("Coordenadas sentido Antihorario"), fMuro), 1, 0, 1, 2);
  Spread2 = new Grid(fMuro);
  Spread2->setObjectName(QStringLiteral("Spread2"));
  PrepararRejillaVertices(Spread2);
  gMuro->addWidget(Spread2, 2, 0, 1, 2);
  gMuro->setRowStretch(2, 1);
  v2->addWidget(fMuro, 1);
  auto* dibujo2 = new BocetoMuro(BocetoMuro::Clase::Gravedad, p2);
  dibujo2->setObjectName(QStringLiteral("QzPanel2"));
  v2->addWidget(dibujo2, 1);
  Tab1->addWidget(p2);

  // ---- page 3: the backfill on the wall and where its slope starts ----
  auto* p3 = new QWidget(Tab1);
  p3->setObjectName(QStringLiteral("Pagina3"));
  auto* v3 = new QHBoxLayout(p3);
  auto* fTierra = Marco(p3, "QzFrame5", QStringLiteral("Coordenadas del Talud sobre el Muro"));
  auto* gTierra = new QGridLayout(fTierra);
  Long2 = cuenta(fTierra, "Long2");
  Fila(gTierra, 0, QStringLiteral("Número de Vértices ="), Long2);
  gTierra->addWidget(new QLabel(QStringLiteral("Coordenadas sentido Antihorario"), fTierra), 1, 0, 1, 2);
  Spread3 = new Grid(fTierra);
  Spread3->setObjectName(QStringLiteral("Spread3"));
  PrepararRejillaVertices(Spread3);
  gTierra->addWidget(Spread3, 2, 0, 1, 2);
  gTierra->setRowStretch(2, 1);
  v3->addWidget(fTierra, 1);
  auto* columna3 = new QVBoxLayout;
  auto* fInicio = Marco(p3, "QzFrame6", QStringLiteral("Coordenadas de Inicio del Talud"));
  auto* gInicio = new QGridLayout(fInicio);
  Fila(gInicio, 0, QStringLiteral("X (mt) ="), caja(fInicio, 9, 2));
  Fila(gInicio, 1, QStringLiteral("Y (mt) ="), caja(fInicio, 10, 2));
  columna3->addWidget(fInicio);
  auto* dibujo3 = new BocetoMuro(BocetoMuro::Clase::Gravedad, p3);
  dibujo3->setObjectName(QStringLiteral("QzPanel3"));
  columna3->addWidget(dibujo3, 1);
  v3->addLayout(columna3, 1);
  Tab1->addWidget(p3);

  // ---- page 4: seismic action ----
  const PaginaSismoMuro sismo = AgregarPaginaSismo(
      QStringLiteral("Acción Sísmica sobre Muros de Gravedad"), "Check1",
      QStringLiteral("Coeficiente de Aceleración Horizontal Ao (g) ="),
      QStringLiteral("Factor de Desmayoración del Sismo (para verificar Qact(1) de servicio)"), "QzPanel4", Double, 11, 12);
  Check1 = sismo.verificar;
  Spread1 = sismo.zonas;

  AgregarBotones();
  Button1->setProperty("Tag", QStringLiteral("Pantalla Anterior"));
  QzButton2->setProperty("Tag", QStringLiteral("Salvar Datos"));
  // The dependent boxes are enabled or disabled on each click, even while loading, but only a
  // click outside loading counts as a change to the data.
  for (VyrCheck* c : {Check1, Check2})
    connect(c, &VyrCheck::Click, this, [this] {
      SeguirOpciones();
      if (!colocando_) modificado_ = true;
    });
  for (Grid* g : {Spread2, Spread3})
    connect(g, &Grid::celdaCambiada, this, [this] {
      if (!colocando_) modificado_ = true;
    });
  // Leaving a count box applies its number; AplicarVertices returns at once when nothing was
  // typed.
  connect(Long1, &VyrLong::LostFocus, this, [this] { AplicarVertices(true); });
  connect(Long2, &VyrLong::LostFocus, this, [this] { AplicarVertices(false); });

  Terminar(7600);
  // Whatever was put into the count boxes while the form was being built is no edit by the user,
  // so no count starts out pending.
  verticesPendientes_ = false;
}

double MurosGDatos::Valor(int i) const { return NumeroCaja(Double[i]); }

// Ao and FD (boxes 11 and 12) can be edited only with the seismic check on, Df (box 13) only with
// passive pressure on. A disabled box keeps its value, and Salvar still stores it.
void MurosGDatos::SeguirOpciones() {
  Double[11]->SetEnabled(Check1->Value());
  Double[12]->SetEnabled(Check1->Value());
  Double[13]->SetEnabled(Check2->Value());
}

// Shows the shared record in the form. colocando_ must be set before the first box is touched and
// cleared after the last, or loading a wall would mark it as modified and its counts as pending.
void MurosGDatos::ColoquePantalla() {
  colocando_ = true;
  const DatosMuroGravedadT& g = DatosMuroGravedad;
  // Fifteen significant digits bring back what was typed: 0.1 shows as 0.1, and 1234.567 stays
  // whole, where the default six digits would give 1234.57.
  for (int i = 1; i <= 13; ++i) Double[i]->SetValue(QString::number(g.*kCamposMuroG[i], 'g', 15));
  Text2->SetText(g.Titulo);
  Check2->SetValue(g.OpcionPasivo);
  Check1->SetValue(g.OpcionSismo);
  for (const auto& [cuentaVertices, rejilla, vertices] :
       {std::tuple{Long1, Spread2, &g.VerticesP}, std::tuple{Long2, Spread3, &g.VerticesN}}) {
    cuentaVertices->SetValue(QString::number(vertices->size()));
    // The rows must exist before the numbers are written into them; grid rows count from 1, the
    // vector from 0.
    rejilla->fijarFilas(static_cast<int>(vertices->size()));
    int i = 1;
    for (const VerticeMuro& v : *vertices) {
      rejilla->fijarNumero(1, i, v.x);
      rejilla->fijarNumero(2, i, v.Y);
      ++i;
    }
  }
  // Called directly, so that the boxes match the checks just set whether or not setting them
  // raised Click.
  SeguirOpciones();
  colocando_ = false;
}

// Both count boxes share one pending flag, and muro only chooses which box and grid are handled.
// Without a pending count the call does nothing, so it can follow every loss of focus.
void MurosGDatos::AplicarVertices(bool muro) {
  if (!verticesPendientes_) return;
  VyrLong* cuenta = muro ? Long1 : Long2;
  Grid* g = muro ? Spread2 : Spread3;
  bool ok = false;
  // Text that is not a number converts to 0, which leaves the grid without rows.
  const int n = std::clamp(cuenta->Value().toInt(&ok), 0, 10000);
  g->fijarFilas(n);
  // Only rows with an empty X cell are filled. Going from 4 vertices to 6 keeps rows 1 to 4 and
  // puts 0, 0 in rows 5 and 6.
  for (int i = 1; i <= n; ++i)
    if (g->texto(1, i).trimmed().isEmpty()) {
      g->fijarNumero(1, i, 0);
      g->fijarNumero(2, i, 0);
    }
  modificado_ = true;
  verticesPendientes_ = false;
}

// Enter in a count box applies the count and moves on to the first thing the user needs next, the
// grid of coordinates. Returning true ends the key press here, so the dialog does not act on it
// too.
bool MurosGDatos::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      // The object is the inner line edit, so its box is found by ancestry and not by comparing
      // pointers.
      const bool muro = Long1->isAncestorOf(static_cast<QWidget*>(objeto));
      AplicarVertices(muro);
      (muro ? Spread2 : Spread3)->setFocus();
      return true;
    }
  }
  return DialogoDatosMuro::eventFilter(objeto, evento);
}

// Returns exactly n points in row order, so the size follows the count box and not the grid: with
// 5 typed over a grid of 4 rows, the fifth point is 0, 0.
std::vector<VerticeMuro> MurosGDatos::Vertices(const Grid* g, int n) const {
  std::vector<VerticeMuro> v;
  v.reserve(static_cast<size_t>(n));
  // A row the grid does not hold (a count typed and not yet applied) and an empty cell read as 0.
  for (int i = 1; i <= n; ++i)
    v.push_back({i <= g->filas() ? g->numero(1, i).value_or(0.0) : 0.0, i <= g->filas() ? g->numero(2, i).value_or(0.0) : 0.0});
  return v;
}

// The checks run one by one and the first that fails ends the save through Negar, which gets the
// page index, the control concerned and the message. Nothing is written before all have passed.
bool MurosGDatos::Salvar() {
  if (Text2->Text().trimmed().isEmpty()) return Negar(0, Text2, QStringLiteral("¡Debe entrar el Título del Muro de Gravedad!"));
  // Zero stands for "not entered" in both start coordinates, so a slope starting at exactly 0 in X
  // or Y is refused.
  if (Valor(9) == 0.0) return Negar(2, Double[9], QStringLiteral("¡Debe entrar la Coordenada X de Inicio del Talud!"));
  if (Valor(10) == 0.0) return Negar(2, Double[10], QStringLiteral("¡Debe entrar la Coordenada Y de Inicio del Talud!"));
  const int nP = Long1->Value().toInt();
  if (nP == 0) return Negar(1, Long1, QStringLiteral("¡Debe entrar el Número de Vértices del Muro!"));
  // Written as a negated comparison so that a NaN is refused along with zero and negative weights.
  if (!(Valor(1) > 0.0)) return Negar(0, Double[1], QStringLiteral("¡El peso específico del relleno debe ser mayor que cero!"));
  const std::vector<VerticeMuro> muro = Vertices(Spread2, nP);
  const std::vector<VerticeMuro> tierra = Vertices(Spread3, Long2->Value().toInt());
  // Outlines the analysis cannot take are refused here, where the user can mend them.
  if (const QString m = RevisarPoligonoMuro(muro, QStringLiteral("del muro")); !m.isEmpty())
    return Negar(1, Spread2, QStringLiteral("¡") + m + QStringLiteral("!"));
  // The backfill outline is optional: with no vertices it is saved empty, otherwise it must pass
  // the same check as the wall's.
  if (!tierra.empty())
    if (const QString m = RevisarPoligonoMuro(tierra, QStringLiteral("del talud")); !m.isEmpty())
      return Negar(2, Spread3, QStringLiteral("¡") + m + QStringLiteral("!"));

  // Starts from the current record, so fields this form does not show keep their values, and works
  // on a copy, so a failed save leaves the shared record as it was.
  DatosMuroGravedadT g = DatosMuroGravedad;
  for (int i = 1; i <= 13; ++i) g.*kCamposMuroG[i] = Valor(i);
  g.OpcionPasivo = Check2->Value();
  g.OpcionSismo = Check1->Value();
  g.Titulo = Text2->Text().trimmed();
  g.VerticesP = muro;
  g.VerticesN = tierra;
  // The counts are taken from the vectors being saved, so the two cannot disagree.
  g.NVP = static_cast<int16_t>(muro.size());
  g.NVN = static_cast<int16_t>(tierra.size());
  // An empty text means success; otherwise the text is shown and the form stays modified.
  if (const QString error = SalvarMuroGravedad(ConexionProyecto, RecordsetLista, g); !error.isEmpty()) {
    MostrarMensaje(error, kTituloMuroG, kCaptionMuroG, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return false;
  }
  // Reached only after the database write succeeded, which keeps the record in memory equal to
  // what was saved.
  DatosMuroGravedad = g;
  modificado_ = false;
  guardado_ = true;
  return true;
}

}  // namespace cimbra
