/*
 * Gives TPantalla390 the design of the 2012 and 2013 returns. It starts from the same helpers as
 * screen 136 for pages 6 and 7 and for the totals, and adds the boxes of the 2012 form, its own
 * file generator, an activity key function and two fixed labels. Both years use the same
 * functions; what differs for 2013 is the list of hidden controls. TF138 passes the design on and
 * then sets the tab order.
 */
#include "tax/vat/P138.h"

#include "controls/OrdenTabulacion.h"
#include "tax/PantallasModelos.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/data/vat/Borrador390.h"
#include "tax/data/vat/CalculoModelo390_2012.h"
#include "tax/data/vat/SalidaModelo390_2012.h"
#include "tax/data/vat/TotalesModelo390_2012.h"
#include "tax/vat/CamposModelo390.h"

namespace {

constexpr auto* Serie = &SerieCampos390;

// Position decides which button is which: the empty QString() after the gap holds the place that
// printing has on screen 136, and without it PDF and the buttons after it would move up.
QStringList Botones138() {
  return BotonesModelo(
      {QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
      {QStringLiteral("Diskette*Grabar Modelo"), QStringLiteral("Borrado*Borrar Modelo"),
       QStringLiteral("Nuevo*Nuevo Modelo"), QString(), QString(), QStringLiteral("PDF*Generación de fichero PDF"),
       QStringLiteral("Fichero*Generación de fichero para envío a la AEAT"),
       QStringLiteral("Borrador*Generación de borrador de la declaración"), QString(),
       QStringLiteral("Anterior*Página anterior"), QStringLiteral("Siguiente*Página siguiente")});
}

}  // namespace

const QList<TPagina138>& Paginas138() {
  // Boxes 599 to 642 are additions to the set of screen 136, spread over pages 2, 3, 4 and 8.
  // Boxes 54, 55, 208 to 213 and 575 to 578 are on page 4 here and on page 3 there. Page 6 cannot
  // take 605 as on that screen, since the run {603, 622} already makes Importe605 a field of page
  // 3; the number passed must match the one in Totales.
  static const QList<TPagina138> p{
      {1, Serie("Texto", {{1, 35}, {82, 90}}) + Serie("Fecha", {{1, 3}}), QStringLiteral("Texto4")},
      {2, Serie("Importe", {{1, 14}, {21, 47}, {500, 505}, {527, 554}, {599, 602}}), QStringLiteral("Importe1")},
      {3, Serie("Importe", {{48, 53}, {190, 207}, {506, 521}, {555, 574}, {603, 622}}),
       QStringLiteral("Importe190")},
      {4, Serie("Importe", {{54, 65}, {208, 225}, {522, 522}, {575, 598}, {623, 639}}),
       QStringLiteral("Importe214")},
      {6, CamposPagina6Modelo390_2010(999), QStringLiteral("Importe85")},
      {7, CamposPagina7Modelo390_2010(), QStringLiteral("Importe230")},
      {8, Serie("Importe", {{139, 189}, {640, 642}}), QStringLiteral("Importe139")},
  };
  return p;
}

const TDisenoPantalla390& DisenoPantalla138() {
  // AnoSalidaDesde and AnoSalida bound the output years, 2012 to 2013. Ocultos goes by name, so
  // renaming the label Acreedores1 or the field Texto34 means changing it there too.
  static const TDisenoPantalla390 d{
      .Pantalla = 138,
      .Nombre = QStringLiteral("F138"),
      .Titulo = QStringLiteral("Modelo 390"),
      .Descarga = QStringLiteral("390_12"),
      .Definicion = QStringLiteral("ZIDUDU/MODELOS/MODELO390_12/MODELO390_12.JSON"),
      .Paginas = Paginas138(),
      .SinTotales = SinTotalesModelo390_2010(),
      .Totales = TotalesModelo390_2010(999),
      .NumerosCalculados = {},
      .Botones = Botones138(),
      .NoExcel = true,
      .SalidasSoloPersonas = false,
      .PDFSoloPersonas = true,
      .TechoVersion = true,
      // The agency's file in the 2012 design, of the years it serves.
      .AnoSalida = 2013,
      .CalcularTotales = &CalcularTotales390_2012,
      .CalcularModelo = static_cast<void (*)(const TDatosCalculo390&, TCasillas390&)>(&CalcularModelo390_2012),
      .InicializarRegistro = &InicializarModelo390,
      .GenerarXML = &GenerarXML390_2012,
      .ImprimirBorrador = &ImprimirBorrador390_2012,
      .GenerarFichero = &GenerarFicheroXML390_2012,
      .ClaveActividad = &ClaveActividad390_2012,
      .RotulosFijos = {{QStringLiteral("Acreedores1"),
                        QStringLiteral("Se ha declarado concurso de acreedores a partir del 31/10/2012")},
                       {QStringLiteral("Acreedores2"),
                        QStringLiteral("Las autoliquidaciones del último periodo del ejercicio correspon- den a "
                                       "declaraciones concursales")}},
      .AnoOcultos = 2013,
      .Ocultos = {QStringLiteral("Acreedores1"), QStringLiteral("Texto34")},
      .AnoSalidaDesde = 2012,
  };
  return d;
}

TF138::TF138(QWidget* Propietario) : TPantalla390(DisenoPantalla138(), Propietario) {
  // Tab walks each page's boxes as they stand on the form, not in the
  // order of the return's boxes.
  OrdenarTabulacion(this);
}
