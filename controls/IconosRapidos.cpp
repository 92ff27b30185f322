#include "controls/IconosRapidos.h"

#include "controls/Iconos.h"

namespace {
struct TIconoTema {
  int Numero;
  const char* Nombre;
};

// Picture number -> Adwaita icon. The fixed tools of the quick-button bar
// use 1, 12, 13, 14, 31, 32, 128 and 147.
constexpr TIconoTema kIconos[] = {
    {1, "preferences-system"},        // application parameters
    {2, "x-office-address-book"},     // companies
    {3, "x-office-calendar"},         // periods, agenda
    {4, "folder-documents"},          // chart of accounts
    {5, "contact-new"},               // customers and suppliers
    {6, "accessories-text-editor"},   // journal entries
    {7, "document-send"},             // issued invoices
    {8, "document-open"},             // received invoices
    {9, "x-office-spreadsheet"},      // balances
    {10, "document-print-preview"},   // listings on screen
    {11, "x-office-document"},        // books
    {12, "application-exit"},         // exit
    {13, "accessories-calculator"},   // calculator
    {14, "help-contents"},            // manual
    {15, "edit-find"},                // searches
    {16, "emblem-default"},           // matching
    {17, "emblem-documents"},         // tax returns
    {18, "view-refresh"},             // renumbering
    {19, "edit-copy"},                // predefined entries
    {20, "x-office-presentation"},    // charts
    {21, "applications-science"},     // analysis
    {22, "system-run"},               // processes
    {23, "go-jump"},                  // transfers
    {24, "network-transmit-receive"},  // links
    {25, "camera-photo"},             // digitisation
    {26, "security-high"},            // locks
    {27, "folder"},                   // master files
    {28, "changes-prevent"},          // closing
    {29, "changes-allow"},            // opening
    {30, "drive-harddisk"},           // fixed assets
    {31, "printer"},                  // print screen
    {32, "web-browser"},              // home page
    {33, "mail-send"},                // remittances
    {34, "view-sort-ascending"},      // due dates
    {35, "package-x-generic"},        // official books
    {36, "x-office-drawing"},         // statements
    {37, "document-save"},            // backup
    {38, "document-revert"},          // restore
    {39, "dialog-information"},       // information
    {40, "emblem-favorite"},          // favourites
    {128, "document-print"},          // print
    {147, "x-office-address-book"},   // change company
};
}  // namespace

int NumeroImagenRapida(const QString& Recurso) {
  if (!Recurso.startsWith(QLatin1String("NUE"))) return 0;
  const QString cifras = Recurso.mid(3);
  if (cifras.isEmpty() || cifras.size() > 3) return 0;
  for (QChar c : cifras)
    if (!c.isDigit()) return 0;
  const int n = cifras.toInt();
  return n >= 1 && n <= 174 ? n : 0;
}

QString NombreIconoRapido(int Numero) {
  for (const TIconoTema& i : kIconos)
    if (i.Numero == Numero) return QString::fromLatin1(i.Nombre);
  return {};
}

QPixmap ImagenRapida(const QString& Recurso, int Tamano) {
  const int numero = NumeroImagenRapida(Recurso);
  if (numero == 0) return {};
  QPixmap imagen;
  const QString nombre = NombreIconoRapido(numero);
  if (!nombre.isEmpty()) {
    const QString fichero = FicheroIconoTema(nombre);
    if (!fichero.isEmpty() && imagen.load(fichero))
      imagen = imagen.scaled(Tamano, Tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  if (imagen.isNull()) imagen = TeselaGenerada(numero, Tamano);
  return imagen;
}
