/*
 * Builds two fixed-size information dialogs on the same skeleton: a drawn emblem at the left, a
 * column of text at the right and one button that accepts the dialog. The helpers in the unnamed
 * namespace make those pieces as children of the dialog, so Qt deletes them with it. Each
 * constructor fills its layouts first, then calls ConfigurarTip1, which works on the finished set
 * of controls, and last clears any override cursor left on the application.
 */
#include "shell/ui/Sobre.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "controls/base/Fuentes.h"
#include "controls/line/VyrLine.h"
#include "controls/panel/VyrPanel.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "shell/engine/Instalacion.h"
#include "shell/engine/Version.h"
#include "shell/ui/Disposicion.h"

namespace cimbra {

namespace {

// The white picture panel on the left: the program's emblem, drawn.
VyrPanel* PanelImagen(QWidget* padre) {
  // All drawing coordinates below are pixels of this 150 by 150 canvas.
  QPixmap pm(150, 150);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 88, 117), 3));
  p.setBrush(QColor(214, 224, 236));
  // Spans x 25 to 125 and y 95 to 120. The column below it in the code ends at y = 30 + 65 = 95,
  // right on its top edge, and both are centred on x = 75, so moving one means moving the other.
  p.drawRect(25, 95, 100, 25);         // footing
  p.setBrush(QColor(170, 180, 190));
  p.drawRect(62, 30, 26, 65);          // column
  p.setPen(QPen(QColor(170, 96, 40), 2));
  // Ten strokes, from x = 30 to x = 120, start 5 pixels under the footing's lower edge and lean 6
  // pixels to the left.
  for (int x = 30; x <= 120; x += 10) p.drawLine(x, 125, x - 6, 135);  // soil
  p.setPen(QColor(60, 88, 117));
  p.setFont(FuenteVyr(QStringLiteral("Verdana"), 12, true));
  p.drawText(QRect(0, 0, 150, 28), Qt::AlignCenter, QStringLiteral("CIMBRA"));
  // The painter would otherwise stay active on the pixmap until the function returns, that is,
  // while the panel is already being given the picture.
  p.end();
  auto* panel = new VyrPanel(padre);
  panel->setObjectName(QStringLiteral("VyrPanel1"));
  panel->SetAppearance(VyrPanel::Window3D);
  // All three colour bytes are full, so the panel matches the white of the picture and no edge
  // shows around it.
  panel->SetBackColor(0x00FFFFFFu);
  panel->SetCaption(QString());
  panel->FijarPropiedad(QStringLiteral("PictureAlignment"), int(VyrPanel::CenterMiddle));
  panel->SetPicture(pm);
  // The 150 pixel picture, centred, keeps 10 pixels free at each side; the height follows the
  // dialog.
  panel->setFixedWidth(170);
  panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  return panel;
}

// The click goes straight to accept(), so a modal exec() of either dialog returns Accepted from
// this button.
QWidget* BotonRetorno(QDialog* d) {
  auto* b = new VyrButton(d);
  b->setObjectName(QStringLiteral("cmdOK"));
  b->SetCaption(QStringLiteral("Aceptar"));
  b->setToolTip(QStringLiteral(" Retorno "));
  b->setMinimumSize(96, 30);
  QObject::connect(b, &VyrButton::Click, d, &QDialog::accept);
  return b;
}

// The window's tooltip control, set up once its controls are laid out.
void ConfigurarTip1(QDialog* d) {
  auto* tip1 = new VyrToolTip(d);
  tip1->setObjectName(QStringLiteral("Tip1"));
  tip1->hide();
  DisponerControles(d);
  ConfigurarToolTips(d, tip1);
}

// Wrapping keeps long paragraphs inside the fixed window width. The interaction flags replace the
// label's defaults, so text can be selected and copied with the mouse, but a link in it would not
// open.
QLabel* Texto(const QString& t, QWidget* padre) {
  auto* l = new QLabel(t, padre);
  l->setWordWrap(true);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

}  // namespace

Sobre::Sobre(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("Sobre"));
  setWindowTitle(QStringLiteral("Acerca de Cimbra"));
  // At 15 twips per pixel, 10290 / 15 = 686 and 5505 / 15 = 367.
  setFixedSize(686, 367);  // 10290 x 5505 twips
  auto* h = new QHBoxLayout(this);
  h->addWidget(PanelImagen(this));
  auto* v = new QVBoxLayout;
  v->addWidget(Texto(QStringLiteral("Programa desarrollado por Vyrtek para Windows"), this));
  lblVersion_ = Texto(QStringLiteral("Versión ") + TextoVersionArchivo(), this);
  lblVersion_->setObjectName(QStringLiteral("lblVersion"));
  v->addWidget(lblVersion_);
  v->addWidget(Texto(QStringLiteral("Vyrtek"), this));
  v->addWidget(Texto(PaginaWebInstalacion(), this));
  v->addWidget(Texto(CorreoInstalacion(), this));
  // The text is taken once, here: a later change of UsuarioPrograma does not reach an open window.
  // Made without Texto, this label neither wraps nor lets its text be selected.
  ssPanel1_ = new QLabel(UsuarioPrograma, this);
  ssPanel1_->setObjectName(QStringLiteral("SSPanel1"));
  ssPanel1_->setFont(FuenteVyr(QStringLiteral("Arial"), 15.75, true));
  ssPanel1_->setFrameShape(QFrame::StyledPanel);
  ssPanel1_->setMinimumHeight(40);
  v->addWidget(ssPanel1_);
  v->addStretch();
  v->addWidget(BotonRetorno(this), 0, Qt::AlignRight);
  h->addLayout(v);
  // Stays after the last control is added, since the helper lays out and sets tooltips for what
  // the dialog holds at that moment.
  ConfigurarTip1(this);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

Soporte::Soporte(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("Soporte"));
  setWindowTitle(QStringLiteral("Obteniendo Soporte técnico"));
  setFixedSize(648, 377);  // 9720 x 5655 twips
  auto* h = new QHBoxLayout(this);
  h->addWidget(PanelImagen(this));
  auto* v = new QVBoxLayout;
  v->addWidget(Texto(QStringLiteral(
      "Si tiene alguna pregunta técnica acerca de Cimbra, consulte en primer lugar la documentación en pantalla F1, "
      "también encontrará información técnica en el manual de usuario que viene con el presente programa, o tambíen "
      "podras encontrar ayuda en nuestra página internet donde podras ver las Preguntas y Respuestas mas Frecuentes y "
      "las últimas Actualizaciones, etc. "), this));
  v->addWidget(Texto(QStringLiteral("Si no encuentra la respuesta, Vyrtek  ofrece soporte técnico y servicios e "
                                    "información en línea en las oficinas de Vyrtek en horario normal de oficina."),
                     this));
  v->addWidget(Texto(QStringLiteral("Consulte los planes de Soporte Técnico en nuestra página"), this));
  v->addWidget(Texto(QStringLiteral("Vyrtek"), this));
  v->addWidget(Texto(PaginaWebInstalacion(), this));
  v->addWidget(Texto(CorreoInstalacion(), this));
  auto* linea = new VyrLine(this);
  linea->setObjectName(QStringLiteral("VyrLine1"));
  v->addWidget(linea);
  // The stretch takes up the spare height, which keeps the button at the bottom edge.
  v->addStretch();
  v->addWidget(BotonRetorno(this), 0, Qt::AlignRight);
  h->addLayout(v);
  ConfigurarTip1(this);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace cimbra
