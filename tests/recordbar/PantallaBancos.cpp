/*
 * Creates file 402 and builds the bank screen that tests type into. Fields are tied to the bar by
 * its number and to the file by column name, and the show and close handlers are the shared ones.
 * The file has to be created in the company before a screen works on it.
 */
#include "PantallaBancos.h"

#include "recordbar/ManejadoresPantalla.h"
#include "support/EmpresaPantalla.h"
#include "PantallasBarra.h"

void TPantallaBancos::CrearFichero(TEmpresaPantalla& Empresa) {
  Empresa.CrearFichero(402,
                       {Definicion("COD", ftInteger), Definicion("NOM", ftString, 40),
                        Definicion("RUT", ftString, 80), Definicion("CCC", ftString, 34)},
                       {"COD"});
}

// The bar gets its settings after the fields, since they point at Codigo and Nombre. Loaded()
// follows once everything is assigned.
TPantallaBancos::TPantallaBancos() {
  setObjectName(QStringLiteral("PantallaBancos"));
  resize(600, 300);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 50, .Barra = 1,
                         .Field = QStringLiteral("COD"), .Tipo = Entero, .Titulo = QStringLiteral("Código")});
  // Created before Nombre although focus starts at Nombre, so a required field sits ahead of the
  // focus field in creation order.
  Iban = new TIban(this, this,
                   {.Name = QStringLiteral("Iban"), .Left = 10, .Top = 80, .Barra = 1,
                    .Field = QStringLiteral("CCC"), .Titulo = QStringLiteral("IBAN / CCC"), .LongitudEdit = 34,
                    .Obligatorio = true});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Left = 10, .Top = 110, .Barra = 1,
                         .Field = QStringLiteral("NOM"), .Obligatorio = true, .Titulo = QStringLiteral("Nombre")});
  Ruta = new TRuta(this, this,
                   {.Name = QStringLiteral("Ruta"), .Left = 10, .Top = 140, .Barra = 1,
                    .Field = QStringLiteral("RUT"), .Titulo = QStringLiteral("Ruta de destino"),
                    .LongitudEdit = 80, .WidthEntrada = 300});
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 402,
                   .Botones = BotonesMaestroPrueba(),
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Nombre,
                   .Ultimo = true,
                   .Construir = true});
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}
