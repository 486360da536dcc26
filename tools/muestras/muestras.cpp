// Build-time maker of the files shipped beside the program that are ours:
//   cimbra_muestras proyecto <plantilla> <salida> <archivo.sql>...  template copy with rows added
//   cimbra_muestras tapiz <salida.jpg>                                 the default wallpaper
// Every output is written under a temporary name and renamed into place.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace {

int Fallar(const QString& m) {
  std::fprintf(stderr, "cimbra_muestras: %s\n", qPrintable(m));
  return 1;
}

QString Temporal(const QString& salida) {
  const QFileInfo i(salida);
  return i.absolutePath() + QStringLiteral("/.") + i.fileName() + QStringLiteral(".tmp");
}

bool Poner(const QString& temporal, const QString& salida) {
  QFile::remove(salida);
  return QFile::rename(temporal, salida);
}

// Statements of our own sample files: split on semicolons outside quotes.
QStringList Sentencias(const QString& texto) {
  QStringList lista;
  QString actual;
  bool comilla = false;
  bool comentario = false;
  for (int i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (comentario) {
      if (c == QLatin1Char('\n')) comentario = false;
      continue;
    }
    if (!comilla && c == QLatin1Char('-') && i + 1 < texto.size() && texto[i + 1] == QLatin1Char('-')) {
      comentario = true;
      continue;
    }
    if (c == QLatin1Char('\'')) comilla = !comilla;
    if (c == QLatin1Char(';') && !comilla) {
      if (!actual.trimmed().isEmpty()) lista << actual.trimmed();
      actual.clear();
      continue;
    }
    actual += c;
  }
  if (!actual.trimmed().isEmpty()) lista << actual.trimmed();
  return lista;
}

int Proyecto(const QString& plantilla, const QString& salida, const QStringList& scripts) {
  const QString tmp = Temporal(salida);
  QFile::remove(tmp);
  if (!QFile::copy(plantilla, tmp)) return Fallar(QStringLiteral("no se puede copiar %1").arg(plantilla));
  QFile::setPermissions(tmp, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  QString error;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("muestra"));
    db.setDatabaseName(tmp);
    if (!db.open()) {
      error = db.lastError().text();
    } else {
      QSqlQuery q(db);
      db.transaction();
      for (const QString& s : scripts) {
        QFile f(s);
        if (!f.open(QIODevice::ReadOnly)) {
          error = QStringLiteral("no se puede leer %1").arg(s);
          break;
        }
        for (const QString& sentencia : Sentencias(QString::fromUtf8(f.readAll())))
          if (!q.exec(sentencia)) {
            error = s + QStringLiteral(": ") + q.lastError().text();
            break;
          }
        if (!error.isEmpty()) break;
      }
      if (error.isEmpty() && !db.commit()) error = db.lastError().text();
      q.finish();
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("muestra"));
  if (!error.isEmpty()) {
    QFile::remove(tmp);
    return Fallar(error);
  }
  return Poner(tmp, salida) ? 0 : Fallar(QStringLiteral("no se puede escribir %1").arg(salida));
}

// The default wallpaper: engineering sheets of foundations on layered soil, with the program's name.
// At its own size it is placed at the left edge and centred vertically. The smallest view is the
// splash on a 1280 x 800 screen (960 x 640, its user strip over the top): rows 512 to 1120, columns
// below 960. So the title and every drawing lie in rows 530 to 1110, and each drawing lies wholly
// on one side of the columns where the splash and the main window end at 1280 x 800 and
// 1920 x 1080 (960, 1280, 1440, 1920): wider windows show more drawings, none of them cut.
constexpr int kTapizAncho = 2560, kTapizAlto = 1600;

const QColor kConcreto(196, 200, 204), kContorno(70, 84, 100), kAcero(178, 34, 34), kAcento(36, 88, 150);

void Seccion(QPainter& p, const QPolygonF& forma) {
  p.setPen(QPen(kContorno, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(kConcreto);
  p.drawPolygon(forma);
}

void Barras(QPainter& p, const QList<QPolygonF>& lineas, const QList<QPointF>& puntos) {
  p.setPen(QPen(kAcero, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  for (const QPolygonF& l : lineas) p.drawPolyline(l);
  p.setPen(Qt::NoPen);
  p.setBrush(kAcero);
  for (const QPointF& c : puntos) p.drawEllipse(c, 5, 5);
}

QPolygonF Rect(double x, double y, double w, double h) { return QPolygonF(QRectF(x, y, w, h)); }

void Carga(QPainter& p, double x, double y1, double y2) {
  p.setPen(QPen(kAcento, 5, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(x, y1), QPointF(x, y2 - 22));
  p.setPen(Qt::NoPen);
  p.setBrush(kAcento);
  p.drawPolygon(QPolygonF({QPointF(x - 14, y2 - 26), QPointF(x + 14, y2 - 26), QPointF(x, y2)}));
}

int Tapiz(const QString& salida) {
  const int w = kTapizAncho, h = kTapizAlto;
  const double suelo = 820;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient cielo(0, 0, 0, suelo);
  cielo.setColorAt(0, QColor(222, 232, 242));
  cielo.setColorAt(1, QColor(242, 245, 246));
  p.fillRect(QRectF(0, 0, w, suelo), cielo);
  // Soil: three layers, each a little darker, with a faint stipple.
  const QColor capas[] = {QColor(222, 196, 148), QColor(208, 178, 126), QColor(190, 158, 108)};
  const double techos[] = {suelo, 1100, 1340, double(h)};
  for (int i = 0; i < 3; ++i) {
    p.fillRect(QRectF(0, techos[i], w, techos[i + 1] - techos[i]), capas[i]);
    p.setPen(QPen(capas[i].darker(118), 3, Qt::SolidLine, Qt::RoundCap));
    for (int y = int(techos[i]) + 24; y < techos[i + 1] - 8; y += 36)
      for (int x = (y / 36 % 2) * 27; x < w; x += 54) p.drawPoint(QPointF(x, y));
    if (i > 0) {
      p.setPen(QPen(capas[i].darker(130), 2, Qt::DashLine));
      p.drawLine(QPointF(0, techos[i]), QPointF(w, techos[i]));
    }
  }
  // Drawing grid over everything, minor and major lines.
  for (int paso : {32, 160}) {
    p.setPen(QPen(QColor(90, 120, 150, paso == 32 ? 22 : 40), 1));
    for (int x = 0; x < w; x += paso) p.drawLine(x, 0, x, h);
    for (int y = 0; y < h; y += paso) p.drawLine(0, y, w, y);
  }
  // Ground line with the earth mark.
  p.setPen(QPen(QColor(110, 84, 50), 3));
  p.drawLine(QPointF(0, suelo), QPointF(w, suelo));
  p.setPen(QPen(QColor(110, 84, 50), 2));
  for (int x = 0; x < w; x += 64)
    for (int k = 0; k < 3; ++k) p.drawLine(QPointF(x + k * 12, suelo), QPointF(x + k * 12 - 14, suelo + 14));

  // Isolated footing in section under its load, with the failure surface of the soil below it.
  {
    const double x0 = 700, b = 190, yz = suelo + 50, e = 80;  // footing left, width, top, thickness
    const double xc = x0 + b / 2, fondo = yz + e, vertice = fondo + b * 0.3;
    p.setPen(QPen(kAcento, 3, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    QPainterPath falla;
    falla.moveTo(x0, fondo);
    falla.lineTo(xc, vertice);
    falla.lineTo(x0 + b, fondo);
    for (int lado : {-1, 1}) {
      falla.moveTo(xc, vertice);
      falla.cubicTo(xc + lado * b * 0.3, vertice + b * 0.02, xc + lado * b * 0.65, vertice + b * 0.08,
                    xc + lado * b * 0.8, suelo);
    }
    p.drawPath(falla);
    Seccion(p, Rect(x0, yz, b, e));
    Seccion(p, Rect(xc - 50, suelo - 10, 100, yz - suelo + 10));
    Seccion(p, Rect(xc - 32, 640, 64, suelo - 10 - 640));
    // Bottom mat with hooks and cross bars, column bars anchored in the footing.
    QList<QPointF> puntos;
    for (double x = x0 + 30; x < x0 + b - 16; x += 33) puntos << QPointF(x, fondo - 24);
    Barras(p,
           {QPolygonF({QPointF(x0 + 14, yz + 30), QPointF(x0 + 14, fondo - 14), QPointF(x0 + b - 14, fondo - 14),
                       QPointF(x0 + b - 14, yz + 30)}),
            QPolygonF({QPointF(xc - 20, 652), QPointF(xc - 20, fondo - 30), QPointF(xc - 62, fondo - 30)}),
            QPolygonF({QPointF(xc + 20, 652), QPointF(xc + 20, fondo - 30), QPointF(xc + 62, fondo - 30)})},
           puntos);
    Carga(p, xc, 550, 636);
  }

  // Pile cap on two piles (seen from the splash on a 1920 px screen and the main window on 1280 px on).
  {
    const double x0 = 1010, b = 250, yz = suelo + 40, e = 80;
    const double xc = x0 + b / 2;
    for (double xp : {x0 + 40, x0 + b - 70}) Seccion(p, Rect(xp, yz + e, 30, 1100 - yz - e));
    Seccion(p, Rect(x0, yz, b, e));
    Seccion(p, Rect(xc - 32, 640, 64, yz - 640));
    QList<QPointF> puntos;
    for (double x = x0 + 28; x < x0 + b - 16; x += 32) puntos << QPointF(x, yz + e - 24);
    Barras(p,
           {QPolygonF({QPointF(x0 + 12, yz + 34), QPointF(x0 + 12, yz + e - 14), QPointF(x0 + b - 12, yz + e - 14),
                       QPointF(x0 + b - 12, yz + 34)}),
            QPolygonF({QPointF(xc - 20, 652), QPointF(xc - 20, yz + e - 30)}),
            QPolygonF({QPointF(xc + 20, 652), QPointF(xc + 20, yz + e - 30)})},
           puntos);
    Carga(p, xc, 550, 636);
  }

  // Cantilever retaining wall holding a higher fill (seen from the splash on a 1920 px screen and the
  // main window on 1280 px on).
  {
    const double xb = 1480, base = 330, yb = suelo + 110, e = 60, xm = 1580, t = 48, corona = suelo - 200;
    const double finRelleno = 1760;
    p.setPen(QPen(QColor(110, 84, 50), 3));
    p.setBrush(capas[0]);
    p.drawPolygon(QPolygonF({QPointF(xm + t, corona + 30), QPointF(finRelleno, corona + 30),
                             QPointF(finRelleno + 120, suelo), QPointF(xm + t, suelo)}));
    p.setPen(QPen(QColor(110, 84, 50), 2));
    for (double x = xm + t + 20; x < finRelleno - 30; x += 64)
      for (int k = 0; k < 3; ++k)
        p.drawLine(QPointF(x + k * 12, corona + 30), QPointF(x + k * 12 - 14, corona + 44));
    Seccion(p, QPolygonF({QPointF(xb, yb), QPointF(xm, yb), QPointF(xm + 10, corona), QPointF(xm + t, corona),
                          QPointF(xm + t, yb), QPointF(xb + base, yb), QPointF(xb + base, yb + e),
                          QPointF(xb, yb + e)}));
    Barras(p,
           {QPolygonF({QPointF(xm + t - 14, corona + 14), QPointF(xm + t - 14, yb + e - 16),
                       QPointF(xm + t - 110, yb + e - 16)}),
            QPolygonF({QPointF(xb + 14, yb + e - 16), QPointF(xb + base - 14, yb + e - 16)})},
           {});
    // Earth pressure on the stem.
    p.setPen(QPen(kAcento, 2));
    p.setBrush(QColor(36, 88, 150, 60));
    p.drawPolygon(QPolygonF({QPointF(xm + t, corona + 30), QPointF(xm + t + 110, yb), QPointF(xm + t, yb)}));
  }

  // Name and line, on the left of the visible band.
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(132);
  f.setBold(true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 6);
  p.setFont(f);
  p.setPen(kAcento);
  p.drawText(QRectF(70, 545, 620, 140), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("CIMBRA"));
  p.fillRect(QRectF(78, 690, 520, 6), kAcero);
  f.setPixelSize(34);
  f.setBold(false);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  p.setFont(f);
  p.setPen(kContorno);
  p.drawText(QRectF(78, 704, 560, 110), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             QStringLiteral("Fundaciones y muros\nde concreto armado"));
  p.end();
  const QString tmp = Temporal(salida);
  if (!img.save(tmp, "JPG", 90)) return Fallar(QStringLiteral("no se puede escribir %1").arg(salida));
  return Poner(tmp, salida) ? 0 : Fallar(QStringLiteral("no se puede escribir %1").arg(salida));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() >= 5 && a[1] == QLatin1String("proyecto")) return Proyecto(a[2], a[3], a.mid(4));
  if (a.size() == 3 && a[1] == QLatin1String("tapiz")) return Tapiz(a[2]);
  return Fallar(QStringLiteral("uso: cimbra_muestras proyecto|tapiz ..."));
}
