#include "RevisionAspecto.h"

#include "core/ui/ConstruirDialogo.h"
#include "shell/engine/ArchivoTapiz.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>

#include "UmbralesAspecto.h"
#include "controls/base/ControlVyr.h"
#include "controls/combo/VyrCombo.h"
#include "controls/frame/VyrFrame.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/ui/VentanasRevision.h"
#include "diseno/ui/VentanaDiseno.h"
#include "controls/vyrbasic/VyrButton.h"
#include "platform/grid/EncabezadoGrid.h"
#include "platform/grid/Grid.h"
#include "shell/engine/Carpetas.h"
#include "shell/engine/ProyectoArchivo.h"

namespace cimbra::aspecto {

namespace {

// Before the application starts: the offscreen platform gets one screen of the size asked for.
Pantalla LeerPantalla() {
  const char* valor = std::getenv("CIMBRA_PANTALLA");
  Pantalla p = Pantallas[0];
  if (valor) {
    int w = 0, h = 0;
    if (std::sscanf(valor, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) p = {w, h};
  }
  return p;
}

const bool pantallaConfigurada = [] {
  const char* qpa = std::getenv("QT_QPA_PLATFORM");
  if (qpa && *qpa && std::string(qpa) != "offscreen") return false;
  const Pantalla p = LeerPantalla();
  const char* tmp = std::getenv("TMPDIR");
  const std::string camino = std::string(tmp && *tmp ? tmp : "/tmp") + "/cimbra-pantalla-" +
                             std::to_string(p.ancho) + "x" + std::to_string(p.alto) + ".json";
  // Written aside and renamed: a run starting at the same moment never reads half a file.
  const std::string aparte = camino + "." + std::to_string(getpid());
  std::ofstream f(aparte);
  f << R"({"screens":[{"name":"Pantalla","x":0,"y":0,"width":)" << p.ancho << R"(,"height":)" << p.alto
    << R"(,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
  f.close();
  std::rename(aparte.c_str(), camino.c_str());
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + camino).c_str(), 1);
  return true;
}();

QString Describir(const QWidget* w, const QString& texto) {
  QString d = w->objectName().isEmpty() ? QStringLiteral("(sin nombre)") : w->objectName();
  d += QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className());
  QString t = texto.simplified();
  if (t.size() > 40) t = t.left(40) + QStringLiteral("…");
  if (!t.isEmpty()) d += QStringLiteral(" \"") + t + QLatin1Char('"');
  return d;
}

double Luminancia(QRgb c) {
  auto canal = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * canal(qRed(c)) + 0.7152 * canal(qGreen(c)) + 0.0722 * canal(qBlue(c));
}

// A piece of text a widget shows, where it is drawn (widget coordinates) and with which font.
struct Texto {
  QString texto;
  QRect caja;
  QFont fuente;
  bool envuelto = false;
  int anchoNecesario = -1;  // a control that measures its own caption: the width it needs
};

QString Plano(const QString& t) {
  return Qt::mightBeRichText(t) ? QTextDocumentFragment::fromHtml(t).toPlainText() : t;
}

QString SinAtajo(QString t) {
  t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  t.remove(QLatin1Char('&'));
  t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return t;
}

// The texts of a widget that the rules look at.
QList<Texto> TextosDe(QWidget* w) {
  QList<Texto> r;
  QStyle* st = w->style();
  // The grid's corner button shows the grid's corner text ("No") in the header's font.
  if (auto* grid = qobject_cast<Grid*>(w->parentWidget()); grid && qobject_cast<QAbstractButton*>(w)) {
    const QString t = grid->texto(0, 0);
    const int margen = st->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
    if (!t.trimmed().isEmpty()) r.append({t, w->rect().adjusted(margen, 0, -margen, 0), grid->horizontalHeader()->font(), false});
    return r;
  }
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (l->text().isEmpty() || (l->pixmap().isNull() == false)) return r;
    QRect c = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (l->indent() > 0) c.adjust(l->indent(), 0, 0, 0);
    // A label with a buddy shows its '&' as the mnemonic's underline.
    const QString t = Plano(l->text());
    r.append({l->buddy() ? SinAtajo(t) : t, c, l->font(), l->wordWrap()});
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    if (b->text().isEmpty()) return r;
    if (auto* tb = qobject_cast<QToolButton*>(w); tb && tb->toolButtonStyle() == Qt::ToolButtonIconOnly) return r;
    QRect c = b->contentsRect();
    if (auto* pb = qobject_cast<QPushButton*>(w)) {
      QStyleOptionButton o;
      o.initFrom(pb);
      o.text = pb->text();
      o.icon = pb->icon();
      o.iconSize = pb->iconSize();
      if (pb->isFlat()) o.features |= QStyleOptionButton::Flat;
      c = st->subElementRect(QStyle::SE_PushButtonContents, &o, pb);
      if (!pb->icon().isNull()) c.adjust(pb->iconSize().width() + 4, 0, 0, 0);
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      QStyleOptionButton o;
      o.initFrom(b);
      o.text = b->text();
      c = st->subElementRect(qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                             &o, b);
    }
    r.append({SinAtajo(b->text()), c, b->font(), false});
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    if (g->title().isEmpty()) return r;
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (g->isCheckable()) o.subControls |= QStyle::SC_GroupBoxCheckBox;
    o.textAlignment = g->alignment();
    o.lineWidth = 1;
    QRect etiqueta = st->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    // The style places the title at its own width; what the box cuts off is what is lost.
    r.append({SinAtajo(g->title()), etiqueta.intersected(g->rect()), g->font(), false});
  } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
    if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) return r;
    QStyleOptionFrame o;
    o.initFrom(e);
    o.lineWidth = e->hasFrame() ? st->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    QRect c = st->subElementRect(QStyle::SE_LineEditContents, &o, e);
    const QMargins m = e->textMargins();
    c = c.marginsRemoved(m).adjusted(2, 0, -2, 0);  // QLineEdit's own horizontal margin
    r.append({e->text(), c, e->font(), false});
  } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
    if (cb->isEditable() || cb->currentText().isEmpty()) return r;  // the line edit inside speaks for it
    QStyleOptionComboBox o;
    o.initFrom(cb);
    o.editable = false;
    o.currentText = cb->currentText();
    o.frame = cb->hasFrame();
    r.append({cb->currentText(), st->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, cb),
              cb->font(), false});
  } else if (auto* vc = qobject_cast<VyrCombo*>(w)) {
    // A list-style combo hides its editor and shows its text on a display child of its own.
    if (vc->Editor()->isVisible() || vc->Text().isEmpty()) return r;
    QWidget* pantalla = nullptr;
    for (QWidget* h : vc->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (h->isVisible() && !h->isWindow() && (!pantalla || h->width() > pantalla->width())) pantalla = h;
    if (pantalla) r.append({vc->Text(), pantalla->geometry().adjusted(1, 0, -1, 0), vc->font(), false});
  } else if (auto* marco = qobject_cast<VyrFrame*>(w)) {
    // A frame draws its caption in the band its last redraw placed, above the body that holds
    // its controls.
    const QString t = marco->Caption();
    if (t.trimmed().isEmpty()) return r;
    Texto x{SinAtajo(t), marco->CaptionRect().intersected(marco->rect()), marco->CaptionFont(), false};
    x.anchoNecesario = marco->minimumSizeHint().width();
    r.append(x);
  } else if (auto* v = qobject_cast<ControlVyr*>(w)) {
    if (!v->TienePropiedad(QStringLiteral("Caption"))) return r;
    const QString t = v->Propiedad(QStringLiteral("Caption")).toString();
    if (t.trimmed().isEmpty()) return r;
    // The controls know where they draw their caption: the width it needs is their
    // minimumSizeHint(), the height their font's; the ink is sought inside their border.
    Texto x{SinAtajo(t), v->contentsRect().adjusted(2, 1, -2, -1), v->font(), false};
    x.anchoNecesario = v->minimumSizeHint().width();
    r.append(x);
  } else if (auto* enc = qobject_cast<EncabezadoGrid*>(w)) {
    const int margen = st->pixelMetric(QStyle::PM_HeaderMargin, nullptr, enc);
    for (int s = 0; s < enc->count(); ++s) {
      if (enc->isSectionHidden(s)) continue;
      int y = 0;
      for (int f = 0; f < enc->filas(); ++f) {
        int fa = 0, sa = 0;
        enc->ancla(f, s, fa, sa);
        const int altoFila = enc->alto(f);
        if (fa == f && sa == s) {
          int nf = 1, ns = 1;
          enc->extension(f, s, nf, ns);
          int ancho = 0, alto = 0;
          for (int k = s; k < s + ns && k < enc->count(); ++k)
            if (!enc->isSectionHidden(k)) ancho += enc->sectionSize(k);
          for (int k = f; k < f + nf && k < enc->filas(); ++k) alto += enc->alto(k);
          const QString t = enc->texto(f, s);
          if (!t.trimmed().isEmpty() && ancho > 0)
            r.append({t, QRect(enc->sectionViewportPosition(s), y, ancho, alto).adjusted(margen, 0, -margen, 0),
                      enc->font(), false});
        }
        y += altoFila;
      }
    }
  } else if (auto* h = qobject_cast<QHeaderView*>(w); h && h->model()) {
    const int margen = st->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int s = 0; s < h->count(); ++s) {
      if (h->isSectionHidden(s)) continue;
      const QString t = h->model()->headerData(s, h->orientation(), Qt::DisplayRole).toString();
      if (t.trimmed().isEmpty()) continue;
      const QRect c = h->orientation() == Qt::Horizontal
                          ? QRect(h->sectionViewportPosition(s), 0, h->sectionSize(s), h->height())
                          : QRect(0, h->sectionViewportPosition(s), h->width(), h->sectionSize(s));
      r.append({t, c.adjusted(margen, 0, -margen, 0), h->font(), false});
    }
  }
  return r;
}

bool EsBotonTexto(QWidget* w) {
  if (auto* tb = qobject_cast<QToolButton*>(w))
    return !tb->text().isEmpty() && tb->toolButtonStyle() != Qt::ToolButtonIconOnly && !tb->autoRaise();
  if (qobject_cast<QPushButton*>(w)) return !static_cast<QPushButton*>(w)->text().isEmpty();
  if (QString::fromLatin1(w->metaObject()->className()) == QLatin1String("cimbra::VyrButton"))
    return !static_cast<ControlVyr*>(w)->Propiedad(QStringLiteral("Caption")).toString().trimmed().isEmpty();
  return false;
}

bool EsCajaValor(QWidget* w) {
  static const QStringList clases = {QStringLiteral("cimbra::VyrDouble"), QStringLiteral("cimbra::VyrLong"),
                                     QStringLiteral("cimbra::VyrText"),   QStringLiteral("cimbra::VyrCombo"),
                                     QStringLiteral("cimbra::VyrDate")};
  if (clases.contains(QString::fromLatin1(w->metaObject()->className()))) return true;
  QWidget* p = w->parentWidget();
  // Editors inside other controls speak through their control.
  const bool interior = p && (qobject_cast<ControlVyr*>(p) || qobject_cast<QComboBox*>(p) ||
                              qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QAbstractScrollArea*>(p->parentWidget()));
  if (qobject_cast<QLineEdit*>(w)) return !interior;
  if (qobject_cast<QComboBox*>(w)) return !interior;
  return false;
}

bool EnLayout(QLayout* l, QWidget* w) {
  if (!l) return false;
  for (int i = 0; i < l->count(); ++i) {
    QLayoutItem* it = l->itemAt(i);
    if (it->widget() == w) return true;
    if (it->layout() && EnLayout(it->layout(), w)) return true;
  }
  return false;
}

// A sibling that is a plain frame under the others (panels, frames, group boxes drawn behind
// controls) may hold them.
bool EsContenedor(QWidget* w) {
  if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractScrollArea*>(w)) return false;
  if (qobject_cast<QGroupBox*>(w) || qobject_cast<QFrame*>(w)) return true;
  const QString clase = QString::fromLatin1(w->metaObject()->className());
  return clase == QLatin1String("QWidget") || clase == QLatin1String("cimbra::VyrPanel") ||
         clase == QLatin1String("cimbra::VyrFrame");
}

// Overlaps that a window's own layout makes: the splash's user strip lies across the top of its
// wallpaper; in the main window the top line runs over the user label, which lies under the user
// panel with its top and right edge showing; on a narrow resistant-line drawing the view panel
// lies over the end of the line's name.
bool SolapeDeLaVentana(const QWidget* ventana, const QWidget* a, const QWidget* b) {
  static const char* const kSolapes[][3] = {
      {"Splash", "Image1", "QzLabel2"},
      {"MenuPrincipal", "QzLine1", "QzLabel3"},
      {"MenuPrincipal", "QzLabel3", "QzButtonT1"},
      {"LosaFDiagramas", "Panel3", "QzPanel3"},
  };
  for (const auto& s : kSolapes) {
    if (ventana->objectName() != QLatin1String(s[0])) continue;
    const QString x = a->objectName(), y = b->objectName();
    if ((x == QLatin1String(s[1]) && y == QLatin1String(s[2])) || (x == QLatin1String(s[2]) && y == QLatin1String(s[1])))
      return true;
  }
  return false;
}

// The contrast of the text drawn in `caja` (window coordinates) of the window's picture: the
// commonest colour is the background; the ink is taken as strong as the text's core pixels are
// (`tinta`: a few percent of the text's box), so that a few stray border pixels do not make
// unreadable text readable, nor a gradient behind the text hide it.
double ContrasteEn(const QImage& img, const QRect& caja, int tinta) {
  const QRect r = caja.intersected(img.rect());
  if (r.width() < 2 || r.height() < 2) return 21.0;
  QHash<QRgb, int> cuenta;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ++cuenta[img.pixel(x, y) & 0xFFFFFF];
  QRgb fondo = 0;
  int maximo = -1;
  for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it)
    if (it.value() > maximo) {
      maximo = it.value();
      fondo = it.key();
    }
  const double lf = Luminancia(fondo);
  std::vector<double> contrastes;
  for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it) {
    if (it.key() == fondo) continue;
    const double li = Luminancia(it.key());
    const double c = (std::max(lf, li) + 0.05) / (std::min(lf, li) + 0.05);
    for (int k = 0; k < it.value(); ++k) contrastes.push_back(c);
  }
  const size_t k = size_t(std::max(3, tinta));
  if (contrastes.size() < k) return 1.0;
  std::nth_element(contrastes.begin(), contrastes.begin() + long(k - 1), contrastes.end(), std::greater<>());
  return contrastes[k - 1];
}

bool Visible(QWidget* w, QWidget* ventana) {
  return w->isVisible() && w->window() == ventana && w->width() > 0 && w->height() > 0 &&
         !w->visibleRegion().isEmpty();
}

// The lists (form, control) that the program's forms hold as its combo box.
constexpr std::pair<const char*, const char*> ListasDelPrograma[] = {
    {"ConfigurarPrograma", "Combo1"}, {"OpcionImpreExcel2", "Combo2"}, {"LosaFDiagramas", "Combo1"},
    {"FiltrarMiembros", "Combo1"},    {"NuevoGrid", "Combo1"},         {"ZapatasDirectas", "Combo1"},
    {"ZapatasDirectas", "Combo2"},    {"ZapatasLindero", "Combo1"},    {"ZapatasLindero", "Combo2"},
    {"LosaF", "Combo1"},              {"LosaF", "Combo2"},             {"LosaF", "Combo3"}};

}  // namespace

double Contraste(unsigned rgb1, unsigned rgb2) {
  const double a = Luminancia(rgb1), b = Luminancia(rgb2);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QString Linea(const FalloAspecto& f) {
  return f.ventana + QStringLiteral(" | ") + f.control + QStringLiteral(" | ") + f.regla + QStringLiteral(" | ") +
         f.detalle;
}

QList<FalloAspecto> RevisarVentana(QWidget* ventana, const QString& nombre) {
  QList<FalloAspecto> fallos;
  auto fallo = [&](QWidget* w, const QString& texto, const QString& regla, const QString& detalle) {
    fallos.append({nombre, Describir(w, texto), regla, detalle});
  };
  // The whole window fits the screen: a dialog of fixed size that is larger is cut at its edge, with
  // no way to reach what lies beyond.
  if (ventana->isWindow()) {
    const QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    const QSize area = pantalla->availableGeometry().size();
    if (ventana->width() > area.width() || ventana->height() > area.height())
      fallo(ventana, QString(), QStringLiteral("pantalla"),
            QStringLiteral("%1×%2 px en una pantalla de %3×%4 px")
                .arg(ventana->width()).arg(ventana->height()).arg(area.width()).arg(area.height()));
  }
  // The program's own controls: every frame of its windows is the frame control (Qt's standard
  // dialogs keep theirs), and the lists that are the program's combo box on their forms are that
  // combo box, shown or not.
  const bool dialogoQt = qobject_cast<QFileDialog*>(ventana) || qobject_cast<QPrintDialog*>(ventana) ||
                         qobject_cast<QColorDialog*>(ventana);
  if (!dialogoQt)
    for (QGroupBox* g : ventana->findChildren<QGroupBox*>())
      fallo(g, g->title(), QStringLiteral("control"), QStringLiteral("marco de Qt en lugar de VyrFrame"));
  for (const auto& [forma, lista] : ListasDelPrograma)
    if (ventana->objectName() == QLatin1String(forma))
      for (QComboBox* c : ventana->findChildren<QComboBox*>(QLatin1String(lista)))
        fallo(c, c->currentText(), QStringLiteral("control"), QStringLiteral("lista de Qt en lugar de VyrCombo"));
  // A focused box shows its text selected, in the selection's colours: the check looks at the
  // colours the text has the rest of the time.
  if (QWidget* foco = ventana->focusWidget()) {
    foco->clearFocus();
    QApplication::processEvents();
  }
  const QImage imagen = ventana->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal escala = imagen.devicePixelRatio();

  QList<QWidget*> widgets{ventana};
  for (QWidget* w : ventana->findChildren<QWidget*>())
    if (Visible(w, ventana)) widgets.append(w);

  QMap<int, QList<QWidget*>> cajasPorAlto;
  for (QWidget* w : widgets) {
    // Text fits and contrasts.
    for (const Texto& t : TextosDe(w)) {
      const QFontMetrics fm(t.fuente);
      const QStringList lineas = t.texto.split(QLatin1Char('\n'));
      if (t.envuelto) {
        const QRect necesario = fm.boundingRect(QRect(0, 0, t.caja.width(), 100000), Qt::TextWordWrap, t.texto);
        if (necesario.height() > t.caja.height() + ToleranciaTexto)
          fallo(w, t.texto, QStringLiteral("texto"),
                QStringLiteral("necesita %1 px de alto, tiene %2").arg(necesario.height()).arg(t.caja.height()));
      } else if (t.anchoNecesario >= 0) {
        if (w->width() + ToleranciaTexto < t.anchoNecesario)
          fallo(w, t.texto, QStringLiteral("texto"),
                QStringLiteral("ancho %1 px; el texto necesita %2 px").arg(w->width()).arg(t.anchoNecesario));
        else if (fm.height() > w->contentsRect().height() + ToleranciaTexto)
          fallo(w, t.texto, QStringLiteral("texto"),
                QStringLiteral("alto %1 px en %2 px").arg(fm.height()).arg(w->contentsRect().height()));
      } else {
        int ancho = 0;
        for (const QString& l : lineas) ancho = std::max(ancho, fm.horizontalAdvance(l));
        const int alto = fm.height() + (int(lineas.size()) - 1) * fm.lineSpacing();
        if (ancho > t.caja.width() + ToleranciaTexto)
          fallo(w, t.texto, QStringLiteral("texto"),
                QStringLiteral("ancho %1 px en %2 px").arg(ancho).arg(t.caja.width()));
        else if (alto > t.caja.height() + ToleranciaTexto)
          fallo(w, t.texto, QStringLiteral("texto"), QStringLiteral("alto %1 px en %2 px").arg(alto).arg(t.caja.height()));
      }
      // The ink is looked for where the text is drawn, away from the control's border.
      const QRect enVentana(w->mapTo(ventana, t.caja.topLeft()), t.caja.size());
      const QRect visible = enVentana.intersected(QRect(w->mapTo(ventana, w->visibleRegion().boundingRect().topLeft()),
                                                        w->visibleRegion().boundingRect().size()));
      const QRect muestra(QPoint(int(visible.left() * escala), int(visible.top() * escala)),
                          QSize(int(visible.width() * escala), int(visible.height() * escala)));
      const double minimo = w->isEnabled() ? ContrasteMinimo : ContrasteMinimoInactivo;
      int ancho = 0;
      for (const QString& l : lineas) ancho = std::max(ancho, fm.horizontalAdvance(l));
      const int tinta = int(0.04 * std::min(ancho, visible.width()) * fm.height() * escala * escala);
      const double c = ContrasteEn(imagen, muestra, tinta);
      if (c < minimo)
        fallo(w, t.texto, QStringLiteral("contraste"),
              QStringLiteral("%1:1 (mínimo %2:1)").arg(c, 0, 'f', 2).arg(minimo, 0, 'f', 1));
    }

    // Standard button height.
    if (w != ventana && EsBotonTexto(w)) {
      const int hint = w->sizeHint().height();
      const int h = w->height();
      const bool altoDiseno = AltoDiseno(w) > 0 && h == AltoDiseno(w);
      if (!altoDiseno && (h < hint || h > hint + HolguraAltoBoton || h > AltoMaximoBoton))
        fallo(w, qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text()
                                                   : static_cast<ControlVyr*>(w)->Propiedad(QStringLiteral("Caption")).toString(),
              QStringLiteral("alto-boton"),
              QStringLiteral("alto %1 px; sizeHint %2 px (máximo %3)").arg(h).arg(hint).arg(std::min(hint + HolguraAltoBoton, AltoMaximoBoton)));
    }

    if (w != ventana && EsCajaValor(w)) {
      // A box at the height its form gives it and records keeps it beside the window's others.
      if (AltoDiseno(w) == 0 || w->height() != AltoDiseno(w)) cajasPorAlto[w->height()].append(w);
      QWidget* p = w->parentWidget();
      if (p && EnLayout(p->layout(), w) && w->sizePolicy().verticalPolicy() != QSizePolicy::Fixed)
        fallo(w, QString(), QStringLiteral("alto-caja"), QStringLiteral("la política vertical no es fija"));
    }

    // Siblings do not overlap.
    if (qobject_cast<QStackedWidget*>(w) || qobject_cast<QTabWidget*>(w)) continue;
    QList<QWidget*> hijos;
    for (QObject* o : w->children())
      if (auto* h = qobject_cast<QWidget*>(o); h && !h->isWindow() && Visible(h, ventana)) hijos.append(h);
    for (int i = 0; i < hijos.size(); ++i)
      for (int j = i + 1; j < hijos.size(); ++j) {
        QWidget* a = hijos[i];
        QWidget* b = hijos[j];
        const QRect comun = a->geometry().intersected(b->geometry());
        if (comun.width() <= ToleranciaSolape || comun.height() <= ToleranciaSolape) continue;
        // The size grip lies on the window's corner by design.
        if (qobject_cast<QSizeGrip*>(a) || qobject_cast<QSizeGrip*>(b)) continue;
        if (SolapeDeLaVentana(ventana, a, b)) continue;
        if ((EsContenedor(a) && a->geometry().contains(b->geometry())) ||
            (EsContenedor(b) && b->geometry().contains(a->geometry())))
          continue;
        fallo(a, TextosDe(a).isEmpty() ? QString() : TextosDe(a).first().texto, QStringLiteral("solape"),
              QStringLiteral("se cruza %1×%2 px con %3").arg(comun.width()).arg(comun.height())
                  .arg(Describir(b, TextosDe(b).isEmpty() ? QString() : TextosDe(b).first().texto)));
      }
  }

  // Every single-line value box of the window has one height, but a box at the design height its
  // form gives it and records (AltoDiseno). Qt's own standard dialogs (file,
  // print, colour) keep Qt's proportions: they are held to every rule but this one and the
  // program's controls.
  if (cajasPorAlto.size() > 1 && !dialogoQt) {
    int comun = 0, mas = -1;
    for (auto it = cajasPorAlto.cbegin(); it != cajasPorAlto.cend(); ++it)
      if (int(it.value().size()) > mas) {
        mas = int(it.value().size());
        comun = it.key();
      }
    for (auto it = cajasPorAlto.cbegin(); it != cajasPorAlto.cend(); ++it)
      if (it.key() != comun)
        for (QWidget* w : it.value())
          fallo(w, QString(), QStringLiteral("alto-caja"),
                QStringLiteral("alto %1 px; las demás cajas de la ventana %2 px").arg(it.key()).arg(comun));
  }
  return fallos;
}

QString NombrePantalla() {
  const Pantalla p = LeerPantalla();
  return QStringLiteral("%1x%2").arg(p.ancho).arg(p.alto);
}

void Esperar(int ms) {
  QElapsedTimer t;
  t.start();
  do {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  } while (t.elapsed() < ms);
}

void MostrarEnPantalla(QWidget* ventana) {
  QScreen* pantalla = QGuiApplication::primaryScreen();
  const QRect area = pantalla->availableGeometry();
  if (!ventana->isVisible()) {
    if (ventana->windowState() & Qt::WindowMaximized) ventana->setGeometry(area);
    ventana->show();
  }
  Esperar(30);
  // A window larger than the screen gets the screen, as a window manager would give it.
  if (ventana->width() > area.width() || ventana->height() > area.height())
    ventana->resize(std::min(ventana->width(), area.width()), std::min(ventana->height(), area.height()));
  Esperar(60);
}

void AbrirProyectoEjemplo() {
  DatosUsuario();
  // As at start-up: the settings file and the default wallpaper exist before any window opens.
  LeerTapizArranque();
  FijarProyecto(RutaDatos(QStringLiteral("Proyectos/Ejemplo Demostrativo.kib")));
}

void RecorrerElementosDiseno(
    const std::function<void(VentanaDiseno*, const VentanaRevision&, const QString& elemento)>& visitar) {
  for (const VentanaRevision& v : VentanasDisenoRevision()) {
    VisitarVentana(v, [&](QWidget* w) {
      auto* ventana = dynamic_cast<VentanaDiseno*>(w);
      if (!ventana) return;
      MostrarEnPantalla(ventana);
      for (int fila = 1; fila <= ventana->Spread3->filas(); ++fila) {
        const QString elemento = ventana->Spread3->texto(1, fila).trimmed();
        ventana->ColoqueElemento(fila);
        visitar(ventana, v, elemento);
      }
    });
  }
}

void RecorrerVistasDiseno(const std::function<void(VentanaDiseno*, const QString& nombre)>& visitar) {
  RecorrerElementosDiseno([&](VentanaDiseno* ventana, const VentanaRevision& v, const QString& elemento) {
    for (size_t vista = 0; vista < ventana->BotonesVista.size(); ++vista) {
      VyrButton* boton = ventana->BotonesVista.at(vista);
      if (!boton->isVisible()) continue;
      boton->PerformClick();
      Esperar(60);
      QString titulo = boton->Caption().remove(QLatin1Char('&')).trimmed().toLower();
      titulo.replace(QChar(0x00ED), QLatin1Char('i')).replace(QChar(0x00E1), QLatin1Char('a'));
      titulo.replace(QChar(0x00F3), QLatin1Char('o')).replace(QChar(0x00E9), QLatin1Char('e'));
      if (titulo.isEmpty()) titulo = QString::number(vista + 1);
      visitar(ventana, QStringLiteral("%1-%2-%3").arg(v.nombre, elemento, titulo));
    }
  });
}

}  // namespace cimbra::aspecto
