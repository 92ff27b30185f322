#pragma once
// The main window's state that screens and layer-1 code read and write:
// the hand-over fields between screens, the design years, the installation
// kind, the conversions done and the other flags of the open company, and
// the paths of the report projects. The main window exposes it; code that
// draws no window reaches it through DatosPrincipal().

#include <QPointer>
#include <QString>

#include "app/Aplicacion.h"
#include "app/PasoPantalla.h"
#include "platform/db/ConjuntoDatos.h"

// The hand-over area is the TPasoPantalla base: the calling screen fills
// it and opens the target screen, which reads and clears it. FichaPaso,
// the calling screen or variant code, is read while a screen is created;
// the screen factory resets it to 0 after every request.
struct TDatosPrincipal : TPasoPantalla {
  // Legislation changes announced for the newest legislation data.
  int LineasActualizacion = 0;
  TArreglo<QString, 1, 30> LineaActualizacion;
  int LineasVersion = 0;
  TArreglo<QString, 1, 30> LineaVersion;
  int VersionDisponible = 0;
  int VersionAno = 0;
  // Database conversion N has been done for the open company.
  TArreglo<bool, 1, 50> VersionesHechas;
  bool EnlaceObras = false;
  bool EnlaceBrenqa = false;
  bool CreacionNueva = false;
  QString TipoGestionGCO;
  bool Actividades = false;
  // 0 accounting, 1 deposit of accounts, 2 corporate tax, 3 both.
  int TipoInstalacion = 0;
  QString AnoSOCActual;

  // Design years of the returns, annual accounts and official books.
  int AnoVersion0 = 0;
  int AnoVersion1 = 0;
  int AnoVersion2 = 0;
  int AnoVersion3 = 0;
  int AnoCuentas = 0;
  int AnoLibros = 0;

  bool AbiertoAsientos = false;
  bool AbiertoExpedidas = false;
  bool AbiertoRecibidas = false;
  bool AbiertoEscaneos = false;
  int VersionProg = 0;

  // Report project files of the main window (paths).
  QString Modelos;
  QString Modelos2;
  QString ModelosPDF;
  // The report data connection: the dataset whose rows the data bands
  // "ConexionGenerarPDF" of the next report repeat (a chart screen's print
  // table, for the length of one print).
  QPointer<TDataSet> ConexionGenerarPDF;

  void Reiniciar() { *this = TDatosPrincipal(); }
};

// The one instance of the running program.
TDatosPrincipal& DatosPrincipal();
