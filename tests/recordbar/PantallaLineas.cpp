/*
 * Builds a screen of a master record and its lines on two record bars, and creates the company
 * files behind it. The constructor works in four steps: bare bars, then the controls and grids,
 * then Aplicar on each bar, then the handlers and Loaded. A control is tied to its bar by the
 * number in Barra and to its column by the name in Field, while the bars know their key controls,
 * grid and partner by pointer. Those pointers are the reason for the order, since each object has
 * to exist before Aplicar is given its address.
 */
#include "PantallaLineas.h"

#include "recordbar/ManejadoresPantalla.h"
#include "support/EmpresaPantalla.h"
#include "PantallaFicha.h"
#include "PantallasBarra.h"

// File 401 comes from TPantallaFicha, so both fixtures share one definition of the master. The key
// COD, LIN of file 402 lets one master code hold many lines, and COD, CTA of file 416 lets one
// account have a different name under each master.
void TPantallaLineas::CrearFicheros(TEmpresaPantalla& Empresa) {
  TPantallaFicha::CrearFichero(Empresa);
  Empresa.CrearFichero(402,
                       {Definicion("COD", ftInteger), Definicion("LIN", ftInteger), Definicion("CTA", ftString, 12),
                        Definicion("IMP", ftFloat), Definicion("CON", ftString, 20), Definicion("MEM", ftMemo)},
                       {"COD", "LIN"});
  Empresa.CrearFichero(415, {Definicion("CTA", ftString, 12), Definicion("NOM", ftString, 40)}, {"CTA"});
  Empresa.CrearFichero(416,
                       {Definicion("COD", ftInteger), Definicion("CTA", ftString, 12), Definicion("NOM", ftString, 40)},
                       {"COD", "CTA"});
}

TPantallaLineas::TPantallaLineas() {
  setObjectName(QStringLiteral("PantallaLineas"));
  resize(700, 480);
  // Only the name is given here. The other options point to controls that are still null at this
  // point, so they wait for Aplicar at the end.
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 50, .Barra = 1,
                         .Field = QStringLiteral("COD"), .Tipo = Entero, .Titulo = QStringLiteral("Código")});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Left = 10, .Top = 80, .Barra = 1,
                         .Field = QStringLiteral("NOM"), .Obligatorio = true, .Titulo = QStringLiteral("Nombre")});
  Grid = new TTabla(this, this, {.Name = QStringLiteral("Grid1"), .Left = 10, .Top = 330, .Width = 300, .Lineas = 4});
  Grid->setColumns({{QStringLiteral("COD"), QStringLiteral("Código"), 60, Qt::AlignRight},
                    {QStringLiteral("NOM"), QStringLiteral("Nombre"), 200, Qt::AlignLeft}});

  Barra2 = new TBarra(this, this, {.Name = QStringLiteral("Barra2")});
  // Makes a field of the lines: bar 2, detail type, left edge 360. The control's name also serves
  // as its title, and fromLatin1 limits both to Latin-1 text.
  auto linea = [this](const char* nombre, const char* campo, int top, TEntradaTipo tipo) {
    return new TEntrada(this, this,
                        {.Name = QString::fromLatin1(nombre), .Left = 360, .Top = top, .Barra = 2,
                         .TipodeBarra = Detalle, .Field = QString::fromLatin1(campo), .Tipo = tipo,
                         .Titulo = QString::fromLatin1(nombre)});
  };
  DCodigo = linea("DCodigo", "COD", 50, Entero);
  // The first half of a line's key is the master's code, so the user must not be able to type
  // another one here.
  DCodigo->setEnabled(false);
  Linea = linea("Linea", "LIN", 80, Entero);
  Cuenta = linea("Cuenta", "CTA", 110, Texto);
  Cuenta->setObligatorio(true);
  ImporteLinea = linea("ImporteLinea", "IMP", 140, Importe);
  // Built without the helper because it needs UltimoDetalle, which the helper does not set. The
  // mark belongs on one field, the last of the line.
  Concepto = new TEntrada(this, this,
                          {.Name = QStringLiteral("Concepto"), .Left = 360, .Top = 170, .Barra = 2,
                           .TipodeBarra = Detalle, .Field = QStringLiteral("CON"), .Titulo = QStringLiteral("Concepto"),
                           .UltimoDetalle = true});
  // The memo and the attachment take their bar and column through setters instead of an options
  // struct, so each tie to bar 2 is a call of its own.
  Nota = new TMemoria(this, this);
  Nota->setObjectName(QStringLiteral("Nota"));
  Nota->setGeometry(360, 200, 300, 60);
  Nota->setBarra(2);
  Nota->setTipodeBarra(Detalle);
  Nota->setField(QStringLiteral("MEM"));
  Adjunto = new TImagen(this, this);
  Adjunto->setName(QStringLiteral("Adjunto"));
  Adjunto->setBarra(2);
  Adjunto->setField(QStringLiteral("ADJ"));
  Adjunto->setGeometry(560, 50, 120, 100);
  GridLineas = new TTabla(this, this,
                          {.Name = QStringLiteral("Grid2"), .Left = 330, .Top = 330, .Width = 360, .Lineas = 5});
  // Three of these names are not columns of file 402: NOM_415_CTA, O3_LIN and NOM_416_1Codigo_CTA.
  // The last contains the name of the control Codigo, so renaming that control means changing this
  // text too.
  GridLineas->setColumns({{QStringLiteral("LIN"), QStringLiteral("Línea"), 40, Qt::AlignRight},
                          {QStringLiteral("CTA"), QStringLiteral("Cuenta"), 80, Qt::AlignLeft},
                          {QStringLiteral("NOM_415_CTA"), QStringLiteral("Nombre"), 100, Qt::AlignLeft},
                          {QStringLiteral("CON"), QStringLiteral("Concepto"), 100, Qt::AlignLeft},
                          {QStringLiteral("IMP"), QStringLiteral("Importe"), 60, Qt::AlignRight},
                          {QStringLiteral("O3_LIN"), QStringLiteral("Clase"), 60, Qt::AlignLeft},
                          {QStringLiteral("NOM_416_1Codigo_CTA"), QStringLiteral("Nota"), 60, Qt::AlignLeft}});

  // Barra2, Grid, Codigo and Nombre are passed by pointer value. Called any earlier, this would
  // hand over the null they start with.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 401,
                   .Botones = BotonesMaestroPrueba(),
                   .BarraRelacionada1 = Barra2,
                   .Grid = Grid,
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Nombre,
                   .Ultimo = true,
                   .Construir = true});
  // The bars refer to each other, so both must exist before either is applied. DCodigo and Linea
  // follow the order of file 402's key, COD then LIN.
  Barra2->Aplicar({.Name = QStringLiteral("Barra2"),
                   .Fichero = 402,
                   .Botones = BotonesDetallePrueba(),
                   .TipoBarra = Detalle1,
                   .BarraRelacionada1 = Barra1,
                   .Grid = GridLineas,
                   .CampoClavePrimera = DCodigo,
                   .CampoClaveSegunda = Linea,
                   .Ultimo = true,
                   .Construir = true});
  // The handlers are in place before Loaded, which ends the construction once both bars are
  // complete.
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}
