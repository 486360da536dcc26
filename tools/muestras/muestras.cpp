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

// The default wallpaper: a footing under a column on layered soil, with the program's name.
int Tapiz(const QString& salida) {
  const int w = 1200, h = 760;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient cielo(0, 0, 0, h);
  cielo.setColorAt(0, QColor(214, 228, 242));
  cielo.setColorAt(0.55, QColor(236, 241, 226));
  cielo.setColorAt(1, QColor(196, 170, 128));
  p.fillRect(img.rect(), cielo);
  // Drawing grid.
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  for (int x = 0; x < w; x += 40) p.drawLine(x, 0, x, h);
  for (int y = 0; y < h; y += 40) p.drawLine(0, y, w, y);
  // Soil layers.
  const int suelo = 470;
  const QColor capas[] = {QColor(170, 140, 100), QColor(150, 120, 84), QColor(128, 102, 72)};
  for (int i = 0; i < 3; ++i) p.fillRect(0, suelo + i * 100, w, 100, capas[i]);
  p.setPen(QPen(QColor(90, 70, 50), 2));
  for (int x = 0; x < w; x += 22) p.drawLine(x, suelo, x - 14, suelo + 14);
  // Footing, pedestal and column in section, with reinforcement, right of the name.
  p.save();
  p.translate(220, 0);
  const QRect zapata(420, 600, 360, 80), pedestal(560, 520, 80, 80), columna(570, 180, 60, 340);
  p.setPen(QPen(QColor(60, 88, 117), 3));
  p.setBrush(QColor(200, 205, 210));
  p.drawRect(zapata);
  p.drawRect(pedestal);
  p.drawRect(columna);
  p.setPen(QPen(QColor(170, 40, 40), 3));
  p.drawLine(430, 665, 770, 665);
  p.drawLine(430, 665, 430, 640);
  p.drawLine(770, 665, 770, 640);
  for (int x : {580, 620}) p.drawLine(x, 190, x, 660);
  // Soil pressure under the footing.
  p.setPen(QPen(QColor(40, 90, 160), 2));
  p.setBrush(QColor(40, 90, 160, 60));
  QPainterPath presion;
  presion.moveTo(420, 690);
  presion.lineTo(780, 690);
  presion.lineTo(780, 740);
  presion.lineTo(420, 720);
  presion.closeSubpath();
  p.drawPath(presion);
  for (int x = 440; x <= 760; x += 40) p.drawLine(x, 725 - (x - 420) / 18, x, 692);
  // Load arrow.
  p.setPen(QPen(QColor(60, 88, 117), 4));
  p.drawLine(600, 60, 600, 165);
  p.setBrush(QColor(60, 88, 117));
  p.drawPolygon(QPolygon({QPoint(588, 150), QPoint(612, 150), QPoint(600, 175)}));
  p.restore();
  // Name.
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(72);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(60, 88, 117, 220));
  p.drawText(QRect(40, 40, 500, 100), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("CIMBRA"));
  f.setPixelSize(30);
  f.setBold(false);
  p.setFont(f);
  p.drawText(QRect(44, 130, 700, 50), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Fundaciones y muros de concreto armado"));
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
