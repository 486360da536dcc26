/*
 * Edits the project's data row and offers a calendar for its date. The project window opens the
 * database connection while it is being built, fills its fields from the row or writes a first row
 * for a new project, and on acceptance writes the fields back; its destructor closes the
 * connection. The date travels between the two windows through the global FechaCalendario, set
 * before the calendar is built and read back only when it is accepted. The calendar puts its own
 * day and month names over Qt's and recolours the days whenever the shown page changes.
 */
#include "shell/ui/DatosProyecto.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QItemDelegate>
#include <QLabel>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/base/ControlVyr.h"
#include "controls/datetime/VyrDate.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/textbox/VyrMText.h"
#include "controls/textbox/VyrText.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/engine/Diametros.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/BDDiametros.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/ui/Disposicion.h"

namespace cimbra {

namespace {
QLabel* Etiqueta(const QString& texto, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

void RecargarBarras() { CargarDiametros(); }
}  // namespace

// Controls, layout and tooltips come first; only then is the connection opened and the fields
// filled. Override cursors stack, so the closing loop pops them until none is left: a single
// restore would uncover the one beneath.
DatosProyecto::DatosProyecto(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("DatosProyecto"));
  setWindowTitle((QStringLiteral("Cimbra 2024   Proyecto:[") + TituloProyecto + QStringLiteral("]")).toUpper());
  auto* raiz = new QVBoxLayout(this);
  auto* qzFrame1 = new VyrFrame(QStringLiteral("Datos Generales del Proyecto"), this);
  raiz->addWidget(qzFrame1);
  auto* g = new QGridLayout(qzFrame1);

  text1_ = new VyrText(qzFrame1);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->SetAutoCase(VyrText::Upper);
  text2_ = new VyrText(qzFrame1);
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->SetAutoCase(VyrText::Upper);
  text2_->SetMaxLength(50);
  date1_ = new VyrDate(qzFrame1);
  date1_->setObjectName(QStringLiteral("Date1"));
  date1_->SetDateTimeFormat(3);
  date1_->SetDateUserDefinedFormat(QStringLiteral("dd/mm/yyyy"));
  date1_->setFixedWidth(110);
  fecha_ = BotonDialogo(qzFrame1, QStringLiteral("Fecha"), QStringLiteral("Calendario"), QStringLiteral(" Calendario de Fechas "));
  // The list type is spelled out because the three pointers have different classes, from which a
  // plain braced list could not deduce a common type.
  for (QWidget* w : std::initializer_list<QWidget*>{text1_, text2_, date1_}) w->setFixedHeight(24);
  g->addWidget(Etiqueta(QStringLiteral("Proyecto:"), qzFrame1), 0, 0);
  g->addWidget(text1_, 0, 1, 1, 3);
  g->addWidget(Etiqueta(QStringLiteral("Calculista:"), qzFrame1), 1, 0);
  g->addWidget(text2_, 1, 1, 1, 3);
  g->addWidget(Etiqueta(QStringLiteral("Fecha:"), qzFrame1), 2, 0);
  g->addWidget(date1_, 2, 1);
  g->addWidget(fecha_, 2, 2, Qt::AlignLeft);
  // Labels stand beside their boxes; the boxes take the width.
  g->setColumnStretch(3, 1);

  auto* qzFrame2 = new VyrFrame(QStringLiteral("Responsable del Estudio de Suelos"), qzFrame1);
  auto* g2 = new QGridLayout(qzFrame2);
  text3_ = new VyrText(qzFrame2);
  text3_->setObjectName(QStringLiteral("Text3"));
  text3_->SetAutoCase(VyrText::Upper);
  text3_->SetMaxLength(50);
  text3_->setFixedHeight(24);
  text4_ = new VyrMText(qzFrame2);
  text4_->setObjectName(QStringLiteral("Text4"));
  text4_->setMinimumHeight(90);
  g2->addWidget(Etiqueta(QStringLiteral("Responsable:"), qzFrame2), 0, 0);
  g2->addWidget(text3_, 0, 1);
  g2->setColumnStretch(1, 1);
  auto* rec = new QLabel(QStringLiteral("Recomendaciones del Estudio de Suelos:"), qzFrame2);
  g2->addWidget(rec, 1, 0, 1, 2);
  g2->addWidget(text4_, 2, 0, 1, 2);
  g->addWidget(qzFrame2, 3, 0, 1, 4);
  // Room the window gains goes to the recommendations.
  g2->setRowStretch(2, 1);
  g->setRowStretch(3, 1);

  auto* vyrFrame1 = new VyrFrame(QStringLiteral("Opción Diámetro del Refuerzo"), qzFrame1);
  auto* g3 = new QGridLayout(vyrFrame1);
  option1_ = OpcionDialogo(vyrFrame1, QStringLiteral("Option1"),
                           QStringLiteral("Diámetro de las Barras en Pulgadas (Ejemplo: 5/8\")"), 420);
  option2_ = OpcionDialogo(vyrFrame1, QStringLiteral("Option2"),
                           QStringLiteral("Diámetro de las Barras por Designación (Ejemplo: #5)"), 420);
  // Starting choice: a new project keeps it, and a stored row may replace it further down.
  option1_->SetValue(true);
  qzButton4_ = BotonDialogo(vyrFrame1, QStringLiteral("QzButton4"), QStringLiteral("Diámetros"),
                     QStringLiteral("Tablas de diámetros de las barras. "));
  FijarTag(qzButton4_, QStringLiteral("Diámetros Barras"));
  g3->addWidget(option1_, 0, 0);
  g3->addWidget(option2_, 1, 0);
  g3->addWidget(qzButton4_, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
  g->addWidget(vyrFrame1, 4, 0, 1, 4);

  qzButton2_ = BotonDialogo(this, QStringLiteral("QzButton2"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  qzButton1_ = BotonDialogo(this, QStringLiteral("QzButton1"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {qzButton2_, qzButton1_});

  connect(qzButton2_, &VyrButton::Click, this, &DatosProyecto::AceptarDatos);
  connect(qzButton1_, &VyrButton::Click, this, &QDialog::reject);
  connect(fecha_, &VyrButton::Click, this, &DatosProyecto::ElegirFecha);
  connect(qzButton4_, &VyrButton::Click, this, [this] {
    MostrarBDDiametros(this);
  });

  auto* tip1 = new VyrToolTip(this);
  tip1->setObjectName(QStringLiteral("Tip1"));
  tip1->hide();
  resize(620, 560);
  // Has to follow the creation of the controls, since it lays out what the window already
  // contains. The resize above marks the window as sized, so 620 x 560 is kept instead of being
  // fitted to the contents.
  DisponerControles(this);
  ConfigurarToolTips(this, tip1);

  // The project connection is this window's from loading to closing.
  AbrirBaseProyecto(CaminoProyecto);
  // A new project gets its row at once, before anything is accepted, so cancelling still leaves
  // that row written. Responsable and Recomendaciones come from controls nothing has filled yet. A
  // failed write is reported but does not stop the window from opening.
  if (ProyectoNuevo != 0) {
    text1_->SetText(QString());
    text2_->SetText(QString());
    date1_->SetValue(QDate::currentDate());
    FilaProyecto f;
    f.Fecha = QDate::currentDate();
    f.Responsable = text3_->Text().trimmed();
    f.Recomendaciones = text4_->Text();
    QString error;
    if (!EscribirFilaProyecto(ConexionProyecto, f, &error))
      MostrarMensaje(QStringLiteral("PROYECTO: ") + TituloProyecto + QStringLiteral("\n") + error,
                     QStringLiteral("Datos Generales"), QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                     Predeterminado::Boton1, Icono::Advertencia);
  } else {
    FilaProyecto f;
    // If no row can be read, the fields stay as built, with option1_ chosen. Otherwise
    // OpcionDiametro 0 selects option1_ and any other value option2_.
    if (LeerFilaProyecto(ConexionProyecto, &f)) {
      text1_->SetText(f.Proyecto);
      text2_->SetText(f.Calculista);
      // A stored date that is not valid is shown as today's.
      date1_->SetValue(f.Fecha.isValid() ? f.Fecha : QDate::currentDate());
      text3_->SetText(f.Responsable);
      text4_->SetText(f.Recomendaciones);
      (f.OpcionDiametro == 0 ? option1_ : option2_)->SetValue(true);
    }
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// The connection lasts as long as the object, not just while the window is visible, so
// AceptarDatos can still write through it whenever it is called.
DatosProyecto::~DatosProyecto() { ConexionProyecto.cerrar(); }

// Gathers the fields into one row and writes it. The single-line texts are trimmed, while the
// recommendations keep their spaces and line breaks as typed. The option is stored as 0 or 1, the
// same coding the constructor reads.
void DatosProyecto::AceptarDatos() {
  FilaProyecto f;
  f.Proyecto = text1_->Text().trimmed();
  f.Calculista = text2_->Text().trimmed();
  f.Fecha = date1_->Value();
  f.Responsable = text3_->Text().trimmed();
  f.Recomendaciones = text4_->Text();
  f.OpcionDiametro = option1_->Value() ? 0 : 1;
  OpcionDiametroBarras = uint8_t(f.OpcionDiametro);
  RecargarBarras();
  QString error;
  if (!EscribirFilaProyecto(ConexionProyecto, f, &error)) {
    MostrarMensaje(QStringLiteral("PROYECTO: ") + TituloProyecto +
                       QStringLiteral("\n¡No se pudieron salvar los datos del proyecto!\n") + error,
                   QStringLiteral("Datos Generales"), QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    // Without accept() the window stays open with its fields intact, so the user can try again or
    // cancel.
    return;
  }
  accept();
}

// FechaCalendario must be set before the calendar is constructed, because its constructor takes
// the starting selection from there. Cancelling leaves date1_ untouched; the focus returns to it
// either way.
void DatosProyecto::ElegirFecha() {
  FechaCalendario = date1_->Value();
  if (Calendario(this).exec() == QDialog::Accepted) date1_->SetValue(FechaCalendario);
  date1_->setFocus();
}

namespace {
// The calendar's names as the window stores them, whatever the system's locale would give
// ("dom", "enero").
const char* const kDiasCalendario[] = {"Lun", "Mar", "Mié", "Jue", "Vie", "Sáb", "Dom"};
// Indexed by month number less one, so January must stay first: month 9 reads index 8,
// "Septiembre".
const char* const kMesesCalendario[] = {"Enero", "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
                                        "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

// Paints the day-name row as a cell holding the stored name in the header's own format; every
// other cell goes to the calendar's own delegate, which paints the dates.
class DelegadoDiasCalendario : public QItemDelegate {
 public:
  // The view does not own its delegates, so the calendar's own one stays alive after being
  // replaced and can still be called through propio_. celda_ is a one-cell model reused for each
  // name painted.
  DelegadoDiasCalendario(QCalendarWidget* calendario, QAbstractItemDelegate* propio)
      : QItemDelegate(calendario), calendario_(calendario), propio_(propio), celda_(1, 1) {}

  void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    // When week numbers are shown they take column 0 and the days start at column 1. Without a
    // horizontal header, row 0 already holds dates and must go to the calendar's delegate.
    const int primera = calendario_->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    if (indice.row() != 0 || indice.column() < primera ||
        calendario_->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader) {
      propio_->paint(p, opcion, indice);
      return;
    }
    // Qt numbers days from Monday 1 to Sunday 7, and the names start at Monday. With Sunday first
    // and no week column, column 0 gives (7 - 1 + 0) % 7 = 6, "Dom", and column 1 gives 7 % 7 = 0,
    // "Lun".
    const int dia = (static_cast<int>(calendario_->firstDayOfWeek()) - 1 + indice.column() - primera) % 7;
    auto* item = new QStandardItem(QString::fromUtf8(kDiasCalendario[dia]));
    for (int rol : {int(Qt::FontRole), int(Qt::TextAlignmentRole), int(Qt::ForegroundRole), int(Qt::BackgroundRole)})
      item->setData(indice.data(rol), rol);
    // The model takes ownership of the item and deletes the previous one, so painting repeatedly
    // does not pile up items. celda_ is mutable because paint() is const.
    celda_.setItem(0, 0, item);
    // The stored names are a little wider than the locale's ("Dom" against "dom"): never cut them.
    QStyleOptionViewItem entero = opcion;
    entero.textElideMode = Qt::ElideNone;
    QItemDelegate::paint(p, entero, celda_.index(0, 0));
  }
  QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    return propio_->sizeHint(opcion, indice);
  }

 private:
  QCalendarWidget* calendario_;
  QAbstractItemDelegate* propio_;
  mutable QStandardItemModel celda_;
};

// The month button and its menu, renamed after every page the calendar shows.
void NombrarMesesCalendario(QCalendarWidget* calendario) {
  // This is the name Qt gives the button inside its calendar; if it is not found, the month names
  // stay as the locale gives them.
  auto* boton = calendario->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  if (!boton) return;
  boton->setText(QString::fromUtf8(kMesesCalendario[calendario->monthShown() - 1]));
  if (QMenu* menu = boton->menu()) {
    const auto acciones = menu->actions();
    for (int i = 0; i < acciones.size() && i < 12; ++i)
      acciones[i]->setText(QString::fromUtf8(kMesesCalendario[i]));
  }
}
}  // namespace

Calendario::Calendario(QWidget* padre) : QDialog(padre), calendario_(new QCalendarWidget(this)) {
  setObjectName(QStringLiteral("Calendario"));
  setWindowTitle(QStringLiteral("Calendario de Fechas"));
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Calendario de Fechas"), this);
  auto* m = new QVBoxLayout(marco);
  calendario_->setObjectName(QStringLiteral("CSCalendar1"));
  calendario_->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
  calendario_->setFirstDayOfWeek(Qt::Sunday);
  calendario_->setGridVisible(true);
  calendario_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  if (auto* vista = calendario_->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")))
    vista->setItemDelegate(new DelegadoDiasCalendario(calendario_, vista->itemDelegate()));
  m->addWidget(calendario_);
  raiz->addWidget(marco);
  auto* command2 = BotonDialogo(this, QStringLiteral("Command2"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  auto* command1 = BotonDialogo(this, QStringLiteral("Command1"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {command2, command1});
  auto* tip1 = new VyrToolTip(this);
  tip1->setObjectName(QStringLiteral("Tip1"));
  tip1->hide();
  DisponerControles(this);
  ConfigurarToolTips(this, tip1);

  // Only the lower limit of the original is kept: its upper limit (31/12/2020) would refuse
  // every date of the current years.
  calendario_->setMinimumDate(QDate(2005, 1, 1));
  // Set after the minimum, so an earlier date is brought up to 1 January 2005. It also decides
  // which month is shown, and so must precede the colouring and naming below.
  if (FechaCalendario.isValid()) calendario_->setSelectedDate(FechaCalendario);
  ColoresCalendario();
  NombrarMesesCalendario(calendario_);
  // The calendar rewrites the month button when its page changes, so the name has to be put back
  // each time. The first page was handled by the direct calls above.
  connect(calendario_, &QCalendarWidget::currentPageChanged, this, [this] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    NombrarMesesCalendario(calendario_);
    ColoresCalendario();
    QApplication::restoreOverrideCursor();
  });
  // Double-clicking a day or pressing Enter on it accepts, just as the button does.
  connect(calendario_, &QCalendarWidget::activated, this, &Calendario::AceptarFecha);
  connect(command2, &VyrButton::Click, this, &Calendario::AceptarFecha);
  connect(command1, &VyrButton::Click, this, &QDialog::reject);
}

// Today is tested first, so a Saturday that is today gets 1, not 2. Qt counts Saturday as 6 and
// Sunday as 7.
int Calendario::EstiloDia(const QDate& dia) const {
  if (dia == QDate::currentDate()) return 1;
  return dia.dayOfWeek() >= 6 ? 2 : 3;
}

// EstiloDia's result indexes the formats directly, which is why slot 0 is left plain. Formats are
// attached to dates, and only the shown month's days receive them: for February 2024, d runs from
// 0 to 28.
void Calendario::ColoresCalendario() {
  const QDate primero(calendario_->yearShown(), calendario_->monthShown(), 1);
  QTextCharFormat estilos[4];
  estilos[1].setFontWeight(QFont::Bold);
  estilos[1].setBackground(QColor(255, 244, 214));
  estilos[1].setForeground(QColor(0, 0, 160));
  estilos[2].setForeground(QColor(192, 0, 0));
  estilos[3].setForeground(QColor(0, 0, 0));
  for (int d = 0; d < primero.daysInMonth(); ++d) {
    const QDate dia = primero.addDays(d);
    calendario_->setDateTextFormat(dia, estilos[EstiloDia(dia)]);
  }
}

void Calendario::AceptarFecha() {
  // Stored before accept(), because ElegirFecha reads it as soon as exec() returns.
  FechaCalendario = calendario_->selectedDate();
  accept();
}

}  // namespace cimbra
