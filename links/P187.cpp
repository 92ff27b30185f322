/*
 * Builds a maintenance screen in which the subaccount is the record key and a date is its one
 * further field, both kept in file 451. The constructor creates the bar, the two fields and the
 * grid first, and then ties them together through Barra1->Aplicar. From there the record bar
 * drives the screen, and the one step added here is a hook on the key field that runs before its
 * lookup.
 */
#include "links/P187.h"

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/AlturaVentanas.h"
#include "common/Errores.h"
#include "controls/Entrada.h"
#include "ledger/BotonesLedger.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/books/LibrosLedger.h"
#include "ledger/CamposLedger.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TF187::TF187(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F187"));
  setWindowTitle(QStringLiteral("Bloqueo de Subcuentas"));
  setTag(187);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  // CTA names the key in the record and also the first column of Tabla1, so a change of field name
  // has to be made in both places.
  Subcuenta = CampoSubcuentaLibro(this, this,
                                  {.Name = QStringLiteral("Subcuenta"),
                                   .Left = 10,
                                   .Top = 50,
                                   .Field = QStringLiteral("CTA"),
                                   .Obligatorio = true,
                                   .Titulo = QStringLiteral("Subcuenta"),
                                   .TituloEsp = 80,
                                   .WidthEntrada = 100,
                                   .WidthSalida = 300});
  Fecha = new TEntrada(this, this,
                       {.Name = QStringLiteral("Fecha"), .Left = 10, .Top = 80, .Barra = 1,
                        .Field = QStringLiteral("FEC"), .Tipo = ::Fecha,
                        .Titulo = QStringLiteral("Fecha"), .TituloEsp = 80});
  Tabla1 = GridLedger(this, 112, 530,
                      {{QStringLiteral("CTA"), QStringLiteral("Subcuenta"), 120, Qt::AlignLeft},
                       {QStringLiteral("FEC"), QStringLiteral("Fecha"), 100, Qt::AlignLeft}});
  // Aplicar takes the pointers to the grid, the key field and the focus field as they are now, so
  // it has to come after all three are created.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 451,
                   .Botones = BotonesMaestroLedger(QString(), 0, QString(), false, true),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Subcuenta,
                   .CampoFoco = Fecha,
                   .Ultimo = true,
                   .Construir = true});
  Subcuenta->OnAntesdeLeer = [this](QObject*) { SubcuentaAntesdeLeer(); };
  resize(560, AlturaVentana(0, false));
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  // Comes last, when the fields, the bar and the window handlers are in place.
  Loaded();
}

void TF187::SubcuentaAntesdeLeer() { ExpandirSubcuentaLibro(Subcuenta); }
