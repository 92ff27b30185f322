/*
 * Sets up a record screen over file 430 with a key field, three data fields, a grid and a report,
 * all of it in the constructor. The fields are tied to the record by their field names, and the
 * grid and the report use the same four names. The report is made with the bar as an argument, the
 * bar then receives the fields and the grid, and the listing is linked to the bar at the end.
 * After that the screen has no handlers of its own beyond the shared ones for showing and closing.
 */
#include "links/P188.h"

#include "app/AlturaVentanas.h"
#include "controls/Entrada.h"
#include "ledger/BotonesLedger.h"
#include "ledger/CamposLedger.h"
#include "ledger/ListadoLedger.h"
#include "listings/data/Informe.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"

TF188::TF188(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F188"));
  setWindowTitle(QStringLiteral("Divisas"));
  setTag(188);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  // The key of the record. Letters are turned into capitals, so a code typed as usd is held as
  // USD.
  Entrada1 = new TEntrada(this, this,
                          {.Name = QStringLiteral("Entrada1"), .Left = 10, .Top = 50, .Barra = 1,
                           .Field = QStringLiteral("COD"), .LongitudEdit = 6, .Mayusculas = true,
                           .Obligatorio = true, .Titulo = QStringLiteral("Código"), .TituloEsp = 80,
                           .EdicionWidth = 70});
  Entrada2 = new TEntrada(this, this,
                          {.Name = QStringLiteral("Entrada2"), .Left = 10, .Top = 78, .Barra = 1,
                           .Field = QStringLiteral("NOM"), .LongitudEdit = 30, .Obligatorio = true,
                           .Titulo = QStringLiteral("Moneda"), .TituloEsp = 80, .EdicionWidth = 260});
  // Room for one character only, so a currency known by several letters needs a single sign here.
  Entrada3 = new TEntrada(this, this,
                          {.Name = QStringLiteral("Entrada3"), .Left = 10, .Top = 106, .Barra = 1,
                           .Field = QStringLiteral("SIMB"), .LongitudEdit = 1, .Obligatorio = true,
                           .Titulo = QStringLiteral("Símbolo"), .TituloEsp = 80, .EdicionWidth = 30});
  // An amount field, unlike the three text fields above, which is why its grid column is aligned
  // to the right.
  Entrada4 = new TEntrada(this, this,
                          {.Name = QStringLiteral("Entrada4"), .Left = 10, .Top = 134, .Barra = 1,
                           .Field = QStringLiteral("CAMB"), .Tipo = Importe, .LongitudEdit = 12, .Obligatorio = true,
                           .Titulo = QStringLiteral("Cambio"), .TituloEsp = 80, .EdicionWidth = 110});
  Tabla1 = GridLedger(this, 166, 530,
                      {{QStringLiteral("COD"), QStringLiteral("Código"), 70, Qt::AlignLeft},
                       {QStringLiteral("NOM"), QStringLiteral("Moneda"), 240, Qt::AlignLeft},
                       {QStringLiteral("SIMB"), QStringLiteral("Símbolo"), 60, Qt::AlignLeft},
                       {QStringLiteral("CAMB"), QStringLiteral("Cambio"), 110, Qt::AlignRight}});
  // Each entry gives the field after {4} and its heading after {5}. NOM is headed Descripción here
  // but Moneda in the grid, so the two sets of headings are kept separately.
  Informe1 = InformeLedger(this, 430, QStringLiteral("Divisas"),
                           {QStringLiteral("{1}1{4}COD{5}Código{7}1{9}1"),
                            QStringLiteral("{1}1{4}NOM{5}Descripción{7}100{9}1"),
                            QStringLiteral("{1}1{4}SIMB{5}Símbolo{7}450{9}1"),
                            QStringLiteral("{1}1{4}CAMB{5}Cambio{7}560{9}14")},
                           Barra1);
  // The file number is the one given to the report above; the two must stay equal for the listing
  // to match the screen.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 430,
                   .Botones = BotonesMaestroLedger(QStringLiteral("Selección de listados")),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Entrada1,
                   .CampoFoco = Entrada2,
                   .Ultimo = true,
                   .Construir = true});
  EnlazarListadoLedger(Barra1);
  resize(560, AlturaVentana(0, false));
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}
