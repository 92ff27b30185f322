/*
 * Builds the two controls at the head of a form, the record bar and the period entry below it, and
 * makes up the bar's button list from the calling screen's hints.
 */
#include "corptax/CabeceraAnexo.h"

#include "controls/Formulario.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"

// Both pointers are set through the references, so the caller's members are usable once this
// returns; whatever they held before is overwritten, not deleted.
void CrearCabeceraAnexo(TFormulario* Formulario, TBarra*& Barra1, TEntradaConsulta*& Periodo) {
  Barra1 = new TBarra(Formulario, Formulario, {.Name = QStringLiteral("Barra1")});
  Barra1->move(8, 4);
  Periodo = new TEntradaConsulta(Formulario, Formulario,
                                 {.Name = QStringLiteral("Periodo"),
                                  .Left = 8,
                                  .Top = 48,
                                  .Barra = 1,
                                  .Field = QStringLiteral("EJE"),
                                  .FicheroSalida = 20,
                                  .CampoEntrada1 = QStringLiteral("COD"),
                                  .CampoSalida1 = QStringLiteral("NOM"),
                                  .CamposGrid = QStringLiteral("COD(60/Periodo),NOM(300/Descripción)"),
                                  .Mayusculas = true,
                                  .LongitudEdit = 5,
                                  .Titulo = QStringLiteral("Periodo contable"),
                                  .TituloEsp = 130,
                                  .WidthEntrada = 60,
                                  .WidthSalida = 250});
}

// Button 3 sits in the fourth position, after an empty one. With Nuevo empty, f holds two
// descriptions and supplies none for button 3.
QStringList BotonesRegistroAnexo(const QString& Grabar, const QString& Borrar, const QString& Nuevo) {
  QStringList f{QStringLiteral("Diskette*") + Grabar, QStringLiteral("Borrado*") + Borrar};
  if (!Nuevo.isEmpty()) f << QStringLiteral("Nuevo*") + Nuevo;
  return DescripcionBotones({QStringLiteral("1*"), QStringLiteral("2*"), QString(), QStringLiteral("3*")}, f);
}
