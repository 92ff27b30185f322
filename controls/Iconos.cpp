/*
 * Turns a picture name or number into a QIcon with a normal and a greyed form. A resource name is
 * read as a number or looked up by name, a table gives the matching theme icon, and its PNG is
 * searched for in the Adwaita folders. When no file loads, a coloured tile is drawn in its place,
 * so a known picture still has something to show. Icons of numbered pictures are kept for the life
 * of the application; the others are built again on each call.
 */
#include "controls/Iconos.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QCoreApplication>
#include <QPainter>

namespace {
// One row of the numbered table. 24 and 60 have no row although NumeroRecurso accepts them, so
// those two are drawn as tiles.
struct TIconoTema {
  int Numero;
  const char* Nombre;
};

// Picture number -> Adwaita icon.
constexpr TIconoTema kIconos[] = {
    {1, "document-properties"},
    {2, "edit-delete"},           // Borrado
    {3, "document-new"},          // Nuevo
    {4, "document-print"},        // Listado
    {5, "document-print-preview"},  // Pantalla
    {6, "x-office-document"},     // Adobe
    {7, "text-x-generic"},        // XML
    {8, "system-run"},            // Proceso
    {9, "go-previous"},           // Anterior
    {10, "go-next"},              // Siguiente
    {11, "go-down"},              // Abajo
    {12, "edit-find"},            // Lupa
    {13, "go-up"},                // Arriba
    {14, "x-office-document"},    // Word
    {15, "document-save"},        // Diskette
    {16, "process-stop"},         // Stop
    {17, "x-office-spreadsheet"},  // Excel
    {18, "go-first"},             // Pagina1
    {19, "go-last"},              // Pagina2
    {20, "view-restore"},         // Pagina12
    {21, "emblem-web"},           // Aeat
    {22, "system-users"},         // INEM
    {23, "web-browser"},          // Explorer
    {25, "applications-utilities"},  // Programas
    {26, "package-x-generic"},    // Winzip
    {27, "dialog-password"},      // Accesos
    {28, "changes-allow"},        // Derechos
    {29, "mail-send"},            // Mail
    {30, "document-open"},        // Documento
    {31, "bookmark-new"},         // Etiquetas
    {32, "system-search"},        // Consulta
    {33, "network-transmit-receive"},  // SistemaRED
    {34, "mail-message-new"},     // @2
    {35, "emblem-documents"},     // SPEE
    {36, "help-browser"},         // Ayuda
    {37, "preferences-system"},   // Tools
    {38, "edit-copy"},
    {39, "edit-paste"},
    {40, "view-refresh"},
    {41, "go-home"},
    {42, "list-add"},
    {43, "list-remove"},
    {44, "x-office-spreadsheet"},  // OpenOffice
    {45, "mail-attachment"},
    {46, "appointment-new"},
    {47, "zoom-in"},
    {48, "zoom-out"},
    {49, "document-save-as"},
    {50, "edit-undo"},
    {51, "edit-redo"},
    {52, "insert-image"},
    {53, "folder-new"},
    {54, "security-high"},
    {55, "emblem-important"},
    {56, "view-sort-ascending"},
    {57, "view-sort-descending"},
    {58, "system-software-update"},
    {59, "accessories-calculator"},
};
}  // namespace

namespace {

// Named pictures -> Adwaita icon.
struct TIconoNombrado {
  const char* Recurso;
  const char* Nombre;
};
// The order counts: IconoRecurso numbers the fallback tile 61 plus the row's index, so
// "CALENDARIO" gets 61 and "QRPRINTSETUPBITMAP" 69. A row put in the middle renumbers the tiles of
// those after it.
constexpr TIconoNombrado kIconosNombrados[] = {
    {"CALENDARIO", "x-office-calendar"},
    // The page preview's own pictures.
    {"QRZOOMTOFITBITMAP", "zoom-fit-best"},
    {"QRZOOMTO100BITMAP", "zoom-original"},
    {"QRFIRSTPAGEBITMAP", "go-first"},
    {"QRLASTPAGEBITMAP", "go-last"},
    {"QRPREVPAGEBITMAP", "go-previous"},
    {"QRNEXTPAGEBITMAP", "go-next"},
    {"QRPRINTBITMAP", "document-print"},
    {"QRPRINTSETUPBITMAP", "document-page-setup"},
};

}  // namespace

// The PNG of an icon in the theme's folders, the size nearest 24 first.
QString FicheroIconoTema(const QString& Nombre) {
  // Size is the outer loop and folder the inner one, so a 24x24 file in the last folder wins over
  // a 32x32 one in the first. The search root comes before both: a match of any listed size in an
  // earlier root hides a later root.
  static const char* const kTamanos[] = {"24x24", "32x32", "22x22", "16x16", "48x48"};
  static const char* const kCarpetas[] = {"legacy", "actions", "mimetypes", "apps",
                                          "places", "status", "devices", "emblems"};
  QStringList raices = QIcon::themeSearchPaths();
  raices << QStringLiteral("/usr/share/icons");
  for (const QString& raiz : std::as_const(raices)) {
    const QString tema = raiz + QStringLiteral("/Adwaita/");
    if (!QFileInfo(tema).isDir()) continue;
    for (const char* tamano : kTamanos) {
      for (const char* carpeta : kCarpetas) {
        const QString ruta = tema + QLatin1String(tamano) + QLatin1Char('/') + QLatin1String(carpeta) +
                             QLatin1Char('/') + Nombre + QStringLiteral(".png");
        if (QFileInfo::exists(ruta)) return ruta;
      }
    }
  }
  return {};
}

// The disabled glyph: grey and faded.
QPixmap Apagada(const QPixmap& Imagen) {
  // This format stores each pixel as one 32-bit value with alpha not multiplied into the colour,
  // which the QRgb cast needs and which lets the alpha be halved on its own.
  QImage gris = Imagen.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < gris.height(); ++y) {
    auto* linea = reinterpret_cast<QRgb*>(gris.scanLine(y));
    for (int x = 0; x < gris.width(); ++x) {
      const int g = qGray(linea[x]);
      // Opaque pure red (255, 0, 0) has a qGray of 87 and becomes (87, 87, 87) with alpha 127;
      // transparent pixels stay transparent.
      linea[x] = qRgba(g, g, g, qAlpha(linea[x]) / 2);
    }
  }
  return QPixmap::fromImage(gris);
}
// The theme icon of that name, or the tile of the number, with its
// disabled glyph.
static QIcon IconoTema(const QString& Nombre, int Tesela) {
  QPixmap imagen;
  if (!Nombre.isEmpty()) {
    const QString fichero = FicheroIconoTema(Nombre);
    if (!fichero.isEmpty()) imagen.load(fichero);
  }
  if (imagen.isNull()) imagen = TeselaGenerada(Tesela);
  QIcon icono;
  icono.addPixmap(imagen, QIcon::Normal);
  icono.addPixmap(Apagada(imagen), QIcon::Disabled);
  return icono;
}

QString NombreIconoTema(int Numero) {
  for (const TIconoTema& i : kIconos) {
    if (i.Numero == Numero) return QString::fromLatin1(i.Nombre);
  }
  return {};
}

// "BAR7" and "BAR07" both give 7 and "BAR60" gives 60, while "BAR0", "BAR61", "BAR123" and "bar7"
// give 0. IconoRecurso takes 0 as the sign to try the named pictures.
int NumeroRecurso(const QString& Recurso) {
  if (!Recurso.startsWith(QLatin1String("BAR"))) return 0;
  const QString cifras = Recurso.mid(3);
  if (cifras.isEmpty() || cifras.size() > 2) return 0;
  for (QChar c : cifras) {
    if (!c.isDigit()) return 0;
  }
  const int n = cifras.toInt();
  return n >= 1 && n <= 60 ? n : 0;
}

// The hue is Numero * 47 on the 360-degree wheel: 1 gives 47, 2 gives 94 and 8 gives 376 - 360 =
// 16. As 47 and 360 share no factor, no two of the numbers 1 to 69 get the same hue.
QPixmap TeselaGenerada(int Numero, int Tamano) {
  QPixmap tesela(Tamano, Tamano);
  tesela.fill(Qt::transparent);
  QPainter p(&tesela);
  p.setRenderHint(QPainter::Antialiasing);
  // A colour of its own per number, so that neighbouring tiles differ.
  const QColor fondo = QColor::fromHsv((Numero * 47) % 360, 110, 200);
  p.setPen(fondo.darker(140));
  p.setBrush(fondo);
  p.drawRoundedRect(QRectF(1, 1, Tamano - 2, Tamano - 2), 4, 4);
  QFont fuente(QStringLiteral("DejaVu Sans"));
  fuente.setPixelSize(Tamano / 2);
  fuente.setBold(true);
  p.setFont(fuente);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, Tamano, Tamano), Qt::AlignCenter, QString::number(Numero));
  return tesela;
}

QIcon IconoRecurso(const QString& Recurso) {
  const int numero = NumeroRecurso(Recurso);
  if (numero == 0) {
    // The loop variable has to be a reference into the table, because its address gives the row
    // index for the tile; a copy would break the subtraction.
    for (const TIconoNombrado& i : kIconosNombrados) {
      if (Recurso != QLatin1String(i.Recurso)) continue;
      // Without the theme: a tile of its own, after the numbered ones.
      return IconoTema(QString::fromLatin1(i.Nombre), 61 + static_cast<int>(&i - kIconosNombrados));
    }
    return {};
  }
  static QHash<int, QIcon> cargados;
  // The pictures go with the application, before the statics.
  static const bool limpieza = [] {
    // The initialiser of a static runs once, so the cleanup is registered once however often icons
    // are asked for.
    qAddPostRoutine([] { cargados.clear(); });
    return true;
  }();
  (void)limpieza;
  if (auto i = cargados.constFind(numero); i != cargados.constEnd()) return i.value();
  const QIcon icono = IconoTema(NombreIconoTema(numero), numero);
  // Tiles are kept too, so a theme installed while the program runs does not replace them until it
  // starts again.
  cargados.insert(numero, icono);
  return icono;
}

QIcon IconoTemaNombre(const QString& Nombre) {
  QPixmap imagen;
  if (const QString fichero = FicheroIconoTema(Nombre); !fichero.isEmpty()) imagen.load(fichero);
  if (imagen.isNull() && QIcon::hasThemeIcon(Nombre)) imagen = QIcon::fromTheme(Nombre).pixmap(24, 24);
  if (imagen.isNull()) {
    imagen = QPixmap(24, 24);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    // The remainder is taken before the cast so that the hue stays within 0 to 359; casting a
    // large hash first could give a negative number.
    const QColor fondo = QColor::fromHsv(static_cast<int>(qHash(Nombre) % 360), 110, 200);
    p.setPen(fondo.darker(140));
    p.setBrush(fondo);
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
    QFont fuente(QStringLiteral("DejaVu Sans"));
    fuente.setPixelSize(12);
    fuente.setBold(true);
    p.setFont(fuente);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, Nombre.left(1).toUpper());
  }
  QIcon icono;
  icono.addPixmap(imagen, QIcon::Normal);
  icono.addPixmap(Apagada(imagen), QIcon::Disabled);
  return icono;
}
