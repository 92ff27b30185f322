/*
 * Builds the maintenance screen of file 19, which has just a code and a description. The base
 * class receives the whole description of the window, and the two fields are then bound to the
 * same COD and NOM columns as the grid.
 */
#include "ledger/chart/P15.h"

#include "controls/Entrada.h"
#include "ledger/BotonesLedger.h"
#include "ledger/CamposLedger.h"

TF15::TF15(QWidget* Propietario)
    : TPantallaTabla(Propietario,
                     {.Nombre = QStringLiteral("F15"),
                      .Titulo = QStringLiteral("Conceptos"),
                      .Fichero = 19,
                      .Botones = BotonesMaestroLedger(QStringLiteral("Listado de conceptos")),
                      .Columnas = {{QStringLiteral("COD"), QStringLiteral("Código"), 60, Qt::AlignLeft},
                                   {QStringLiteral("NOM"), QStringLiteral("Descripción"), 440, Qt::AlignLeft}},
                      .TituloListado = QStringLiteral("Conceptos"),
                      .Diseno = {QStringLiteral("{1}1{4}COD{5}Código{7}1{9}1{8}10"),
                                 QStringLiteral("{1}1{4}NOM{5}Descripción{7}116{9}1")}}) {
  Entrada1 = CampoTextoLedger(this, QStringLiteral("Entrada1"), QStringLiteral("COD"), 5, QStringLiteral("Código"), 50,
                              true, true);
  Entrada2 = CampoTextoLedger(this, QStringLiteral("Entrada2"), QStringLiteral("NOM"), 40,
                              QStringLiteral("Descripción"), 78, false, true);
  // Completar receives the key field first and the name second, so both must be created by now.
  Completar(Entrada1, Entrada2);
  Loaded();
}
