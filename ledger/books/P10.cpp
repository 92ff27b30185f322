/*
 * Builds a two-level screen in which one bar edits a distribution table and a second bar edits its
 * lines. The order of construction matters: the fields and grids come first, then Barra1 is
 * applied with Barra2 as its related bar, and last the lines' bar is applied with Barra1 and its
 * own grid. The two levels are joined by the table's code, which the lines carry in a hidden
 * field. Everything happens in the constructor; afterwards the bars do the work.
 */
#include "ledger/books/P10.h"

#include "controls/Entrada.h"
#include "ledger/BotonesLedger.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/CamposLedger.h"
#include "ledger/ListadoLedger.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TF10::TF10(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F10"));
  setWindowTitle(QStringLiteral("Tablas de Reparto"));
  resize(620, 560);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Codigo = CampoTextoLedger(this, QStringLiteral("Codigo"), QStringLiteral("COD"), 5, QStringLiteral("Código"), 50,
                            true, false);
  Nombre = CampoTextoLedger(this, QStringLiteral("Nombre"), QStringLiteral("NOM"), 40, QStringLiteral("Descripción"),
                            78, false, true);
  Tabla1 = GridLedger(this, 106, 590,
                      {{QStringLiteral("COD"), QStringLiteral("Código"), 60, Qt::AlignLeft},
                       {QStringLiteral("NOM"), QStringLiteral("Descripción"), 440, Qt::AlignLeft}});
  // The grid starts at 106, so with this limit it ends at 256 at most and stays clear of the line
  // fields, which begin at 300.
  Tabla1->setMaximumHeight(150);

  // The lines' bar stands upright at the left of their grid.
  Barra2 = BarraLineasLedger(this, 10, 416, 39, 134);
  // The table's code as stored in each line. It is hidden and disabled because the user does not
  // type it, but it must exist: it is the first key of the lines' file.
  DCodigo = new TEntrada(this, this,
                         {.Name = QStringLiteral("DCodigo"), .Left = 10, .Top = 300, .Barra = 2,
                          .TipodeBarra = Detalle, .Field = QStringLiteral("COD"), .LongitudEdit = 5,
                          .Enabled = false, .Visible = false});
  // The second key: together with DCodigo it identifies a line, so line numbers can start again in
  // each table.
  Linea = new TEntrada(this, this,
                       {.Name = QStringLiteral("Linea"), .Left = 10, .Top = 300, .Barra = 2, .TipodeBarra = Detalle,
                        .Field = QStringLiteral("LIN"), .Tipo = Entero, .LongitudEdit = 4,
                        .Titulo = QStringLiteral("Línea"), .TituloEsp = 110, .EdicionWidth = 40});
  Grupo = CampoGrupoAnalitica(this, 2, 328);
  // The look-up takes its other key from Grupo, since a subgroup's code means something only
  // within its group. Grupo must therefore be created before this field, as its pointer is copied
  // into the settings.
  Subgrupo = CampoSubgrupoLibro(this, this,
                                {.Name = QStringLiteral("Subgrupo"),
                                 .Left = 10,
                                 .Top = 356,
                                 .Barra = 2,
                                 .Field = QStringLiteral("SUB"),
                                 .TipodeBarra = Detalle,
                                 .EntradaSegundaCampo = Grupo,
                                 .CamposGrid = QStringLiteral("SUB(50/Código),NOM(300/Descripción)"),
                                 .Titulo = QStringLiteral("Subgrupo"),
                                 .TituloEsp = 110});
  Porcentaje = new TEntrada(this, this,
                            {.Name = QStringLiteral("Porcentaje"), .Left = 10, .Top = 384, .Barra = 2,
                             .TipodeBarra = Detalle, .Field = QStringLiteral("POR"), .Tipo = Numero,
                             .LongitudEdit = 6, .Titulo = QStringLiteral("%"), .TituloEsp = 110, .EdicionWidth = 60,
                             .UltimoDetalle = true});
  Tabla2 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla2"), .Left = 55, .Top = 416, .Width = 545, .Lineas = 6});
  // The two long column names ask for a joined name: NOM of file 443 reached through GRU, and NOM
  // of file 447 reached through GRU and SUB, the two keys of that file. Their headings are empty
  // because each name stands beside its code.
  Tabla2->setColumns({{QStringLiteral("GRU"), QStringLiteral("Grupo"), 50, Qt::AlignLeft},
                      {QStringLiteral("NOM_443_GRU"), QString(), 200, Qt::AlignLeft},
                      {QStringLiteral("SUB"), QStringLiteral("Subgrupo"), 60, Qt::AlignRight},
                      {QStringLiteral("NOM_447_GRU_SUB"), QString(), 200, Qt::AlignLeft},
                      {QStringLiteral("POR"), QStringLiteral("%"), 60, Qt::AlignRight}});
  Informe1 = InformeLedger(this, 26, QStringLiteral("Tablas Reparto Explotación"),
                           {QStringLiteral("{1}1{4}COD{5}Código{7}1{8}10{9}1"),
                            QStringLiteral("{1}1{4}NOM{5}Descripción{7}116{9}1")},
                           Barra1);
  // Barra2 is named here as the related bar, so it has to exist already, although its own file and
  // keys are set only further down.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 26,
                   .Botones = BotonesMaestroLedger(QStringLiteral("Listado de tablas de reparto")),
                   .BarraRelacionada1 = Barra2,
                   .Grid = Tabla1,
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Nombre,
                   .Construir = true});
  EnlazarListadoLedger(Barra1);
  // The keys are given in the order of the lines' file, the table's code and then the line number.
  // The focus goes to Grupo, the first field the user fills in after them.
  AplicarBarraLineasLedger(Barra2, Barra1, Tabla2,
                           {.Fichero = 44,
                            .Botones = BotonesDetalleLedger(QStringLiteral("Borrar línea"), QStringLiteral("Insertar línea")),
                            .CampoClavePrimera = DCodigo, .CampoClaveSegunda = Linea, .CampoFoco = Grupo});
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}
