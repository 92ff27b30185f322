/*
 * Supplies TPantalla390 with the design of the 2009 return: five pages of cells, the lists that
 * steer the totals, the buttons, and the 2009 functions for calculating, writing and printing the
 * draft. TF135 passes that static design to the base and has no behaviour of its own. With a
 * single fiscal year to serve, the plain InicializarRegistro and GenerarXML hooks are enough, and
 * the calculation looks up no period.
 */
#include "tax/vat/P135.h"

#include "tax/PantallasModelos.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/data/vat/Borrador390.h"
#include "tax/data/vat/CalculoModelo390_2009.h"
#include "tax/vat/CamposModelo390.h"

namespace {

constexpr auto* Serie = &SerieCampos390;

QStringList Botones135() {
  return BotonesModelo(
      {QStringLiteral("1*Grabar Modelo"), QStringLiteral("2*Borrar Modelo"), QStringLiteral("0*"),
       QStringLiteral("3*Nuevo Modelo")},
      {QStringLiteral("Diskette*Grabar Modelo"), QStringLiteral("Borrado*Borrar Modelo"),
       QStringLiteral("Nuevo*Nuevo Modelo"), QString(), QStringLiteral("Impresora*Imprimir modelo"),
       QStringLiteral("PDF*Generar modelo en formato PDF"), QStringLiteral("Fichero*Generar fichero envío AEAT"),
       QStringLiteral("Borrador*Emisión del borrador del modelo 390"), QString(),
       QStringLiteral("Anterior*Página anterior"), QStringLiteral("Siguiente*Página siguiente")});
}

// AnoPropuesto holds a function, not a number, so the fixed year needs this wrapper.
int Ano2009() { return 2009; }

void CalcularDe2009(const TDatosCalculo390& Datos, TCasillas390& Casillas) { CalcularModelo390_2009(Datos, Casillas); }

}  // namespace

const QList<TPaginaAnual390>& Paginas135() {
  // No box appears on two pages, though neighbours may be split: 110 and 112 are on page 5, while
  // 109, 111 and 113 are on page 6. A box moved to another page has to leave its old run.
  static const QList<TPaginaAnual390> p{
      {1, Serie("Texto", {{1, 33}, {82, 90}}) + Serie("Fecha", {{1, 3}}), QStringLiteral("Texto4")},
      {2, Serie("Importe", {{1, 14}, {21, 47}, {500, 505}}), QStringLiteral("Importe1")},
      {3, Serie("Importe", {{48, 65}, {190, 225}, {506, 522}}), QStringLiteral("Importe190")},
      {5,
       Serie("Importe", {{84, 86}, {92, 108}, {110, 110}, {112, 112}, {227, 228}, {524, 524}, {605, 605}}) +
           Serie("Numero", {{1, 5}}),
       QStringLiteral("Importe85")},
      {6,
       Serie("Texto", {{46, 50}, {55, 59}, {64, 68}}) +
           Serie("Importe", {{109, 109}, {111, 111}, {113, 113}, {115, 116}, {230, 232}, {523, 523}, {527, 529},
                             {534, 534}, {606, 609}}) +
           Serie("Numero", {{47, 51}}),
       QStringLiteral("Importe230")},
  };
  return p;
}

const TDisenoPantalla390& DisenoPantalla135() {
  // Boxes 64 and 65 are in both lists on purpose of the two roles: they are totals themselves, and
  // a change in them does not set off the totals. The designators must keep the order in which the
  // struct declares its members, or the code does not compile.
  static const TDisenoPantalla390 d{
      .Pantalla = 135,
      .Nombre = QStringLiteral("F135"),
      .Titulo = QStringLiteral("Modelo 390 (Ejecicio 2009)"),
      .Descarga = QStringLiteral("390_9"),
      .Definicion = QStringLiteral("ZIDUDU/MODELOS/MODELO390_9/MODELO390_9.JSON"),
      .Paginas = Paginas135(),
      // The pro-rata lines and boxes 64 and 65 leave the totals alone.
      .SinTotales = {64, 65, 115, 116, 527, 528, 529, 534, 606, 607, 608, 609},
      .Totales = {33, 34, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 64, 65, 84, 86, 94, 108, 512, 513,
                  520, 521, 605},
      .NumerosCalculados = {5},
      .Botones = Botones135(),
      .NoExcel = false,
      .SalidasSoloPersonas = false,
      .TechoVersion = false,
      .AnoPropuesto = &Ano2009,
      .AnoSalida = 2009,
      .CalcularTotales = &CalcularTotales390_2009,
      .CalcularModelo = &CalcularDe2009,
      .InicializarRegistro = &InicializarModelo390_2009,
      .GenerarXML = &GenerarXML390_2009,
      .ImprimirBorrador = &ImprimirBorrador390_2009,
  };
  return d;
}

TF135::TF135(QWidget* Propietario) : TPantalla390(DisenoPantalla135(), Propietario) {}
