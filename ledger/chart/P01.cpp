#include "ledger/chart/P01.h"

#include "controls/Entrada.h"
#include "ledger/BotonesLedger.h"
#include "ledger/chart/CamposNiveles1990.h"
#include "recordbar/Barra.h"

TF01::TF01(QWidget* Propietario)
    : TPantallaTabla(Propietario,
                     {.Nombre = QStringLiteral("F01"),
                      .Titulo = QStringLiteral("Grupos"),
                      .Alto = 420,
                      .Fichero = 1,
                      .Botones = BotonesMaestroLedger(QStringLiteral("Listado de grupos"), 6,
                                                      QStringLiteral("Insertar descripción por defecto")),
                      .Columnas = {{QStringLiteral("COD"), QStringLiteral("Grupo"), 60, Qt::AlignRight},
                                   {QStringLiteral("NOM"), QStringLiteral("Descripción"), 440, Qt::AlignLeft}},
                      .TituloListado = QStringLiteral("Grupos"),
                      .Diseno = {QStringLiteral("{1}1{4}COD{5}Grupo{7}1{8}1{9}2"),
                                 QStringLiteral("{1}1{4}NOM{5}Descripción{7}100{9}1")}}) {
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 50, .Barra = 1, .Ceros = true,
                         .Field = QStringLiteral("COD"), .Tipo = Entero, .LongitudEdit = 1,
                         .Titulo = QStringLiteral("Código"), .TituloEsp = 80, .EdicionWidth = 30});
  Codigo->setToolTip(QStringLiteral("Código del Grupo (1 dígito)"));
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Left = 10, .Top = 78, .Barra = 1,
                         .Field = QStringLiteral("NOM"), .LongitudEdit = 50, .Titulo = QStringLiteral("Descripción"),
                         .TituloEsp = 80, .EdicionWidth = 400});
  Completar(Codigo, Nombre);
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Loaded();
}

void TF01::Barra1Funcion(int Funcion) {
  if (Funcion == 6) InsertarDescripcionDefecto(1, Codigo, Nombre, Barra1);
}
