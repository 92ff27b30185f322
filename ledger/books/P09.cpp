/*
 * Builds the maintenance screen of the analytic subgroups, with its fields, grid, listing and
 * record bar all made in the constructor. Aplicar comes after them because it takes pointers to
 * the grid and the fields, and it ties them to the file. A record is identified by group and code
 * together, so the same code may appear under different groups. Each output passes through
 * PrepararListado first, which rebuilds the filter from the group on the screen at that moment.
 */
#include "ledger/books/P09.h"

#include "controls/Entrada.h"
#include "data/Condiciones.h"
#include "ledger/BotonesLedger.h"
#include "ledger/CamposLedger.h"
#include "ledger/ListadoLedger.h"
#include "listings/data/Informe.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TF09::TF09(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F09"));
  setWindowTitle(QStringLiteral("Subgrupos de Explotación"));
  resize(560, 460);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Grupo = CampoGrupoAnalitica(this, 1, 50);
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 78, .Barra = 1,
                         .Field = QStringLiteral("SUB"), .Tipo = Entero, .LongitudEdit = 4, .Obligatorio = true,
                         .Titulo = QStringLiteral("Código"), .TituloEsp = 110, .EdicionWidth = 50});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Left = 10, .Top = 106, .Barra = 1,
                         .Field = QStringLiteral("NOM"), .LongitudEdit = 40, .Obligatorio = true,
                         .Titulo = QStringLiteral("Descripción"), .TituloEsp = 110, .EdicionWidth = 300});
  Tabla1 = GridLedger(this, 138, 530,
                      {{QStringLiteral("SUB"), QStringLiteral("Código"), 60, Qt::AlignRight},
                       {QStringLiteral("NOM"), QStringLiteral("Descripción"), 440, Qt::AlignLeft}});
  // Declared on the subgroups' own file 447, with the group's name joined
  // from file 443.
  Informe1 = InformeLedger(this, 447, QStringLiteral("Subgrupos analítica"),
                           {QStringLiteral("{1}1{3}1{4}GRU{5}Grupo{7}1{8}5{9}1{13}443{14}NOM"),
                            QStringLiteral("{1}1{4}SUB{5}Subgrupo{7}1{9}2"),
                            QStringLiteral("{1}1{4}NOM{5}Descripción{7}120{9}1")},
                           Barra1);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 447,
                   .Botones = BotonesMaestroLedger(QStringLiteral("Listado de subgrupos")),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Grupo,
                   .CampoClaveSegunda = Codigo,
                   .CampoFoco = Nombre,
                   .Ultimo = true,
                   .Construir = true});
  EnlazarListadoLedger(Barra1);
  // Every output lists the typed group's subgroups, or all of them.
  if (auto* l = dynamic_cast<TListadoLedger*>(Barra1->Listado1())) {
    // Group before subgroup, so that a listing of all the groups keeps the rows of each one
    // together.
    l->Orden = OrdenListado();
    // The filter is made at listing time and not here, because the group can change between one
    // output and the next.
    l->AntesdeListar = [this](TInforme&) { PrepararListado(); };
  }
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF09::PrepararListado() {
  // Starting from an empty filter drops the condition of the previous output. Otherwise a listing
  // of one group followed by another would carry both conditions. With the group left empty, no
  // condition is added and all the subgroups come out.
  Informe1->Filtrado = TCadenaFiltro();
  const QString grupo = Grupo->Text().trimmed();
  if (!grupo.isEmpty()) Informe1->Filtrado.Anadir(Igual(QStringLiteral("GRU"), grupo));
}
