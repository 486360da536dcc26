/*
 * Gives the footing windows their common cycle: read the footing, design a copy of it, offer the
 * resulting bar options in two lists, and save the option chosen. Subclasses supply the reading
 * and the design function. ultimo_ keeps the outcome of the last design and decides what the
 * report row contains. List indexes and ValCombo1/ValCombo2 count from 0, while BarraElegidaX/Y
 * count from 1. flagResize_ is 1 while code fills or sets the lists, so that CambioBarra does not
 * take it for a user's choice.
 */
#include "footings/ui/MarcoZapatas.h"

#include <QGridLayout>
#include <QPoint>
#include <algorithm>
#include <utility>

#include "controls/base/Twips.h"
#include "controls/combo/VyrCombo.h"
#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "core/engine/Estado.h"
#include "core/ui/MensajeBox.h"
#include "diseno/ui/SuperficieVentana.h"
#include "footings/engine/ReporteZapatas.h"
#include "footings/engine/TablasZapatas.h"
#include "footings/ui/ZapataNueva.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

namespace {

// "VIGA RIOSTRA (b x h)", "PEDESTAL (a x b)" and "H = ..." stand right of the pedestal in pixels
// that do not scale with the footing: below this width they run past the surface's right edge
// (typical footings need about 390 pixels at zoom 1).
ConfiguracionMarco ConAnchoDibujoZapatas(ConfiguracionMarco c) {
  // Replaces whatever minimum the caller set. It is done on the configuration because the base
  // class constructor receives it before this class's body runs.
  c.anchoMinimoDibujo = 420;
  return c;
}

}  // namespace

MarcoZapatas::MarcoZapatas(ConfiguracionMarco configuracion, QWidget* padre)
    : VentanaDiseno(ConAnchoDibujoZapatas(std::move(configuracion)), padre) {
  PanelC = new VyrPanel(this);
  PanelC->setObjectName(QStringLiteral("PanelC"));
  VyrLabel1 = new VyrLabel(PanelC);
  VyrLabel1->setObjectName(QStringLiteral("VyrLabel1"));
  VyrLabel1->SetCaption(QStringLiteral("Refuerzo Dirección X:"));
  VyrLabel2 = new VyrLabel(PanelC);
  VyrLabel2->setObjectName(QStringLiteral("VyrLabel2"));
  VyrLabel2->SetCaption(QStringLiteral("Refuerzo Dirección Y:"));
  QFont letra(QStringLiteral("Tahoma"));
  letra.setPointSizeF(8);
  VyrLabel1->SetFont(letra);
  VyrLabel2->SetFont(letra);
  Combo1 = new VyrCombo(PanelC);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo2 = new VyrCombo(PanelC);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  // Each caption on the line of its list.
  auto* rejilla = new QGridLayout(PanelC);
  rejilla->setContentsMargins(4, 4, 4, 4);
  rejilla->setHorizontalSpacing(6);
  rejilla->setVerticalSpacing(4);
  rejilla->addWidget(VyrLabel1, 0, 0, Qt::AlignVCenter | Qt::AlignLeft);
  rejilla->addWidget(Combo1, 0, 1, Qt::AlignVCenter);
  rejilla->addWidget(VyrLabel2, 1, 0, Qt::AlignVCenter | Qt::AlignLeft);
  rejilla->addWidget(Combo2, 1, 1, Qt::AlignVCenter);
  // 1215 twips are 81 pixels at 15 twips per pixel.
  for (VyrCombo* c : {Combo1, Combo2}) c->setMinimumWidth(PixelesDeTwips(1215));
  FijarOpcionesVista(PanelC);
  // Stays hidden until AlCambiarVista reports view 1.
  PanelC->hide();
  connect(Combo1, &VyrCombo::Click, this, [this] { CambioBarra(true); });
  connect(Combo2, &VyrCombo::Click, this, [this] { CambioBarra(false); });
}

void MarcoZapatas::LeaElemento() { RechazarLectura(LeerZapata(), QStringLiteral("Leer Zapata...")); }

// An empty text shows nothing, so the result of LeerZapata can be passed without testing it.
void MarcoZapatas::AvisarLectura(const QString& aviso) {
  if (!aviso.isEmpty())
    MostrarMensaje(aviso, QStringLiteral("Leer Zapata..."), QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
}

// The design function may change the record it is given, so it works on a copy that replaces
// DatosZapata only on success. ultimo_ is updated in either case.
ResultadoCalculo MarcoZapatas::CalcularZapataCon(Disenador disenar) {
  DatosZapataT z = DatosZapata;
  // The name is taken from the row and set in both records, so it is right even when the design
  // fails and the copy is dropped.
  z.Nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
  DatosZapata.Nombre = z.Nombre;
  ArmadurasZapata armaduras;
  ultimo_ = disenar(z, DatosGeneralesDiseno, armaduras);
  if (ultimo_.estado != EstadoDiseno::Disenada) {
    // The record keeps the footing as read: nothing the design could not finish reaches the
    // sheet, the drawing, the table or a report.
    return ultimo_.estado == EstadoDiseno::SinCargas ? ResultadoCalculo::SinDiseno : ResultadoCalculo::Rechazado;
  }
  // The record and the bars must be in place before LlenarListasBarras, which reads its entries
  // from Armaduras.
  DatosZapata = z;
  Armaduras = std::move(armaduras);
  AdoptarDisenoZapata(ultimo_);
  LlenarListasBarras();
  return ResultadoCalculo::Disenado;
}

// Relies on ultimo_ belonging to the footing now in DatosZapata, so the design has to run first.
// Otherwise the results are cleared on a copy, and empty bars are passed because a failed design
// leaves Armaduras unchanged.
bool MarcoZapatas::AgregarFilaZapata(Registros& reporte, int numero,
                                       bool (*agregar)(Registros&, int, const DatosZapataT&, const ArmadurasZapata&)) {
  if (ultimo_.estado == EstadoDiseno::Disenada) return agregar(reporte, numero, DatosZapata, Armaduras);
  DatosZapataT z = DatosZapata;
  ArmadurasZapata vacias;
  LimpiarResultadosZapata(z, vacias);
  return agregar(reporte, numero, z, vacias);
}

bool MarcoZapatas::MostrarNuevaZapata(uint8_t tipo) {
  // Set before the dialog is built, as the dialog's kind is held in this global.
  TipoZapataNueva = tipo;
  ZapataNueva dialogo(this);
  return dialogo.exec() == QDialog::Accepted;
}

// Selects the first option of each list that has entries; the choice saved in the row is applied
// by ReglaOpciones, which needs the lists filled.
void MarcoZapatas::LlenarListasBarras() {
  flagResize_ = 1;
  Combo1->Clear();
  Combo2->Clear();
  for (const QString& nombre : Armaduras.ListaX) Combo1->AddItem(nombre);
  for (const QString& nombre : Armaduras.ListaY) Combo2->AddItem(nombre);
  if (Combo1->ListCount() > 0) {
    Combo1->SetListIndex(0);
    BarraElegidaX = 1;
  }
  if (Combo2->ListCount() > 0) {
    Combo2->SetListIndex(0);
    BarraElegidaY = 1;
  }
  flagResize_ = 0;
}

void MarcoZapatas::ReglaOpciones() {
  flagResize_ = 1;
  const int v1 = DatosZapata.ValCombo1, v2 = DatosZapata.ValCombo2;
  // A saved index outside the list falls back to the first option. With 3 entries, 2 is kept and
  // gives bar 3, while 5 becomes 0 and gives bar 1. The record keeps its saved value.
  Combo1->SetListIndex(v1 >= 0 && v1 <= Combo1->ListCount() - 1 ? v1 : 0);
  Combo2->SetListIndex(v2 >= 0 && v2 <= Combo2->ListCount() - 1 ? v2 : 0);
  flagResize_ = 0;
  BarraElegidaX = static_cast<int16_t>(Combo1->ListIndex() + 1);
  BarraElegidaY = static_cast<int16_t>(Combo2->ListIndex() + 1);
}

void MarcoZapatas::CambioBarra(bool direccionX) {
  // Skips clicks raised during loading or while the lists are being filled, which would otherwise
  // save a choice nobody made.
  if (Cargando() || flagResize_ == 1) return;
  if (direccionX) BarraElegidaX = static_cast<int16_t>(Combo1->ListIndex() + 1);
  else BarraElegidaY = static_cast<int16_t>(Combo2->ListIndex() + 1);
  if (FilaActiva() > 0) {
    // GuardarOpcionesBarras writes to the current row, so the list is first moved to the active
    // one. With no active row the choice affects only the drawing.
    RecordsetLista.fijarPosicion(FilaActiva());
    // Both choices are saved together, whichever list changed; a negative index is stored as 0.
    const int v1 = std::max(0, Combo1->ListIndex()), v2 = std::max(0, Combo2->ListIndex());
    if (!GuardarOpcionesBarras(RecordsetLista, v1, v2))
      AvisarFalloEscritura(QStringLiteral("¡No se pudo guardar la barra elegida en el proyecto!"), RecordsetLista.archivo(),
                           RecordsetLista.ultimoError());
    DatosZapata.ValCombo1 = static_cast<int16_t>(v1);
    DatosZapata.ValCombo2 = static_cast<int16_t>(v2);
  }
  DibujarVistaActual();
  // Takes the keyboard focus off the list, so later key presses do not go to it.
  Picture1->setFocus();
}

void MarcoZapatas::AlCambiarVista(int vista) { PanelC->setVisible(vista == 1); }

// Sets the chosen bars from the record alone, without the lists: a saved 2 becomes bar 3.
void MarcoZapatas::PrepararGraficosElemento() {
  BarraElegidaX = static_cast<int16_t>(DatosZapata.ValCombo1 + 1);
  BarraElegidaY = static_cast<int16_t>(DatosZapata.ValCombo2 + 1);
}

// `d` is taken by value, so filling in the user leaves the caller's data alone. The points hold
// row, then column: QPoint(7, 4) is cell D7.
void MarcoZapatas::ExportarLibroZapata(const QString& camino, DisenoLibroResultados d, int columnaRefuerzo,
                                       QSize tamano) {
  d.usuario = UsuarioPrograma;
  ExportarLibroResultados(camino, std::move(d), {{0, QPoint(7, 4)}, {1, QPoint(7, columnaRefuerzo)}}, tamano);
}

}  // namespace cimbra
