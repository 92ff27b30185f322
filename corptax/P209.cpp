/*
 * Sets up a line annex on file 138: it hands TFAnexoLineas the file, the line column and the list
 * columns, then adds five entry fields bound to columns of that file and leaves all further
 * behaviour to the base class.
 */
#include "corptax/P209.h"

#include "controls/Entrada.h"
#include "recordbar/CamposConsulta.h"
#include "recordbar/EntradaConsulta.h"

// The list shows DES, ENT and IMP, the same columns that three of the fields below edit. FIS and
// PAIS have a field but no list column, so they are seen only in the fields. The column widths add
// up to 680 of the 720 pixels given as Ancho.
TF209::TF209(QWidget* Propietario)
    : TFAnexoLineas(Propietario, {.Nombre = QStringLiteral("F209"),
                                  .Titulo = QStringLiteral("Operaciones relacionadas con paraisos fiscales"),
                                  .Fichero = 138,
                                  .ColumnaLinea = QStringLiteral("LIN"),
                                  .TipoAltura = 8,
                                  .Ancho = 720,
                                  .Columnas = {{QStringLiteral("DES"), QStringLiteral("Descripción"), 300, Qt::AlignLeft},
                                               {QStringLiteral("ENT"), QStringLiteral("Persona o entidad"), 260, Qt::AlignLeft},
                                               {QStringLiteral("IMP"), QStringLiteral("Importe"), 120, Qt::AlignRight}}}) {
  // The fields are stacked 26 pixels apart from this height, so the fifth is at y + 104 and a
  // further one would go at y + 130.
  const int y = kArribaCampos;
  Descripcion = new TEntrada(this, this,
                             {.Name = QStringLiteral("Descripcion"), .Left = 8, .Top = y, .Barra = 1,
                              .Field = QStringLiteral("DES"), .LongitudEdit = 40, .Obligatorio = true,
                              .Titulo = QStringLiteral("Descripción de la operación"), .TituloEsp = 290,
                              .EdicionWidth = 300});
  Entidad = new TEntrada(this, this,
                         {.Name = QStringLiteral("Entidad"), .Left = 8, .Top = y + 26, .Barra = 1,
                          .Field = QStringLiteral("ENT"), .LongitudEdit = 40, .Obligatorio = true,
                          .Titulo = QStringLiteral("Persona o entidad residente en paraiso fiscal"), .TituloEsp = 290,
                          .EdicionWidth = 300});
  Persona = new TEntrada(this, this,
                         {.Name = QStringLiteral("Persona"), .Left = 8, .Top = y + 52, .Barra = 1,
                          .TipoEntrada = TeCheck, .Field = QStringLiteral("FIS"),
                          .Titulo = QStringLiteral("Persona física "), .TituloEsp = 290});
  // The type needs the leading ::, because inside this class plain Importe is the TEntrada pointer
  // being assigned here.
  Importe = new TEntrada(this, this,
                         {.Name = QStringLiteral("Importe"), .Left = 8, .Top = y + 78, .Barra = 1,
                          .Field = QStringLiteral("IMP"), .Tipo = ::Importe, .LongitudEdit = 15,
                          .Titulo = QStringLiteral("Importe operación"), .TituloEsp = 290, .EdicionWidth = 130});
  EntradaConsulta3 = CampoPais(
      this, this,
      {.Name = QStringLiteral("EntradaConsulta3"), .Left = 8, .Top = y + 104, .Barra = 1, .Field = QStringLiteral("PAIS"),
       .NoExiste = true, .Titulo = QStringLiteral("Paraiso fiscal"), .TituloEsp = 290, .WidthEntrada = 40,
       .WidthSalida = 300});
  // Called last, since it is given Descripcion, which is null until the field above has been
  // created.
  Completar(Descripcion);
}
