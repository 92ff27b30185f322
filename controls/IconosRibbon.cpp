#include "controls/IconosRibbon.h"

#include <QPainter>

#include "controls/Iconos.h"

namespace {
struct TIconoTema {
  int Numero;
  const char* Nombre;
};

// Ribbon picture number -> Adwaita icon. The menu catalogue's item 6 and the
// fixed system entries use these numbers.
constexpr TIconoTema kIconos[] = {
    {1, "x-office-address-book"},      // companies
    {2, "preferences-system"},         // parameters and settings
    {3, "x-office-calendar"},          // agenda, periods
    {4, "folder-documents"},           // chart of accounts
    {5, "contact-new"},                // customers and suppliers, third parties
    {6, "accessories-text-editor"},    // journal entries
    {7, "document-send"},              // issued invoices
    {8, "document-open"},              // received invoices
    {9, "x-office-spreadsheet"},       // balances
    {10, "document-print"},            // listings
    {11, "x-office-document"},         // books
    {12, "edit-find"},                 // searches
    {13, "emblem-default"},            // matching and validation
    {14, "view-refresh"},              // renumbering
    {15, "edit-copy"},                 // predefined entries
    {16, "camera-photo"},              // digitisation
    {17, "accessories-calculator"},    // calculations
    {18, "emblem-documents"},          // tax returns
    {19, "text-x-generic"},            // return data
    {20, "x-office-presentation"},     // charts
    {21, "applications-science"},      // analysis
    {22, "system-run"},                // processes
    {23, "go-jump"},                   // transfers
    {24, "network-transmit-receive"},  // links
    {25, "network-server"},            // upload and synchronisation
    {26, "security-high"},             // locks
    {27, "folder"},                    // master files
    {28, "user-home"},                 // customer area
    {29, "help-about"},                // about
    {30, "edit-delete"},               // deletions
    {31, "system-software-install"},   // imports
    {32, "changes-prevent"},           // closing
    {33, "changes-allow"},             // opening
    {34, "drive-harddisk"},            // fixed assets
    {35, "x-office-drawing"},          // statements
    {36, "bookmark-new"},              // definitions
    {38, "dialog-information"},        // data
    {39, "x-office-spreadsheet-template"},  // budgets
    {40, "mail-send"},                 // remittances
    {41, "x-office-document-template"},  // notes
    {42, "application-certificate"},   // certification
    {44, "printer"},                   // payment documents
    {45, "view-sort-ascending"},       // due dates
    {47, "package-x-generic"},         // official books, deposit
    {54, "folder-documents"},          // saved reports
    {89, "document-revert"},           // restore
    {195, "software-update-available"},  // versions
    {199, "contact-new"},              // tax identities
    {204, "computer"},                 // workstation
    {205, "emblem-favorite"},          // favourites
    {206, "web-browser"},              // home page
    {259, "document-save"},            // backup
    {264, "network-server"},           // database information
    {315, "x-office-address-book"},    // companies
};

struct TBitmapTema {
  const char* Nombre;
  const char* Icono;
};

// Top-strip bitmaps -> Adwaita icon.
constexpr TBitmapTema kBitmaps[] = {
    {"SEPE", "system-users"},           {"SSOCIAL", "user-info"},
    {"AEAT", "emblem-web"},             {"VZK", "web-browser"},
    {"VELT", "web-browser"},            {"CAMBIARBD", "x-office-address-book"},
    {"MANUAL", "help-contents"},        {"VENTANAS", "window-close"},
    {"CALCULADORA", "accessories-calculator"}, {"PANTALLA", "printer"},
};

QPixmap Cargar(const QString& Icono, int Tamano) {
  QPixmap imagen;
  const QString fichero = FicheroIconoTema(Icono);
  if (!fichero.isEmpty()) imagen.load(fichero);
  if (imagen.isNull()) return imagen;
  return imagen.scaled(Tamano, Tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The picture under the mouse: the same icon on a light frame.
QPixmap Resaltada(const QPixmap& Imagen) {
  QPixmap r(Imagen.size());
  r.fill(Qt::transparent);
  QPainter p(&r);
  p.setPen(QColor(120, 150, 210));
  p.setBrush(QColor(220, 232, 250));
  p.drawRoundedRect(QRectF(0.5, 0.5, r.width() - 1, r.height() - 1), 3, 3);
  p.drawPixmap(0, 0, Imagen);
  return r;
}
}  // namespace

QString NombreIconoRibbon(int Numero) {
  for (const TIconoTema& i : kIconos)
    if (i.Numero == Numero) return QString::fromLatin1(i.Nombre);
  return {};
}

QPixmap ImagenRibbon(const QString& Recurso, int Tamano) {
  const bool gris = Recurso.startsWith(QLatin1String("GRI"));
  if (gris || Recurso.startsWith(QLatin1String("PNG"))) {
    bool ok = false;
    const int numero = Recurso.mid(3).toInt(&ok);
    if (!ok || numero < 1 || numero > 397) return {};
    const QString nombre = NombreIconoRibbon(numero);
    QPixmap imagen = nombre.isEmpty() ? QPixmap() : Cargar(nombre, Tamano);
    if (imagen.isNull()) imagen = TeselaGenerada(numero, Tamano);
    return gris ? Apagada(imagen) : imagen;
  }
  const bool encima = Recurso.endsWith(QLatin1String("OFF"));
  const QString base = encima ? Recurso.chopped(3) : Recurso;
  for (const TBitmapTema& b : kBitmaps)
    if (base == QLatin1String(b.Nombre)) {
      const QPixmap imagen = Cargar(QString::fromLatin1(b.Icono), Tamano);
      if (imagen.isNull()) return imagen;
      return encima ? Resaltada(imagen) : imagen;
    }
  return {};
}
