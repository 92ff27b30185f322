#include "tax/data/vat/Modelo340.h"

#include <QHash>

#include "tax/data/DisenosAgencia.h"
#include "tax/data/ModelosAgencia.h"
#include "common/DisenoRegistro.h"
#include "tax/data/CamposInformativa.h"
#include "tax/data/vat/CalculoModelo340.h"

namespace {

TEscritorModelo340* instalado = nullptr;

using RM = RegistroMaestro340;
using RD = RegistroDetalle340;

using TLectores = TLectoresInformativa<RM, RD>;
using TParte = TLectores::TParte;
constexpr auto deParte = TLectores::DeParte;
constexpr auto deMaestro = TLectores::DeMaestro;

const QString kCeroConSigno = QStringLiteral(" 0000000000000");

// The book's operation key: its letter, blank for intra-community records
// (their key goes at 236).
QString LetraOperacion(const RD& d) {
  switch (d.TipodeRegistro340) {
    case t3Emitidas: return LetraClave340(lbEmitidas, d.ClaveOperacion);
    case t3Recibidas: return LetraClave340(lbRecibidas, d.ClaveOperacion);
    case t3Bienes: return LetraClave340(lbBienes, d.ClaveOperacion);
    default: return QStringLiteral(" ");
  }
}

// A getter of the detail's member Campo.
template <typename T>
TLectorCampo delDetalle(T RD::*Campo) {
  return deParte([Campo](const TParte& r) { return r.d.*Campo; });
}

// Positions 1 to 235, the same in the four books.
TFilas Comunes(const char* Libro) {
  return Filas({
      FilaLiteral(QStringLiteral("2")),
      FilaLiteral(QStringLiteral("340")),
      FilaEntero(4, QStringLiteral("ejercicio"), deParte([](const TParte& r) { return r.m.Ejercicio; })),
      FilaTexto(9, QStringLiteral("NIF del declarante"), 2, deParte([](const TParte& r) { return r.m.NIFEntidad; })),
      FilaTexto(9, QStringLiteral("NIF del declarado"), 2, delDetalle(&RD::NIFDeclarado)),
      FilaTexto(9, QStringLiteral("NIF del representante"), 2, delDetalle(&RD::NIFRepresentante)),
      FilaTexto(40, QStringLiteral("nombre del declarado"), 16, delDetalle(&RD::Nombre)),
      FilaTexto(2, QStringLiteral("país"), 0, delDetalle(&RD::Pais)),
      FilaEntero(1, QStringLiteral("clave de identificación"), delDetalle(&RD::ClaveIdentificacion)),
      FilaTexto(20, QStringLiteral("número de identificación en el país de residencia"), 2,
                delDetalle(&RD::NIFDeclaradoExtran)),
      FilaLiteral(QString::fromLatin1(Libro)),
      FilaMarca(1, QStringLiteral("clave de operación"), deParte([](const TParte& r) { return LetraOperacion(r.d); })),
      FilaEntero(8, QStringLiteral("fecha de expedición"), delDetalle(&RD::FechaExpedicion)),
      FilaEntero(8, QStringLiteral("fecha de operación"), delDetalle(&RD::FechaOperacion)),
      // A received invoice of key 18 ("X") carries no rate.
      FilaPorcentaje(QStringLiteral("tipo impositivo"), deParte([](const TParte& r) {
                       return r.d.TipodeRegistro340 == t3Recibidas && r.d.ClaveOperacion == 18 ? 0.0 : r.d.TipoIVA;
                     })),
      FilaImporteSigno(12, 2, QLatin1Char(' '), QStringLiteral("base imponible"), delDetalle(&RD::BaseImponible)),
      FilaImporteSigno(12, 2, QLatin1Char(' '), QStringLiteral("cuota"), delDetalle(&RD::Cuota)),
      FilaImporteSigno(12, 2, QLatin1Char(' '), QStringLiteral("importe total"), delDetalle(&RD::TotalFactura)),
      FilaLiteral(kCeroConSigno),
      FilaTexto(40, QStringLiteral("identificación de la factura"), 14, delDetalle(&RD::NumeroFactura)),
      FilaEntero(18, QStringLiteral("número de registro"), delDetalle(&RD::NumeroOrden)),
  });
}

// The cash-basis block of issued and received invoices from 2014.
TFilas CriterioCaja() {
  return Filas({
      FilaEntero(8, QStringLiteral("fecha de cobro o pago"), delDetalle(&RD::FechaCriterioCaja)),
      FilaImporteSigno(11, 2, QLatin1Char('0'), QStringLiteral("importe cobrado o pagado"),
                       delDetalle(&RD::ImporteCriterioCaja)),
      FilaMarca(1, QStringLiteral("medio de cobro o pago"),
                deParte([](const TParte& r) { return MedioCriterioCaja340(r.d.MedioCriterioCaja); })),
      FilaTexto(34, QStringLiteral("cuenta o medio de cobro o pago"), 7, delDetalle(&RD::NombreCriterioCaja)),
  });
}

// The head of an issued ("E") or received ("R") invoice record: the
// common fields, the number of invoices gathered (at least one) in Ancho
// digits, "01" and the first and last invoice.
TFilas Facturas(const char* Libro, int Ancho) {
  return Filas({
      Comunes(Libro),
      FilaEntero(Ancho, QStringLiteral("número de facturas"),
                 deParte([](const TParte& r) { return qMax(1, r.d.FacturasAcumuladas); })),
      FilaLiteral(QStringLiteral("01")),
      FilaTexto(40, QStringLiteral("primera factura"), 14, delDetalle(&RD::PrimeraFactura)),
      FilaTexto(40, QStringLiteral("última factura"), 14, delDetalle(&RD::UltimaFactura)),
  });
}

TDiseno DisenoEmitidas(bool Desde2014) {
  return DisenoDeFilas(
      QStringLiteral("de factura expedida del modelo 340"), 500,
      {
          Facturas("E", 8),
          FilaBlancos(40),
          FilaPorcentaje(QStringLiteral("tipo de recargo"), delDetalle(&RD::TipoRecargo)),
          FilaImporteSigno(12, 2, QLatin1Char(' '), QStringLiteral("cuota de recargo"), delDetalle(&RD::CuotaRecargo)),
          FilaEntero(1, QStringLiteral("situación del inmueble"), delDetalle(&RD::Situacion)),
          FilaTexto(25, QStringLiteral("referencia catastral"), 7, delDetalle(&RD::Catastral)),
          FilaImporteSigno(13, 2, QLatin1Char('0'), QStringLiteral("importe en metálico"), delDetalle(&RD::Metalico)),
          FilaEntero(4, QStringLiteral("ejercicio del metálico"), delDetalle(&RD::AnoMetalico)),
          FilaImporteSigno(13, 2, QLatin1Char('0'), QStringLiteral("transmisiones sujetas a IVA"),
                           delDetalle(&RD::SujetasIVA)),
          Desde2014 ? CriterioCaja() : TFilas{FilaBlancos(56)},
      });
}

TDiseno DisenoRecibidas(bool Desde2014) {
  return DisenoDeFilas(QStringLiteral("de factura recibida del modelo 340"), 500,
                       {
                           Facturas("R", 18),
                           FilaLiteral(kCeroConSigno),
                           Desde2014 ? Filas({CriterioCaja(), FilaBlancos(95)}) : TFilas{FilaBlancos(151)},
                       });
}

TDiseno DisenoIntra() {
  return DisenoDeFilas(
      QStringLiteral("de operación intracomunitaria del modelo 340"), 500,
      {
          Comunes("U"),
          FilaMarca(1, QStringLiteral("tipo de operación"), deParte([](const TParte& r) {
                      return r.d.ClaveOperacion == 1   ? QStringLiteral("A")
                             : r.d.ClaveOperacion == 2 ? QStringLiteral("B")
                                                       : QStringLiteral(" ");
                    })),
          FilaMarca(1, QStringLiteral("clave de declarado"), deParte([](const TParte& r) {
                      return r.d.Declarado == 1 ? QStringLiteral("D") : QStringLiteral("R");
                    })),
          FilaTexto(2, QStringLiteral("estado miembro"), 0, delDetalle(&RD::Pais)),
          FilaEntero(3, QStringLiteral("plazo"), delDetalle(&RD::Plazo)),
          FilaTexto(35, QStringLiteral("descripción de los bienes"), 14, delDetalle(&RD::DescripcionBienes)),
          FilaTexto(40, QStringLiteral("domicilio"), 14, delDetalle(&RD::Domicilio)),
          FilaTexto(22, QStringLiteral("población"), 14, delDetalle(&RD::Poblacion)),
          FilaTexto(10, QStringLiteral("código postal"), 14, delDetalle(&RD::Postal)),
          FilaTexto(135, QStringLiteral("otras facturas o documentación"), 14, delDetalle(&RD::OtrasFacturas)),
          FilaBlancos(16),
      });
}

TDiseno DisenoBienes() {
  return DisenoDeFilas(
      QStringLiteral("de bien de inversión del modelo 340"), 500,
      {
          Comunes("I"),
          FilaEntero(3, QStringLiteral("prorrata"), delDetalle(&RD::Prorrata)),
          FilaLiteral(kCeroConSigno),
          FilaTexto(40, QStringLiteral("identificación de la entrega"), 14, delDetalle(&RD::IdentifEntrega)),
          FilaLiteral(kCeroConSigno),
          FilaEntero(8, QStringLiteral("fecha de inicio de utilización"), delDetalle(&RD::FechaUtilizacion)),
          FilaTexto(17, QStringLiteral("identificación del bien"), 14, delDetalle(&RD::DescripcionBienes)),
          FilaBlancos(169),
      });
}

TDiseno DisenoDeclarante() {
  return DisenoDeFilas(
      QStringLiteral("de declarante del modelo 340"), 500,
      {
          FilasDe([](TFilas& c, int) {
            return DeclaranteInformativa<RM>(c, "340", "declarante", &RM::NIFEntidad, &RM::NombreEntidad);
          }),
          FilaLiteral(QStringLiteral("T")),
          FilasDe(CamposContactoInformativa<RM>),
          FilaLiteral(QStringLiteral("340")),
          FilaEntero(4, QStringLiteral("ejercicio"), Miembro(&RM::Ejercicio)),
          FilaEntero(2, QStringLiteral("periodo"), Miembro(&RM::Periodo)),
          FilaMarca(4, QStringLiteral("número de la declaración"), deMaestro([](const RM& m) {
                      return m.Complementaria || m.Sustitutiva ? QStringLiteral("0002") : QStringLiteral("0001");
                    })),
          FilasDe([](TFilas& c, int p) { return CamposDeclaracionAnteriorInformativa<RM>(c, p, &RM::DecAnterior); }),
          FilaEntero(2, QStringLiteral("periodo"), Miembro(&RM::Periodo)),
          FilaEntero(9, QStringLiteral("número total de registros"), Miembro(&RM::TotalRegistros)),
          FilaImporteSigno(16, 2, QLatin1Char(' '), QStringLiteral("total de bases"), Miembro(&RM::TotalBases)),
          FilaImporteSigno(16, 2, QLatin1Char(' '), QStringLiteral("total de cuotas"), Miembro(&RM::TotalCuotas)),
          FilaImporteSigno(16, 2, QLatin1Char(' '), QStringLiteral("total de facturas"), Miembro(&RM::TotalFacturas)),
          FilaBlancos(199),
          FilaTexto(16, QStringLiteral("código electrónico del modelo 303"), 14, Miembro(&RM::Codigo303)),
          FilaBlancos(85),
      });
}

// Where a record of the issued (E) or received (R) book carries the number
// of records of its invoice; -1 for the other books.
int posicionDesglose(const QString& Linea) {
  if (Linea.size() < 336) return -1;
  if (Linea.at(98) == QLatin1Char('E')) return 243;
  if (Linea.at(98) == QLatin1Char('R')) return 253;
  return -1;
}

// The invoice a record belongs to: book, party, date of issue, number and
// the first and last invoice of a summary record.
QString facturaDelRegistro(const QString& Linea, int Desglose) {
  return Linea.mid(17, 9) + Linea.mid(78, 21) + Linea.mid(100, 8) + Linea.mid(177, 40) + Linea.mid(Desglose + 2, 80);
}

// Each record of an invoice written in several records (one per rate,
// operation key C) carries how many records the invoice has: "02" on both
// records of an invoice at two rates.
void numerarDesgloses(QStringList& Lineas) {
  QHash<QString, int> registros;
  for (const QString& l : Lineas) {
    const int p = posicionDesglose(l);
    if (p >= 0) ++registros[facturaDelRegistro(l, p)];
  }
  for (QString& l : Lineas) {
    const int p = posicionDesglose(l);
    if (p < 0) continue;
    const int n = qBound(1, registros.value(facturaDelRegistro(l, p)), 99);
    l.replace(p, 2, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
  }
}

void AnadirError(RM& m, const QString& Texto) {
  if (m.NumeroErrores >= kErroresModelo340) {
    m.Errores.last() = Texto;
    return;
  }
  ++m.NumeroErrores;
  m.Errores << Texto;
}

}  // namespace

QString MedioCriterioCaja340(int Medio) {
  switch (Medio) {
    case 1: return QStringLiteral("C");
    case 2: return QStringLiteral("T");
    case 3: return QStringLiteral("O");
    default: return QStringLiteral(" ");
  }
}

const TDiseno& Diseno340Detalle(TiposdeRegistro340 Libro, int Ejercicio) {
  static const TDiseno emitidas2013 = DisenoEmitidas(false), emitidas2014 = DisenoEmitidas(true);
  static const TDiseno recibidas2013 = DisenoRecibidas(false), recibidas2014 = DisenoRecibidas(true);
  static const TDiseno intra = DisenoIntra(), bienes = DisenoBienes();
  switch (Libro) {
    case t3Emitidas: return Ejercicio >= 2014 ? emitidas2014 : emitidas2013;
    case t3Recibidas: return Ejercicio >= 2014 ? recibidas2014 : recibidas2013;
    case t3Intra: return intra;
    default: return bienes;
  }
}

const TDiseno& Diseno340Declarante() { return DisenoUnaVez<DisenoDeclarante>(); }

std::vector<const TDiseno*> Disenos340() {
  return {&Diseno340Declarante(),           &Diseno340Detalle(t3Emitidas, 2013), &Diseno340Detalle(t3Emitidas, 2014),
          &Diseno340Detalle(t3Recibidas, 2013), &Diseno340Detalle(t3Recibidas, 2014), &Diseno340Detalle(t3Intra, 2014),
          &Diseno340Detalle(t3Bienes, 2014)};
}

QString LineaDetalle340(const RegistroMaestro340& Maestro, const RegistroDetalle340& Detalle, QStringList& Rechazos) {
  return ConstruirLinea(Diseno340Detalle(Detalle.TipodeRegistro340, Maestro.Ejercicio), TParte{Maestro, Detalle},
                        Rechazos);
}

QString LineaDeclarante340(const RegistroMaestro340& Maestro, QStringList& Rechazos) {
  return ConstruirLinea(Diseno340Declarante(), Maestro, Rechazos);
}

void TEscritorAgencia340::InicializarMaestro340(RegistroMaestro340& Maestro) {
  Maestro.Fichero.Cerrar();
  Maestro = RegistroMaestro340{};
}

bool TEscritorAgencia340::AbrirFichero340(RegistroMaestro340& Maestro) {
  return Maestro.Fichero.Abrir(QStringLiteral("MOD340.TXT"));
}

void TEscritorAgencia340::InicializarDetalle340(RegistroDetalle340& Detalle) { Detalle = RegistroDetalle340{}; }

void TEscritorAgencia340::GrabarDetalle340(RegistroMaestro340& Maestro, const RegistroDetalle340& Detalle) {
  if (Maestro.Fichero.Fallido()) return;
  QStringList rechazos;
  const QString linea = LineaDetalle340(Maestro, Detalle, rechazos);
  for (const QString& r : rechazos) AnadirError(Maestro, r);
  Maestro.Fichero.Anadir(linea);
  ++Maestro.TotalRegistros;
  Maestro.TotalBases = SumarCentimos(Maestro.TotalBases, Detalle.BaseImponible);
  Maestro.TotalCuotas = SumarCentimos(Maestro.TotalCuotas, Detalle.Cuota);
  Maestro.TotalFacturas = SumarCentimos(Maestro.TotalFacturas, Detalle.TotalFactura);
}

bool TEscritorAgencia340::GenerarModelo340(RegistroMaestro340& Maestro) {
  if (Maestro.Fichero.Fallido()) return false;
  Maestro.Fichero.Cerrar();
  if (const QString sinDiseno = RechazoEjercicioSinDiseno(QStringLiteral("340"), Maestro.Ejercicio);
      !sinDiseno.isEmpty()) {
    AnadirError(Maestro, sinDiseno);
    return false;
  }
  QStringList rechazos;
  const QString tipo1 = LineaDeclarante340(Maestro, rechazos);
  for (const QString& r : rechazos) AnadirError(Maestro, r);
  // A value that does not fit its field would give a record of the wrong
  // length: the file is not written.
  if (Maestro.NumeroErrores > 0) return false;
  QStringList detalle = Maestro.Fichero.Lineas();
  numerarDesgloses(detalle);
  GrabarFicheroInformativa(Maestro.RutaFichero, Maestro.NombreFichero, QStringList{tipo1} + detalle);
  return true;
}

TEscritorModelo340& EscritorModelo340() {
  static TEscritorAgencia340 programa;
  return instalado ? *instalado : programa;
}

void InstalarEscritorModelo340(TEscritorModelo340* Escritor) { instalado = Escritor; }
