/*
 * Builds the maintenance screen of file 28: code, description and a document chosen from an option
 * table. The window's height is worked out first from the application's screen height, because the
 * base class takes it in its description; the fields are added afterwards and tied to the grid by
 * column name. Loaded comes last, once the three fields exist.
 */
#include "ledger/chart/P12.h"

#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "ledger/BotonesLedger.h"
#include "ledger/CamposLedger.h"

// Three steps with uneven limits: 800 gives 568, 801 to 1000 give 695, and 1001 or more gives 838.
int TF12::Altura(int AlturaPantalla) {
  if (AlturaPantalla <= 800) return 568;
  if (AlturaPantalla > 1000) return 838;
  return 695;
}

namespace {

// Runs while the base class's arguments are being built. With no application object the height
// counts as 0, which falls in the lowest step and gives 568.
int AlturaF12() {
  const TAplicacion* a = ObtenerAplicacion();
  return TF12::Altura(a ? a->AlturaPantalla : 0);
}

}  // namespace

TF12::TF12(QWidget* Propietario)
    : TPantallaTabla(Propietario,
                     {.Nombre = QStringLiteral("F12"),
                      .Titulo = QStringLiteral("Tipos de Vencimientos"),
                      .Alto = AlturaF12(),
                      .Fichero = 28,
                      .Botones = BotonesMaestroLedger(QStringLiteral("Listado de tipos de vencimientos")),
                      .TopGrid = 138,
                      .Columnas = {{QStringLiteral("COD"), QStringLiteral("Código"), 60, Qt::AlignLeft},
                                   {QStringLiteral("NOM"), QStringLiteral("Descripción"), 300, Qt::AlignLeft},
                                   {QStringLiteral("TIP"), QStringLiteral("Documento"), 140, Qt::AlignLeft}},
                      .TituloListado = QStringLiteral("Tipos de Vencimientos"),
                      .Diseno = {QStringLiteral("{1}1{4}COD{5}Código{7}1{9}1{8}10"),
                                 QStringLiteral("{1}1{4}NOM{5}Descripción{7}116{9}1"),
                                 QStringLiteral("{1}1{4}TIP{5}Emisión de documento{7}400{9}6{8}16")}}) {
  Entrada1 = CampoTextoLedger(this, QStringLiteral("Entrada1"), QStringLiteral("COD"), 3, QStringLiteral("Código"), 50,
                              true, false);
  Entrada2 = CampoTextoLedger(this, QStringLiteral("Entrada2"), QStringLiteral("NOM"), 30,
                              QStringLiteral("Descripción"), 78, false, true);
  // TIP is stored as an integer; the texts offered come from option table 16.
  Entrada3 = new TEntrada(this, this,
                          {.Name = QStringLiteral("Entrada3"), .Left = 10, .Top = 106, .Barra = 1,
                           .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIP"), .Tipo = Entero,
                           .TabladeOpciones = 16, .Titulo = QStringLiteral("Documento"), .TituloEsp = 80,
                           .ComboWidth = 200});
  Entrada3->setToolTip(QStringLiteral("Emisión de documento"));
  Completar(Entrada1, Entrada2);
  Loaded();
}
