/*
 * Builds a code-and-name maintenance screen on file 4 from one description: the base class
 * receives the sizes, buttons, grid columns and listing design, and the constructor then adds the
 * fields that edit the same columns. A field and a grid column meet through the column name (COD,
 * NOM, ACT). The company's activities setting is read once for the widths and again to hide the
 * look-up, so both places must test the same flag. Completar needs the code and name fields to
 * exist, and Loaded closes the construction.
 */
#include "ledger/chart/P05.h"

#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "ledger/BotonesLedger.h"
#include "ledger/CamposLedger.h"
#include "recordbar/EntradaConsulta.h"

namespace {

// The screen and its grid are narrower when the company keeps no
// activities: the activity columns shrink to a pixel.
TDescripcionPantallaTabla DescripcionF05() {
  // With activities the columns take 60 + 250 + 60 + 150 = 520 of the grid's 530; without them 60
  // + 250 + 1 + 1 = 312 of 350.
  const bool actividades = DatosPrincipal().Actividades;
  return {.Nombre = QStringLiteral("F05"),
          .Titulo = QStringLiteral("Series de asiento"),
          .Ancho = actividades ? 560 : 380,
          .Fichero = 4,
          .Botones = BotonesMaestroLedger(QStringLiteral("Listado de series")),
          .TopGrid = 138,
          .AnchoGrid = actividades ? 530 : 350,
          .Columnas = {{QStringLiteral("COD"), QStringLiteral("Código"), 60, Qt::AlignLeft},
                       {QStringLiteral("NOM"), QStringLiteral("Descripción"), 250, Qt::AlignLeft},
                       {QStringLiteral("ACT"), QStringLiteral("Actividad"), actividades ? 60 : 1, Qt::AlignRight},
                       {QStringLiteral("NOM_49_ACT"), QString(), actividades ? 150 : 1, Qt::AlignLeft}},
          .TituloListado = QStringLiteral("Series de Asientos"),
          .Diseno = {QStringLiteral("{1}1{4}COD{5}Código{7}1{9}1{8}10"),
                     QStringLiteral("{1}1{4}NOM{5}Descripción{7}100{9}1")}};
}

}  // namespace

TF05::TF05(QWidget* Propietario) : TPantallaTabla(Propietario, DescripcionF05()) {
  Entrada1 = CampoTextoLedger(this, QStringLiteral("Entrada1"), QStringLiteral("COD"), 5, QStringLiteral("Código"), 50,
                              true, true);
  Entrada1->setCaracteres(kCaracteresCodigoDocumentos);
  Entrada2 = CampoTextoLedger(this, QStringLiteral("Entrada2"), QStringLiteral("NOM"), 40,
                              QStringLiteral("Descripción"), 78, false, true);
  // Inside the narrow screen of a company without activities.
  Entrada2->setEdicionWidth(280);
  // The activity's code is kept in ACT, and its name is looked up in file 49 by COD.
  Actividad = new TEntradaConsulta(this, this,
                                   {.Name = QStringLiteral("Actividad"),
                                    .Left = 10,
                                    .Top = 106,
                                    .Barra = 1,
                                    .Field = QStringLiteral("ACT"),
                                    .FicheroSalida = 49,
                                    .CampoEntrada1 = QStringLiteral("COD"),
                                    .CampoSalida1 = QStringLiteral("NOM"),
                                    .CamposGrid = QStringLiteral("COD(40/Código),NOM(400/Actividad)"),
                                    .Tipo = ecEntero,
                                    .LongitudEdit = 3,
                                    .Titulo = QStringLiteral("Actividad"),
                                    .TituloEsp = 80});
  // Hidden rather than not created, so Actividad stays a valid pointer in both cases.
  if (!DatosPrincipal().Actividades) Actividad->hide();
  Completar(Entrada1, Entrada2);
  Loaded();
}
