#include "ledger/chart/P03.h"

#include "controls/Entrada.h"
#include "ledger/BotonesLedger.h"
#include "ledger/chart/CamposNiveles1990.h"
#include "recordbar/Barra.h"

TF03::TF03(QWidget* Propietario)
    : TPantallaTabla(Propietario,
                     {.Nombre = QStringLiteral("F03"),
                      .Titulo = QStringLiteral("Subgrupos"),
                      .Fichero = 2,
                      .Botones = BotonesMaestroLedger(QStringLiteral("Listado de subgrupos"), 6,
                                                      QStringLiteral("Insertar descripción por defecto")),
                      .TopGrid = 138,
                      .Columnas = {{QStringLiteral("COD"), QStringLiteral("Subgrupo"), 60, Qt::AlignRight},
                                   {QStringLiteral("NOM"), QStringLiteral("Descripción"), 440, Qt::AlignLeft}},
                      .TituloListado = QStringLiteral("Subgrupos"),
                      .Diseno = {QStringLiteral("{1}1{4}GRU{3}1{5}Grupo{7}1{9}2{8}1{13}001{14}NOM"),
                                 QStringLiteral("{1}1{4}COD{5}Subgrupo{7}25{9}2{8}2"),
                                 QStringLiteral("{1}1{4}NOM{5}Descripción{7}125{9}1")}}) {
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 50, .Barra = 1,
                         .Field = QStringLiteral("COD"), .Tipo = Entero, .LongitudEdit = 2,
                         .Titulo = QStringLiteral("Código"), .TituloEsp = 80, .EdicionWidth = 30});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Left = 10, .Top = 78, .Barra = 1,
                         .Field = QStringLiteral("NOM"), .LongitudEdit = 50, .Titulo = QStringLiteral("Descripción"),
                         .TituloEsp = 80, .EdicionWidth = 400});
  Grupo = new TEntrada(this, this,
                       {.Name = QStringLiteral("Grupo"), .Left = 10, .Top = 106, .Barra = 1,
                        .Field = QStringLiteral("GRU"), .Tipo = Entero, .LongitudEdit = 1,
                        .Titulo = QStringLiteral("Grupo"), .TituloEsp = 80, .EdicionWidth = 30, .Visible = false});
  NombreGrupo = new TEntrada(this, this,
                             {.Name = QStringLiteral("NombreGrupo"), .Left = 10, .Top = 106, .LongitudEdit = 50,
                              .Titulo = QStringLiteral("Grupo"), .TituloEsp = 80, .EdicionWidth = 400,
                              .Enabled = false});
  Completar(Codigo, Nombre);
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Loaded();
}

void TF03::Barra1DespuesdeLeer() {
  const int grupo = Codigo->Ve() / 10;
  Grupo->setVe(grupo);
  ComprobarNivel1990(1, grupo, NombreGrupo, Barra1);
}

void TF03::Barra1Funcion(int Funcion) {
  if (Funcion == 6) InsertarDescripcionDefecto(2, Codigo, Nombre, Barra1);
}
