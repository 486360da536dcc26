#include "mat/ui/LosaFDiagramas.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "controls/base/ControlVyr.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "platform/grid/Grid.h"

namespace cimbra {

namespace {

VyrButton* BotonDiagrama(QWidget* padre, const char* nombre, const QString& caption, const QString& tag,
                         const QString& tip) {
  auto* b = new VyrButton(padre);
  b->setObjectName(QLatin1String(nombre));
  b->SetCaption(caption);
  if (!tag.isEmpty()) FijarTag(b, tag);
  b->setToolTip(tip);
  b->setMinimumWidth(150);
  return b;
}

}  // namespace

void LienzoLineaLosaF::paintEvent(QPaintEvent*) {
  Superficie sup(width(), height());
  if (dibujar_) dibujar_(sup);
  QPainter p(this);
  p.drawImage(0, 0, sup.Imagen());
}

LosaFDiagramas::LosaFDiagramas(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("LosaFDiagramas"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  setWindowTitle(QStringLiteral("Resultado Gráfico del Análisis y Diseño  -  ") + ModeloLosaF.Nombre);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(4, 4, 4, 6);
  auto* cuerpo = new QHBoxLayout;
  Spread1 = new Grid(this);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  Spread1->fijarColumnas(1);
  Spread1->fijarTextoEncabezado(1, 1, QStringLiteral("Líneas Resistentes"));
  Spread1->fijarAnchoColumna(0, 4);
  Spread1->fijarAnchoColumna(1, 24);
  Spread1->fijarModo(ModoOperacion::SoloLectura);
  const int lineas = ModeloLosaF.NEjesX + ModeloLosaF.NEjesY;
  Spread1->fijarFilas(std::max(0, lineas));
  for (int l = 1; l <= lineas; ++l) {
    Spread1->fijarTexto(0, l, QString::number(l));
    Spread1->fijarTexto(1, l, EtiquetaLineaLosaF(ModeloLosaF, l));
  }
  Spread1->setFixedWidth(Spread1->anchoParaColumnas());
  cuerpo->addWidget(Spread1);
  auto* derecha = new QVBoxLayout;
  auto* vistas = new QHBoxLayout;
  QzButton3 = BotonDiagrama(this, "QzButton3", QStringLiteral("Diseño del Refuerzo"), QStringLiteral("Diseño"),
                            QStringLiteral("Diseño de las líneas resistentes. "));
  QzButton1 = BotonDiagrama(this, "QzButton1", QStringLiteral("Diagramas Cortes Momentos"), QStringLiteral("Diagramas"),
                            QStringLiteral("Diagrama de cortes y momentos\nen la línea resistente. "));
  QzButton2 = BotonDiagrama(this, "QzButton2", QStringLiteral("Deformada de la Losa"), QStringLiteral("Deformada"),
                            QStringLiteral("Desplazamiento de la línea resistente. "));
  QzButton1->setMinimumWidth(200);
  for (auto* b : {QzButton3, QzButton1, QzButton2}) vistas->addWidget(b);
  vistas->addStretch(1);
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setMinimumWidth(300);
  LblDiseno = new QLabel(QStringLiteral("ENVOLVENTE DE CORTES Y MOMENTOS"), this);
  LblDiseno->setObjectName(QStringLiteral("LblDiseno"));
  vistas->addWidget(Combo1);
  vistas->addWidget(LblDiseno);
  derecha->addLayout(vistas);
  aviso_ = new QLabel(this);
  aviso_->setWordWrap(true);
  aviso_->setVisible(false);
  derecha->addWidget(aviso_);
  lienzo_ = new LienzoLineaLosaF(this, [this](Superficie& s) { Dibujar(s); });
  lienzo_->setObjectName(QStringLiteral("Picture1"));
  lienzo_->setMinimumSize(600, 400);
  derecha->addWidget(lienzo_, 1);
  cuerpo->addLayout(derecha, 1);
  raiz->addLayout(cuerpo, 1);
  auto* barra = new QHBoxLayout;
  barra->addStretch(1);
  QzButton8 = BotonDiagrama(this, "QzButton8", QStringLiteral("Retorno"), {}, QStringLiteral(" Retorno "));
  QzButton8->setMinimumWidth(110);
  barra->addWidget(QzButton8);
  barra->addStretch(1);
  raiz->addLayout(barra);

  connect(QzButton8, &VyrButton::Click, this, &QDialog::accept);
  connect(QzButton1, &VyrButton::Click, this, [this] { ElegirVista(VistaDiagramaLosaF::CortesMomentos); });
  connect(QzButton2, &VyrButton::Click, this, [this] { ElegirVista(VistaDiagramaLosaF::Deformada); });
  connect(QzButton3, &VyrButton::Click, this, [this] { ElegirVista(VistaDiagramaLosaF::Diseno); });
  connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Redibujar(); });
  connect(Spread1, &Grid::celdaAbandonada, this, [this] { Redibujar(); });

  const bool ok = CargarResultadosLosaF(CaminoProyecto, ModeloLosaF, DatosGeneralesDiseno.Balasto,
                                        DatosGeneralesDiseno.FC, DatosGeneralesDiseno.Shear != 0, resultados_, &mensaje_);
  if (ok) maximas_ = MaximasSolicitacionesLosaF(ModeloLosaF, resultados_);
  LlenarCasos();
  ElegirVista(VistaDiagramaLosaF::Diseno);
  resize(1180, 700);
}

void LosaFDiagramas::LlenarCasos() {
  Combo1->blockSignals(true);
  Combo1->clear();
  const int total = ModeloLosaF.NumeroCasos() + ModeloLosaF.NCombinaciones;
  for (int c = 1; c <= total; ++c) Combo1->addItem(TextoCasoLosaF(ModeloLosaF, c));
  Combo1->setCurrentIndex(total > 0 ? 0 : -1);
  Combo1->blockSignals(false);
}

int LosaFDiagramas::linea() const { return std::max(1, Spread1->filaActiva()); }

void LosaFDiagramas::ElegirLinea(int l) {
  Spread1->fijarCeldaActiva(1, l);
  Redibujar();
}

void LosaFDiagramas::ElegirCaso(int caso) { Combo1->setCurrentIndex(caso - 1); }

void LosaFDiagramas::ElegirVista(VistaDiagramaLosaF vista) {
  vista_ = vista;
  const bool diseno = vista == VistaDiagramaLosaF::Diseno;
  Combo1->setVisible(!diseno);
  LblDiseno->setVisible(diseno);
  QzButton1->SetValue(vista == VistaDiagramaLosaF::CortesMomentos);
  QzButton2->SetValue(vista == VistaDiagramaLosaF::Deformada);
  QzButton3->SetValue(diseno);
  Redibujar();
}

void LosaFDiagramas::Redibujar() {
  if (lienzo_) lienzo_->update();
}

void LosaFDiagramas::Dibujar(Superficie& sup) {
  sup.Cls();
  if (!mensaje_.isEmpty()) {
    aviso_->setText(mensaje_);
    aviso_->setVisible(true);
    return;
  }
  LineaLosaF l;
  std::vector<DisenoMiembroLosaF> d;
  QString mensaje;
  bool ok;
  QString titulo = QStringLiteral("LINEA RESISTENTE ") + EtiquetaLineaLosaF(ModeloLosaF, linea()).toUpper();
  if (vista_ == VistaDiagramaLosaF::Diseno) {
    ok = DisenarLineaLosaF(ModeloLosaF, resultados_, linea(), l, d, &mensaje);
  } else {
    ok = MiembrosLineaLosaF(ModeloLosaF, resultados_, maximas_, linea(), Combo1->currentIndex() + 1, l, &mensaje);
    titulo += QStringLiteral("  -  ") + Combo1->currentText();
  }
  aviso_->setText(mensaje);
  aviso_->setVisible(!ok);
  if (ok) DibujarLineaLosaF(sup, ModeloLosaF, l, d, vista_, titulo);
}

}  // namespace cimbra
