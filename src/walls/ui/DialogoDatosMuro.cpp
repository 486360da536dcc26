/*
 * Builds the frame common to the wall data dialogs and keeps track of whether their data was
 * edited. A derived dialog constructs this base, adds four pages to Tab1 with the builders here,
 * the seismic one last, then calls AgregarBotones and finally Terminar, which loads the record.
 * From then on the boxes raise modificado_ when they change, unless colocando_ says that the
 * program is filling them. Preguntar reads that flag to decide whether closing needs a question,
 * and Negar brings the user back to a refused value.
 */
#include "walls/ui/DialogoDatosMuro.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/textbox/VyrText.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"
#include "walls/ui/BocetoMuro.h"

namespace cimbra {

namespace {

const QString kCaptionDatosMuro = QStringLiteral("Cimbra 2024");

}  // namespace

DialogoDatosMuro::DialogoDatosMuro(const QString& nombre, const QString& titulo, const QString& tituloPregunta,
                                   const QString& tituloRechazo, QWidget* padre)
    : DialogoDatosElemento(padre), tituloPregunta_(tituloPregunta), tituloRechazo_(tituloRechazo) {
  FijarDialogoFijo(this, nombre, titulo);
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  Tab1 = new QStackedWidget(this);
  Tab1->setObjectName(QStringLiteral("Tab1"));
  // The pages take all the spare height, so the button row added later stays at the bottom.
  raiz->addWidget(Tab1, 1);
}

void DialogoDatosMuro::AgregarBotones() {
  Button1 = BotonDialogo(this, QStringLiteral("Button1"), QStringLiteral("Anterior"), QStringLiteral("Ir a la pantalla anterior. "));
  Button2 = BotonDialogo(this, QStringLiteral("Button2"), QStringLiteral("Siguiente"), QStringLiteral("Ir a la siguiente pantalla. "));
  QzButton2 = BotonDialogo(this, QStringLiteral("QzButton2"), QStringLiteral("Salvar"), QStringLiteral("Salvar las modificaciones realizadas. "));
  VyrButton1 = BotonDialogo(this, QStringLiteral("VyrButton1"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "));
  auto* botones = new QHBoxLayout;
  botones->addWidget(Button1);
  botones->addWidget(Button2);
  botones->addStretch(1);
  botones->addWidget(QzButton2);
  botones->addWidget(VyrButton1);
  // The cast relies on the constructor having installed a QVBoxLayout; a different main layout
  // there would break it.
  static_cast<QVBoxLayout*>(layout())->addLayout(botones);

  // No range check is needed here or in the next connection, because Pagina ignores an index
  // outside 0 to 3.
  connect(Button1, &VyrButton::Click, this, [this] { Pagina(PaginaActual() - 1); });
  connect(Button2, &VyrButton::Click, this, [this] { Pagina(PaginaActual() + 1); });
  connect(QzButton2, &VyrButton::Click, this, [this] { Salvar(); });
  connect(VyrButton1, &VyrButton::Click, this, &DialogoDatosMuro::reject);
}

// Must run after AgregarBotones, since Pagina uses the buttons, and from the derived class, since
// ColoquePantalla is pure virtual here. Override cursors form a stack, so the closing loop pops
// until none is left and the dialog opens with the normal pointer.
void DialogoDatosMuro::Terminar(int altoTwips) {
  setFixedSize(PixelesDeTwips(12600), PixelesDeTwips(altoTwips));
  ConfigurarToolTips(this, Tip1);
  ColoquePantalla();
  Pagina(0);
  // Cleared last, because filling the controls can raise their Change signals and the fresh record
  // would otherwise count as edited.
  modificado_ = false;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

VyrText* DialogoDatosMuro::CajaTitulo(QWidget* dentro) {
  VyrText* t = TextoDialogo(dentro, QStringLiteral("Text2"), 70);
  connect(t, &VyrText::Change, this, [this] {
    // While colocando_ is true a change comes from loading the record, not from the user, and must
    // not lead to the save question.
    if (!colocando_) modificado_ = true;
  });
  return t;
}

VyrDouble* DialogoDatosMuro::Caja(QWidget* dentro, int i, int decimales, double maximo) {
  auto* d = new VyrDouble(dentro);
  d->setObjectName(QStringLiteral("Double%1").arg(i));
  d->SetMinValue(0);
  // The default of -1 sets no upper limit here, leaving the control's own.
  if (maximo > 0) d->SetMaxValue(maximo);
  d->SetDecimalPlaces(decimales);
  d->setFixedSize(90, 24);
  connect(d, &VyrDouble::Change, this, [this] {
    if (!colocando_) modificado_ = true;
  });
  return d;
}

VyrFrame* DialogoDatosMuro::Marco(QWidget* dentro, const char* nombre, const QString& titulo) {
  auto* f = new VyrFrame(titulo, dentro);
  f->setObjectName(QLatin1String(nombre));
  return f;
}

VyrCheck* DialogoDatosMuro::Cuadro(QWidget* dentro, const char* nombre, const QString& texto) {
  auto* c = new VyrCheck(dentro);
  c->setObjectName(QLatin1String(nombre));
  c->SetCaption(texto);
  // The 40 pixels beyond the measured caption leave room for the check mark, so the text is not
  // cut.
  c->setMinimumSize(QFontMetrics(c->font()).horizontalAdvance(texto) + 40, 22);
  return c;
}

void DialogoDatosMuro::Fila(QGridLayout* g, int r, const QString& texto, QWidget* w) {
  // The label takes the parent of the box, so both live in the same frame; `g` should be the
  // layout of that frame.
  g->addWidget(new QLabel(texto, w->parentWidget()), r, 0);
  g->addWidget(w, r, 1, Qt::AlignLeft);
}

// Creates the two boxes and stores them in the caller's array, so `cajas` must have room for both
// indexes, `ao` and `fd`. Call it after the other three pages: a page's index in Tab1 is its order
// of adding, and Pagina treats 3 as the last. Nothing is connected to the check or the table here;
// both are returned for the caller to wire.
PaginaSismoMuro DialogoDatosMuro::AgregarPaginaSismo(const QString& titulo, const char* nombreCheck,
                                                     const QString& etiquetaAo, const QString& tituloFD,
                                                     const char* nombreDibujo, VyrDouble** cajas, int ao, int fd) {
  PaginaSismoMuro r;
  auto* p4 = new QWidget(Tab1);
  p4->setObjectName(QStringLiteral("Pagina4"));
  auto* h4 = new QHBoxLayout(p4);
  auto* fSis = Marco(p4, "QzFrame7", titulo);
  auto* gSis = new QGridLayout(fSis);
  r.verificar = Cuadro(fSis, nombreCheck, QStringLiteral("Aplica la Verificación Sísmica del Muro"));
  gSis->addWidget(r.verificar, 0, 0, 1, 2);
  Fila(gSis, 1, etiquetaAo, cajas[ao] = Caja(fSis, ao, 2, 10));
  auto* fFD = Marco(fSis, "QzFrame8", tituloFD);
  auto* gFD = new QGridLayout(fFD);
  Fila(gFD, 0, QStringLiteral("Factor de Desmayoración del Sismo FD ="), cajas[fd] = Caja(fFD, fd, 2));
  gSis->addWidget(fFD, 2, 0, 1, 2);
  r.dibujo = new BocetoMuro(BocetoMuro::Clase::Sismo, fSis);
  r.dibujo->setObjectName(QLatin1String(nombreDibujo));
  gSis->addWidget(r.dibujo, 3, 0, 1, 2);
  // The sketch's row absorbs the spare height, which keeps the check and the boxes together at the
  // top.
  gSis->setRowStretch(3, 1);
  h4->addWidget(fSis, 3);
  r.zonas = new Grid(p4);
  Grid* g = r.zonas;
  g->setObjectName(QStringLiteral("Spread1"));
  g->fijarColumnas(3);
  g->fijarFilas(8);
  g->fijarEncabezadoFilasVisible(false);
  g->fijarTextoEncabezado(1, 1, QStringLiteral("Zona Sísmica"));
  g->fijarTextoEncabezado(1, 2, QStringLiteral("Peligro Sísmico"));
  g->fijarTextoEncabezado(1, 3, QStringLiteral("Ao"));
  g->fijarAnchoColumna(1, 11);
  g->fijarAnchoColumna(2, 14);
  g->fijarAnchoColumna(3, 7);
  const char* zonas[] = {"7", "6", "5", "4", "3", "2", "1", "0"};
  const char* aceleraciones[] = {"0.40", "0.35", "0.30", "0.25", "0.20", "0.15", "0.10", ""};
  // Grid columns and rows count from 1 and the two arrays run in parallel: i = 0 fills row 1 with
  // zone 7 and 0.40, and i = 7 fills row 8 with zone 0 and no acceleration.
  for (int i = 0; i < 8; ++i) {
    g->fijarTexto(1, i + 1, QString::fromLatin1(zonas[i]));
    g->fijarTexto(3, i + 1, QString::fromLatin1(aceleraciones[i]));
  }
  // Each hazard word is written once, in row 2, 4 or 7, which are zones 6, 4 and 1; the other
  // cells of the column stay blank.
  g->fijarTexto(2, 2, QStringLiteral("Elevado"));
  g->fijarTexto(2, 4, QStringLiteral("Intermedio"));
  g->fijarTexto(2, 7, QStringLiteral("Bajo"));
  g->fijarAlineacion(Bloque::Columnas(1, 3), AlineacionH::Centro, AlineacionV::Centro);
  g->fijarModo(ModoOperacion::SoloLectura);
  g->fijarSinCeldaHastaClic(true);
  g->setMinimumWidth(260);
  h4->addWidget(g, 2);
  Tab1->addWidget(p4);
  return r;
}

bool DialogoDatosMuro::Negar(int pagina, QWidget* foco, const QString& texto) {
  // The page comes first so that `foco` is visible when it gets the focus. The focus is set last
  // because Pagina moves it to a button on pages 0 and 3. The constant false lets a save end with
  // `return Negar(...)`.
  Pagina(pagina);
  MostrarMensaje(texto, tituloRechazo_, kCaptionDatosMuro, Botones::Aceptar, Predeterminado::Boton1,
                 Icono::Advertencia);
  foco->setFocus();
  return false;
}

int DialogoDatosMuro::PaginaActual() const { return Tab1->currentIndex(); }

void DialogoDatosMuro::Pagina(int indice) {
  // Out-of-range steps are dropped without touching the page or the buttons.
  if (indice < 0 || indice > 3) return;
  Tab1->setCurrentIndex(indice);
  Button1->SetEnabled(indice > 0);
  Button2->SetEnabled(indice < 3);
  // At either end the button just used may have been disabled, so the focus passes to the one that
  // still works. Going from page 2 to 3 disables "Siguiente" and focuses "Anterior"; pages 1 and 2
  // leave the focus alone.
  if (indice == 3) Button1->setFocus();
  else if (indice == 0) Button2->setFocus();
}

// True lets the dialog close. The wall's name comes from the current row of RecordsetLista, so the
// list must still stand on the wall being edited.
bool DialogoDatosMuro::Preguntar() {
  if (!modificado_) return true;
  MensajeCaja = QStringLiteral("MURo: ") + RecordsetLista.texto(QStringLiteral("Nombre")) +
                QStringLiteral("\n¿Desea Salvar las Modificaciones?");
  RespuestaCaja = MostrarMensaje(MensajeCaja, tituloPregunta_, kCaptionDatosMuro, Botones::SiNoCancelar,
                                 Predeterminado::Boton3, Icono::Advertencia);
  // Answer 2 cancels the closing and answer 1 saves first; the remaining one falls through to true
  // and the edits are dropped.
  if (RespuestaCaja == 2) return false;
  // "Sí" with data the save refuses keeps the dialog open, so that the edits are not lost.
  if (RespuestaCaja == 1) return Salvar();
  return true;
}

}  // namespace cimbra
