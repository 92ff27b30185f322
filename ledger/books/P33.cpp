/*
 * Sets up the maintenance screen of file 443 almost wholly as data: the base class receives the
 * buttons, the grid columns and the listing design, and the constructor adds just the two entry
 * fields, bound to the same COD and NOM that the grid shows.
 */
#include "ledger/books/P33.h"

#include "controls/Entrada.h"
#include "ledger/BotonesLedger.h"
#include "ledger/CamposLedger.h"

TF33::TF33(QWidget* Propietario)
    : TPantallaTabla(Propietario,
                     {.Nombre = QStringLiteral("F33"),
                      .Titulo = QStringLiteral("Grupos analítica"),
                      .Fichero = 443,
                      .Botones = BotonesMaestroLedger(QStringLiteral("Listado de grupos analítica")),
                      .Columnas = {{QStringLiteral("COD"), QStringLiteral("Código"), 60, Qt::AlignLeft},
                                   {QStringLiteral("NOM"), QStringLiteral("Descripción"), 440, Qt::AlignLeft}},
                      .TituloListado = QStringLiteral("Grupos analítica"),
                      .Diseno = {QStringLiteral("{1}1{4}COD{5}Código{7}1{8}5{9}1"),
                                 QStringLiteral("{1}1{4}NOM{5}Descripción{7}101{9}1")}}) {
  Codigo = CampoTextoLedger(this, QStringLiteral("Codigo"), QStringLiteral("COD"), 3, QStringLiteral("Código"), 50,
                            true, false);
  Nombre = CampoTextoLedger(this, QStringLiteral("Nombre"), QStringLiteral("NOM"), 40, QStringLiteral("Descripción"),
                            78, false, true);
  // The base is handed the field pointers themselves, so both fields have to be created before
  // this call.
  Completar(Codigo, Nombre);
  Loaded();
}
