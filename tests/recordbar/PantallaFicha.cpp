/*
 * Creates file 401 and builds a record screen with one field per column plus a grid, for tests of
 * the record bar. The fields take in text, an integer, an amount, a date, a zero-filled number and
 * a check box. The bar joins them to the file and to the grid. The file must exist in the company
 * before the screen works on it.
 */
#include "PantallaFicha.h"

#include "recordbar/ManejadoresPantalla.h"
#include "support/EmpresaPantalla.h"
#include "PantallasBarra.h"

void TPantallaFicha::CrearFichero(TEmpresaPantalla& Empresa) {
  // The date is stored as an integer and the check box as a one-character string, so tests that
  // read the columns get those types.
  Empresa.CrearFichero(401,
                       {Definicion("COD", ftInteger), Definicion("NOM", ftString, 40), Definicion("IMP", ftFloat),
                        Definicion("FEC", ftInteger), Definicion("NUM", ftInteger), Definicion("MAR", ftString, 1)},
                       {"COD"});
}

TPantallaFicha::TPantallaFicha() {
  setObjectName(QStringLiteral("PantallaFicha"));
  resize(600, 400);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 50, .Barra = 1,
                         .Field = QStringLiteral("COD"), .Tipo = Entero, .Titulo = QStringLiteral("Código")});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Left = 10, .Top = 80, .Barra = 1,
                         .Field = QStringLiteral("NOM"), .Obligatorio = true, .Titulo = QStringLiteral("Nombre")});
  // The "::" is needed: inside the class, Importe is the field pointer and hides the entry type of
  // the same name. Fecha below has the same clash.
  Importe = new TEntrada(this, this,
                         {.Name = QStringLiteral("Importe"), .Left = 10, .Top = 110, .Barra = 1,
                          .Field = QStringLiteral("IMP"), .Tipo = ::Importe, .Titulo = QStringLiteral("Importe")});
  Fecha = new TEntrada(this, this,
                       {.Name = QStringLiteral("Fecha"), .Left = 10, .Top = 140, .Barra = 1,
                        .Field = QStringLiteral("FEC"), .Tipo = ::Fecha, .Titulo = QStringLiteral("Fecha")});
  Numero = new TEntrada(this, this,
                        {.Name = QStringLiteral("Numero"), .Left = 300, .Top = 50, .Barra = 1, .Ceros = true,
                         .Field = QStringLiteral("NUM"), .Tipo = Entero, .LongitudEdit = 5,
                         .Titulo = QStringLiteral("Número")});
  Marca = new TEntrada(this, this,
                       {.Name = QStringLiteral("Marca"), .Left = 300, .Top = 80, .Barra = 1,
                        .TipoEntrada = TeCheck, .Field = QStringLiteral("MAR"), .Titulo = QStringLiteral("Marca")});
  Grid = new TTabla(this, this, {.Name = QStringLiteral("Grid1"), .Left = 10, .Top = 180, .Width = 400, .Lineas = 6});
  Grid->setColumns({{QStringLiteral("COD"), QStringLiteral("Código"), 60, Qt::AlignRight},
                    {QStringLiteral("NOM"), QStringLiteral("Nombre"), 200, Qt::AlignLeft}});
  // Applied after the fields and the grid exist, because the settings hold pointers to them.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 401,
                   .Botones = BotonesMaestroPrueba(),
                   .Grid = Grid,
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Nombre,
                   .Ultimo = true,
                   .Construir = true});
  // Counts the calls of the bar's new-record event, so a test can check how often it fired.
  Barra1->OnNuevo = [this](QObject*) { ++nuevos; };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}
