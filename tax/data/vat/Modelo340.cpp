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

// Positions 1 to 235, the same in the four books.
int Comunes(std::vector<TCampoDiseno>& c, const char* Libro) {
  int p = AnadirCampo(c, CampoLiteral(1, QStringLiteral("2")));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("340")));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), deParte([](const TParte& r) { return r.m.Ejercicio; })));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF del declarante"), 2,
                                deParte([](const TParte& r) { return r.m.NIFEntidad; })));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF del declarado"), 2,
                                deParte([](const TParte& r) { return r.d.NIFDeclarado; })));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF del representante"), 2,
                                deParte([](const TParte& r) { return r.d.NIFRepresentante; })));
  p = AnadirCampo(c, CampoTexto(p, 40, QStringLiteral("nombre del declarado"), 16,
                                deParte([](const TParte& r) { return r.d.Nombre; })));
  p = AnadirCampo(c, CampoTexto(p, 2, QStringLiteral("país"), 0, deParte([](const TParte& r) { return r.d.Pais; })));
  p = AnadirCampo(c, CampoEntero(p, 1, QStringLiteral("clave de identificación"),
                                 deParte([](const TParte& r) { return r.d.ClaveIdentificacion; })));
  p = AnadirCampo(c, CampoTexto(p, 20, QStringLiteral("número de identificación en el país de residencia"), 2,
                                deParte([](const TParte& r) { return r.d.NIFDeclaradoExtran; })));
  p = AnadirCampo(c, CampoLiteral(p, QString::fromLatin1(Libro)));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("clave de operación"),
                                deParte([](const TParte& r) { return LetraOperacion(r.d); })));
  p = AnadirCampo(c, CampoEntero(p, 8, QStringLiteral("fecha de expedición"),
                                 deParte([](const TParte& r) { return r.d.FechaExpedicion; })));
  p = AnadirCampo(c, CampoEntero(p, 8, QStringLiteral("fecha de operación"),
                                 deParte([](const TParte& r) { return r.d.FechaOperacion; })));
  // A received invoice of key 18 ("X") carries no rate.
  p = AnadirCampo(c, CampoPorcentaje(p, QStringLiteral("tipo impositivo"), deParte([](const TParte& r) {
                    return r.d.TipodeRegistro340 == t3Recibidas && r.d.ClaveOperacion == 18 ? 0.0 : r.d.TipoIVA;
                  })));
  p = AnadirCampo(c, CampoImporteSigno(p, 12, 2, QLatin1Char(' '), QStringLiteral("base imponible"),
                                       deParte([](const TParte& r) { return r.d.BaseImponible; })));
  p = AnadirCampo(c, CampoImporteSigno(p, 12, 2, QLatin1Char(' '), QStringLiteral("cuota"),
                                       deParte([](const TParte& r) { return r.d.Cuota; })));
  p = AnadirCampo(c, CampoImporteSigno(p, 12, 2, QLatin1Char(' '), QStringLiteral("importe total"),
                                       deParte([](const TParte& r) { return r.d.TotalFactura; })));
  p = AnadirCampo(c, CampoLiteral(p, kCeroConSigno));
  p = AnadirCampo(c, CampoTexto(p, 40, QStringLiteral("identificación de la factura"), 14,
                                deParte([](const TParte& r) { return r.d.NumeroFactura; })));
  return AnadirCampo(c, CampoEntero(p, 18, QStringLiteral("número de registro"),
                                    deParte([](const TParte& r) { return r.d.NumeroOrden; })));
}

// The cash-basis block of issued and received invoices from 2014.
int CriterioCaja(std::vector<TCampoDiseno>& c, int p) {
  p = AnadirCampo(c, CampoEntero(p, 8, QStringLiteral("fecha de cobro o pago"),
                                 deParte([](const TParte& r) { return r.d.FechaCriterioCaja; })));
  p = AnadirCampo(c, CampoImporteSigno(p, 11, 2, QLatin1Char('0'), QStringLiteral("importe cobrado o pagado"),
                                       deParte([](const TParte& r) { return r.d.ImporteCriterioCaja; })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("medio de cobro o pago"),
                                deParte([](const TParte& r) { return MedioCriterioCaja340(r.d.MedioCriterioCaja); })));
  return AnadirCampo(c, CampoTexto(p, 34, QStringLiteral("cuenta o medio de cobro o pago"), 7,
                                   deParte([](const TParte& r) { return r.d.NombreCriterioCaja; })));
}

// The head of an issued ("E") or received ("R") invoice record: the
// common fields, the number of invoices gathered (at least one) in Ancho
// digits, "01" and the first and last invoice.
int Facturas(std::vector<TCampoDiseno>& c, const char* Libro, int Ancho) {
  int p = Comunes(c, Libro);
  p = AnadirCampo(c, CampoEntero(p, Ancho, QStringLiteral("número de facturas"),
                                 deParte([](const TParte& r) { return qMax(1, r.d.FacturasAcumuladas); })));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("01")));
  p = AnadirCampo(c, CampoTexto(p, 40, QStringLiteral("primera factura"), 14,
                                deParte([](const TParte& r) { return r.d.PrimeraFactura; })));
  return AnadirCampo(c, CampoTexto(p, 40, QStringLiteral("última factura"), 14,
                                   deParte([](const TParte& r) { return r.d.UltimaFactura; })));
}

TDiseno DisenoEmitidas(bool Desde2014) {
  TDiseno d;
  d.Nombre = QStringLiteral("de factura expedida del modelo 340");
  d.Longitud = 500;
  auto& c = d.Campos;
  int p = Facturas(c, "E", 8);
  p = AnadirCampo(c, CampoBlancos(p, 40));
  p = AnadirCampo(c, CampoPorcentaje(p, QStringLiteral("tipo de recargo"),
                                     deParte([](const TParte& r) { return r.d.TipoRecargo; })));
  p = AnadirCampo(c, CampoImporteSigno(p, 12, 2, QLatin1Char(' '), QStringLiteral("cuota de recargo"),
                                       deParte([](const TParte& r) { return r.d.CuotaRecargo; })));
  p = AnadirCampo(c, CampoEntero(p, 1, QStringLiteral("situación del inmueble"),
                                 deParte([](const TParte& r) { return r.d.Situacion; })));
  p = AnadirCampo(c, CampoTexto(p, 25, QStringLiteral("referencia catastral"), 7,
                                deParte([](const TParte& r) { return r.d.Catastral; })));
  p = AnadirCampo(c, CampoImporteSigno(p, 13, 2, QLatin1Char('0'), QStringLiteral("importe en metálico"),
                                       deParte([](const TParte& r) { return r.d.Metalico; })));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio del metálico"),
                                 deParte([](const TParte& r) { return r.d.AnoMetalico; })));
  p = AnadirCampo(c, CampoImporteSigno(p, 13, 2, QLatin1Char('0'), QStringLiteral("transmisiones sujetas a IVA"),
                                       deParte([](const TParte& r) { return r.d.SujetasIVA; })));
  p = Desde2014 ? CriterioCaja(c, p) : AnadirCampo(c, CampoBlancos(p, 56));
  return d;
}

TDiseno DisenoRecibidas(bool Desde2014) {
  TDiseno d;
  d.Nombre = QStringLiteral("de factura recibida del modelo 340");
  d.Longitud = 500;
  auto& c = d.Campos;
  int p = Facturas(c, "R", 18);
  p = AnadirCampo(c, CampoLiteral(p, kCeroConSigno));
  if (Desde2014) {
    p = CriterioCaja(c, p);
    AnadirCampo(c, CampoBlancos(p, 95));
  } else {
    AnadirCampo(c, CampoBlancos(p, 151));
  }
  return d;
}

TDiseno DisenoIntra() {
  TDiseno d;
  d.Nombre = QStringLiteral("de operación intracomunitaria del modelo 340");
  d.Longitud = 500;
  auto& c = d.Campos;
  int p = Comunes(c, "U");
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("tipo de operación"), deParte([](const TParte& r) {
                    return r.d.ClaveOperacion == 1 ? QStringLiteral("A")
                                                   : r.d.ClaveOperacion == 2 ? QStringLiteral("B") : QStringLiteral(" ");
                  })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("clave de declarado"), deParte([](const TParte& r) {
                    return r.d.Declarado == 1 ? QStringLiteral("D") : QStringLiteral("R");
                  })));
  p = AnadirCampo(c, CampoTexto(p, 2, QStringLiteral("estado miembro"), 0, deParte([](const TParte& r) { return r.d.Pais; })));
  p = AnadirCampo(c, CampoEntero(p, 3, QStringLiteral("plazo"), deParte([](const TParte& r) { return r.d.Plazo; })));
  p = AnadirCampo(c, CampoTexto(p, 35, QStringLiteral("descripción de los bienes"), 14,
                                deParte([](const TParte& r) { return r.d.DescripcionBienes; })));
  p = AnadirCampo(c, CampoTexto(p, 40, QStringLiteral("domicilio"), 14, deParte([](const TParte& r) { return r.d.Domicilio; })));
  p = AnadirCampo(c, CampoTexto(p, 22, QStringLiteral("población"), 14, deParte([](const TParte& r) { return r.d.Poblacion; })));
  p = AnadirCampo(c, CampoTexto(p, 10, QStringLiteral("código postal"), 14, deParte([](const TParte& r) { return r.d.Postal; })));
  p = AnadirCampo(c, CampoTexto(p, 135, QStringLiteral("otras facturas o documentación"), 14,
                                deParte([](const TParte& r) { return r.d.OtrasFacturas; })));
  AnadirCampo(c, CampoBlancos(p, 16));
  return d;
}

TDiseno DisenoBienes() {
  TDiseno d;
  d.Nombre = QStringLiteral("de bien de inversión del modelo 340");
  d.Longitud = 500;
  auto& c = d.Campos;
  int p = Comunes(c, "I");
  p = AnadirCampo(c, CampoEntero(p, 3, QStringLiteral("prorrata"), deParte([](const TParte& r) { return r.d.Prorrata; })));
  p = AnadirCampo(c, CampoLiteral(p, kCeroConSigno));
  p = AnadirCampo(c, CampoTexto(p, 40, QStringLiteral("identificación de la entrega"), 14,
                                deParte([](const TParte& r) { return r.d.IdentifEntrega; })));
  p = AnadirCampo(c, CampoLiteral(p, kCeroConSigno));
  p = AnadirCampo(c, CampoEntero(p, 8, QStringLiteral("fecha de inicio de utilización"),
                                 deParte([](const TParte& r) { return r.d.FechaUtilizacion; })));
  p = AnadirCampo(c, CampoTexto(p, 17, QStringLiteral("identificación del bien"), 14,
                                deParte([](const TParte& r) { return r.d.DescripcionBienes; })));
  AnadirCampo(c, CampoBlancos(p, 169));
  return d;
}

TDiseno DisenoDeclarante() {
  TDiseno d;
  d.Nombre = QStringLiteral("de declarante del modelo 340");
  d.Longitud = 500;
  auto& c = d.Campos;
  int p = DeclaranteInformativa<RM>(c, "340", "declarante", &RM::NIFEntidad, &RM::NombreEntidad);
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("T")));
  p = CamposContactoInformativa<RM>(c, p);
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("340")));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), deMaestro([](const RM& m) { return m.Ejercicio; })));
  p = AnadirCampo(c, CampoEntero(p, 2, QStringLiteral("periodo"), deMaestro([](const RM& m) { return m.Periodo; })));
  p = AnadirCampo(c, CampoMarca(p, 4, QStringLiteral("número de la declaración"), deMaestro([](const RM& m) {
                    return m.Complementaria || m.Sustitutiva ? QStringLiteral("0002") : QStringLiteral("0001");
                  })));
  p = CamposDeclaracionAnteriorInformativa<RM>(c, p, &RM::DecAnterior);
  p = AnadirCampo(c, CampoEntero(p, 2, QStringLiteral("periodo"), deMaestro([](const RM& m) { return m.Periodo; })));
  p = AnadirCampo(c, CampoEntero(p, 9, QStringLiteral("número total de registros"),
                                 deMaestro([](const RM& m) { return m.TotalRegistros; })));
  p = AnadirCampo(c, CampoImporteSigno(p, 16, 2, QLatin1Char(' '), QStringLiteral("total de bases"),
                                       deMaestro([](const RM& m) { return m.TotalBases; })));
  p = AnadirCampo(c, CampoImporteSigno(p, 16, 2, QLatin1Char(' '), QStringLiteral("total de cuotas"),
                                       deMaestro([](const RM& m) { return m.TotalCuotas; })));
  p = AnadirCampo(c, CampoImporteSigno(p, 16, 2, QLatin1Char(' '), QStringLiteral("total de facturas"),
                                       deMaestro([](const RM& m) { return m.TotalFacturas; })));
  p = AnadirCampo(c, CampoBlancos(p, 199));
  p = AnadirCampo(c, CampoTexto(p, 16, QStringLiteral("código electrónico del modelo 303"), 14,
                                deMaestro([](const RM& m) { return m.Codigo303; })));
  AnadirCampo(c, CampoBlancos(p, 85));
  return d;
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
