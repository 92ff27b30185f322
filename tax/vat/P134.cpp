/*
 * Describes the VAT return of 2008 and earlier to TPantalla390, the base that receives it: the
 * pages and their cells, the boxes that count as totals, the buttons and the functions to call.
 * TF134 adds nothing of its own and hands over the static design, which DisenoPantalla134() builds
 * on first use. The calculation takes its sources from the current period, and the output goes
 * through functions that choose by fiscal year. A box added to a page may also need an entry in
 * SinTotales or Totales.
 */
#include "tax/vat/P134.h"

#include "accounting/Periodos.h"
#include "tax/data/vat/Borrador390.h"
#include "tax/data/vat/CalculoModelo390_2008.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/vat/CamposModelo390.h"

namespace {

constexpr auto* Serie = &SerieCampos390;

QStringList Botones134() {
  QStringList l{QStringLiteral("1*Grabar Modelo"), QStringLiteral("2*Borrar Modelo"), QStringLiteral("0*"),
                QStringLiteral("3*Nuevo Modelo")};
  while (l.size() < 20) l.append(QString());
  // The list goes by position: the picture buttons start at index 20, so the four entries above
  // are padded up to it. These eleven fill 20 to 30 and the last loop puts "*" in 31 to 35.
  l << QStringLiteral("Diskette*Grabar Modelo") << QStringLiteral("Borrado*Borrar Modelo")
    << QStringLiteral("Nuevo*Nuevo Modelo") << QStringLiteral("*") << QStringLiteral("Listado*Imprimir modelo")
    << QStringLiteral("Adobe*Generar modelo en formato PDF") << QStringLiteral("Aeat*Generar fichero envío AEAT")
    << QStringLiteral("Documento*Emisión del borrador del modelo 390") << QStringLiteral("*")
    << QStringLiteral("Anterior*Página anterior") << QStringLiteral("Siguiente*Página siguiente");
  while (l.size() < 36) l.append(QStringLiteral("*"));
  return l;
}

// The period made current by the read gives the invoices and settlements.
void CalcularDelPeriodo(const TDatosCalculo390& Datos, TCasillas390& Casillas) {
  CalcularModelo390_2008(Datos, LeerFuentesModelo390_2008(PeriodoActual().Codigo), Casillas);
}

// The hooks without a year do nothing, because several fiscal years share this screen;
// InicializarRegistroAno and GenerarXMLAno do the work.
void SinRegistro(RegistroModelo390&) {}
void SinXML(RegistroModelo390&) {}

}  // namespace

const QList<TPaginaAnual390>& Paginas134() {
  // Each pair is an inclusive run: {500, 505} gives six fields and {605, 605} one. The leading
  // number is the form's page, not an index, so 5 follows 3.
  static const QList<TPaginaAnual390> p{
      {1, Serie("Texto", {{1, 33}, {82, 88}}) + Serie("Fecha", {{1, 3}}), QStringLiteral("Texto4")},
      {2, Serie("Importe", {{1, 14}, {500, 505}, {21, 47}}), QStringLiteral("Importe1")},
      {3, Serie("Importe", {{48, 63}, {512, 513}, {520, 522}, {64, 65}}), QStringLiteral("Importe48")},
      {5,
       Serie("Importe", {{84, 86}, {605, 605}, {92, 108}, {110, 110}, {112, 112}, {109, 109}, {111, 111},
                         {113, 113}, {523, 523}}) +
           Serie("Numero", {{1, 5}}),
       QStringLiteral("Importe85")},
      {6,
       Serie("Texto", {{46, 72}}) +
           Serie("Importe", {{115, 116}, {517, 519}, {606, 609}, {524, 532}}) + Serie("Numero", {{47, 55}}),
       QStringLiteral("Texto46")},
  };
  return p;
}

// With 1200 in box 607, box 521 ends up with 1200; 524 is written back onto itself. The sources
// keep their values, so a second run changes nothing.
void ProrratasRegistro390_2007(RegistroModelo390& r) {
  const double v[5] = {r.Importes(606), r.Importes(607), r.Importes(608), r.Importes(609), r.Importes(524)};
  for (int i = 0; i < 5; ++i) r.setImportes(520 + i, v[i]);
}

void InicializarModelo390Hasta2008(int Ano, RegistroModelo390& r) {
  if (Ano == 2004) InicializarModelo390_2004(r);
  if (Ano == 2005) InicializarModelo390_2005(r);
  if (Ano == 2006 || Ano == 2007) InicializarModelo390_2006(r);
  if (Ano == 2008) InicializarModelo390_2008(r);
}

void GenerarXML390Hasta2008(int Ano, RegistroModelo390& r) {
  // Has to come before the writers. 2008 is left out and goes to its writer with the boxes where
  // the screen keeps them.
  if (Ano >= 2004 && Ano <= 2007) ProrratasRegistro390_2007(r);
  if (Ano == 2004) GenerarXML390_2004(r);
  if (Ano == 2005) GenerarXML390_2005(r);
  if (Ano == 2006 || Ano == 2007) GenerarXML390_2006(r);
  if (Ano == 2008) GenerarXML390_2008(r);
}

const TDisenoPantalla390& DisenoPantalla134() {
  static const TDisenoPantalla390 d{
      .Pantalla = 134,
      .Nombre = QStringLiteral("F134"),
      .Titulo = QStringLiteral("Modelo 390 (Ejercicio 2008 y anteriores)"),
      .Descarga = QStringLiteral("390"),
      .Definicion = QStringLiteral("ZIDUDU/MODELOS/MODELO390/MODELO390.JSON"),
      .Paginas = Paginas134(),
      // The pro-rata lines and boxes 64 and 65 leave the totals alone.
      .SinTotales = {64, 65, 115, 116, 517, 518, 519, 606, 607, 608, 609, 524, 525, 526, 527, 528, 529, 530, 531,
                     532},
      .Totales = {33, 34, 47, 64, 65, 84, 86, 94, 108, 605},
      .NumerosCalculados = {5},
      .Botones = Botones134(),
      .NoExcel = false,
      .SalidasSoloPersonas = false,
      .TechoVersion = false,
      .AnoPropuesto = nullptr,
      .AnoSalida = 2008,
      .CalcularTotales = &CalcularTotales390_2008,
      .CalcularModelo = &CalcularDelPeriodo,
      .InicializarRegistro = &SinRegistro,
      .GenerarXML = &SinXML,
      .ImprimirBorrador = &ImprimirBorrador390_2008,
      .PorPeriodo = true,
      .AnoSalidaDesde = 2004,
      .InicializarRegistroAno = &InicializarModelo390Hasta2008,
      .GenerarXMLAno = &GenerarXML390Hasta2008,
  };
  return d;
}

TF134::TF134(QWidget* Propietario) : TPantalla390(DisenoPantalla134(), Propietario) {}
