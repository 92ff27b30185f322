#include "ledger/chart/P02.h"

#include "controls/Entrada.h"
#include "ledger/BotonesLedger.h"
#include "ledger/chart/CamposNiveles1990.h"
#include "recordbar/Barra.h"

TF02::TF02(QWidget* Propietario)
    : TPantallaTabla(Propietario,
                     {.Nombre = QStringLiteral("F02"),
                      .Titulo = QStringLiteral("Cuentas contables"),
                      .Alto = 470,
                      .Fichero = 3,
                      .Botones = BotonesMaestroLedger(QStringLiteral("Listado de cuentas"), 6,
                                                      QStringLiteral("Insertar descripción por defecto")),
                      .TopGrid = 166,
                      .Columnas = {{QStringLiteral("COD"), QStringLiteral("Cuenta"), 60, Qt::AlignRight},
                                   {QStringLiteral("NOM"), QStringLiteral("Descripción"), 440, Qt::AlignLeft}},
                      .TituloListado = QStringLiteral("Cuentas"),
                      .Diseno = {QStringLiteral("{1}1{3}1{4}GRU{5}Grupo{7}1{9}2{13}1{14}NOM"),
                                 QStringLiteral("{1}1{4}SUB{5}Subgrupo{7}25{9}2{13}2{14}NOM{21}1"),
                                 QStringLiteral("{1}1{4}COD{5}Cuenta{7}50{8}3{9}2"),
                                 QStringLiteral("{1}1{4}NOM{5}Descripción{7}150{9}1")}}) {
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 50, .Barra = 1,
                         .Field = QStringLiteral("COD"), .Tipo = Entero, .LongitudEdit = 3,
                         .Titulo = QStringLiteral("Código"), .TituloEsp = 80, .EdicionWidth = 40});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Left = 10, .Top = 78, .Barra = 1,
                         .Field = QStringLiteral("NOM"), .LongitudEdit = 50, .Titulo = QStringLiteral("Descripción"),
                         .TituloEsp = 80, .EdicionWidth = 400});
  Grupo = new TEntrada(this, this,
                       {.Name = QStringLiteral("Grupo"), .Left = 10, .Top = 106, .Barra = 1,
                        .Field = QStringLiteral("GRU"), .Tipo = Entero, .LongitudEdit = 1,
                        .Titulo = QStringLiteral("Grupo"), .Visible = false});
  Subgrupo = new TEntrada(this, this,
                          {.Name = QStringLiteral("Subgrupo"), .Left = 10, .Top = 134, .Barra = 1,
                           .Field = QStringLiteral("SUB"), .Tipo = Entero, .LongitudEdit = 2,
                           .Titulo = QStringLiteral("Subgrupo"), .Visible = false});
  NombreGrupo = new TEntrada(this, this,
                             {.Name = QStringLiteral("NombreGrupo"), .Left = 10, .Top = 106, .LongitudEdit = 50,
                              .Titulo = QStringLiteral("Grupo"), .TituloEsp = 80, .EdicionWidth = 400,
                              .Enabled = false});
  NombreSubgrupo = new TEntrada(this, this,
                                {.Name = QStringLiteral("NombreSubgrupo"), .Left = 10, .Top = 134, .LongitudEdit = 50,
                                 .Titulo = QStringLiteral("Subgrupo"), .TituloEsp = 80, .EdicionWidth = 400,
                                 .Enabled = false});
  Completar(Codigo, Nombre);
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Loaded();
}

void TF02::Barra1DespuesdeLeer() {
  const int codigo = Codigo->Ve();
  Grupo->setVe(codigo / 100);
  Subgrupo->setVe(codigo / 10);
  if (!ComprobarNivel1990(1, codigo / 100, NombreGrupo, Barra1)) return;
  ComprobarNivel1990(2, codigo / 10, NombreSubgrupo, Barra1);
}

void TF02::Barra1Funcion(int Funcion) {
  if (Funcion == 6) InsertarDescripcionDefecto(3, Codigo, Nombre, Barra1);
}
