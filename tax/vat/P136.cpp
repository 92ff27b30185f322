/*
 * Gives TPantalla390 the design of the 2010 and 2011 returns: seven pages of cells, the totals
 * lists, the buttons and the 2010 functions that both years share. Pages 6 and 7 and the totals
 * lists come from common helpers, which screen 138 calls too, so a change in those helpers reaches
 * both screens. TF136 only passes the design on.
 */
#include "tax/vat/P136.h"

#include "tax/PantallasModelos.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/data/vat/Borrador390.h"
#include "tax/data/vat/CalculoModelo390_2010.h"
#include "tax/vat/CamposModelo390.h"

namespace {

constexpr auto* Serie = &SerieCampos390;

// The first four entries have a number but no caption; the captions are on the picture buttons.
QStringList Botones136() {
  return BotonesModelo(
      {QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
      {QStringLiteral("Diskette*Grabar Modelo"), QStringLiteral("Borrado*Borrar Modelo"),
       QStringLiteral("Nuevo*Nuevo Modelo"), QString(), QStringLiteral("Impresora*Imprimir modelo"),
       QStringLiteral("PDF*Generar modelo en formato PDF"), QStringLiteral("Fichero*Generar fichero envío AEAT"),
       QStringLiteral("Borrador*Borrador del Modelo"), QString(), QStringLiteral("Anterior*Página anterior"),
       QStringLiteral("Siguiente*Página siguiente")});
}

}  // namespace

const QList<TPagina136>& Paginas136() {
  // The 605 given to page 6 must match the one given to TotalesModelo390_2010() in the design, so
  // that the page and the totals speak of the same box. Page 5 is absent, hence the step from 4 to
  // 6.
  static const QList<TPagina136> p{
      {1, Serie("Texto", {{1, 33}, {82, 90}}) + Serie("Fecha", {{1, 3}}), QStringLiteral("Texto4")},
      {2, Serie("Importe", {{1, 14}, {21, 47}, {500, 505}, {527, 554}}), QStringLiteral("Importe1")},
      {3, Serie("Importe", {{48, 55}, {190, 213}, {506, 521}, {555, 578}}), QStringLiteral("Importe190")},
      {4, Serie("Importe", {{56, 65}, {214, 225}, {522, 522}, {579, 598}}), QStringLiteral("Importe214")},
      {6, CamposPagina6Modelo390_2010(605), QStringLiteral("Importe85")},
      {7, CamposPagina7Modelo390_2010(), QStringLiteral("Importe230")},
      {8, Serie("Importe", {{139, 189}}), QStringLiteral("Importe139")},
  };
  return p;
}

const TDisenoPantalla390& DisenoPantalla136() {
  // The cast names the two-argument form of CalcularModelo390_2010, the one the design's pointer
  // can hold; a change to that signature stops the build here.
  static const TDisenoPantalla390 d{
      .Pantalla = 136,
      .Nombre = QStringLiteral("F136"),
      .Titulo = QStringLiteral("Modelo 390 (Ejercicios 2010 y 2011)"),
      .Descarga = QStringLiteral("390_10"),
      .Definicion = QStringLiteral("ZIDUDU/MODELOS/MODELO390_10/MODELO390_10.JSON"),
      .Paginas = Paginas136(),
      .SinTotales = SinTotalesModelo390_2010(),
      .Totales = TotalesModelo390_2010(605),
      .NumerosCalculados = {},
      .Botones = Botones136(),
      .NoExcel = true,
      .SalidasSoloPersonas = true,
      .TechoVersion = true,
      .AnoSalida = 0,
      .CalcularTotales = &CalcularTotales390_2010,
      .CalcularModelo = static_cast<void (*)(const TDatosCalculo390&, TCasillas390&)>(&CalcularModelo390_2010),
      .InicializarRegistro = &InicializarModelo390,
      .GenerarXML = &GenerarXML390_2010,
      .ImprimirBorrador = &ImprimirBorrador390_2010,
  };
  return d;
}

TF136::TF136(QWidget* Propietario) : TPantalla390(DisenoPantalla136(), Propietario) {}
