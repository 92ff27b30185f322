/*
 * Works from two sources: the return as the screen holds it, which RegistroFichero303 and
 * RegistroNRC303 turn into the records of the two output files, and the returns stored in file
 * 440, which LeerBorrador303 and FilasResumen303 read back. AnotarSalida303 and BorrarSalidas303
 * change just the two output dates of a stored return, and the summary rows show those dates
 * later. A stored return is addressed by year, period and kind of declaration.
 */
#include "tax/data/vat/SalidaModelo303.h"

#include <cmath>

#include "common/CodigosIdentificacion.h"
#include "common/FuncionesFechas.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/ModificarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "tax/data/PeriodosDeclaracion.h"

namespace {

// The key of one stored return, shared by stamping, clearing and the draft, so that all three
// address the same row.
TCadenaFiltro Clave(int Ejercicio, int Periodo, int TipoDeclaracion) {
  return TCadenaFiltro{Igual(QStringLiteral("ANO"), Ejercicio), Igual(QStringLiteral("PER"), Periodo),
                       Igual(QStringLiteral("TIPDEC"), TipoDeclaracion)};
}

// Boxes the agency record takes: 47 to 58, 72, 73, 78 and 79 are left out. The last test has no
// upper limit, so the caller's loop must stop at 88. The draft skips only 72, 73, 78 and 79, so
// box 50 is read for the draft but not copied to the agency record.
bool HayCasilla(int n) { return (n >= 1 && n <= 46) || (n >= 59 && n <= 71) || (n >= 74 && n <= 77) || n >= 80; }

}  // namespace

QString NombreFichero303(const QString& Empresa, bool Complementaria, int Ejercicio, int Periodo, bool Mensual) {
  return Empresa + QStringLiteral("_") + (Complementaria ? QStringLiteral("C") : QString()) + QStringLiteral("303_") +
         QString::number(Ejercicio) + QStringLiteral("_") + TextoPeriodoDeclaracion(Periodo, Mensual) +
         QStringLiteral(".303");
}

// For kind 4, "APELLIDOS, NOMBRE" gives "APELLIDOS" and "NOMBRE", both trimmed. Without a comma
// the whole name goes to RazonSocial, and Nombre is cleared so that no earlier value stays in the
// caller's string.
void PartesNombre303(int TipoEmpresa, const QString& NombreEmpresa, QString& RazonSocial, QString& Nombre) {
  const int coma = NombreEmpresa.indexOf(QLatin1Char(','));
  if (TipoEmpresa == 4 && coma >= 0) {
    RazonSocial = NombreEmpresa.left(coma).trimmed();
    Nombre = NombreEmpresa.mid(coma + 1).trimmed();
  } else {
    RazonSocial = NombreEmpresa;
    Nombre.clear();
  }
}

RegistroModelo303_2014 RegistroFichero303(const TDatosFichero303& d) {
  RegistroModelo303_2014 r;
  // Must come before the assignments: whatever is not set below, such as the boxes HayCasilla
  // rejects, keeps what this call leaves in it.
  InicializarModelo303_2014(r);
  r.RutaInternet = d.Carpeta;
  // Kind 2 is the complementary return; the same test sets Complementaria further down, so the "C"
  // in the file name and the record agree.
  r.NombreFichero = NombreFichero303(d.Empresa, d.TipoDeclaracion == 2, d.Ejercicio, d.Periodo, d.Mensual);
  r.Ejercicio = d.Ejercicio;
  r.Periodo = d.Periodo;
  r.TipodePeriodo = d.Mensual ? tpMensual : tpTrimestral;
  r.SinActividad = d.Casillas.SinActividad;
  r.TipodeIngreso = d.FormaPago == 1 ? tiEfectivo : d.FormaPago == 2 ? tiCuenta : tiDomiciliacion;
  r.ACompensar = d.Casillas.ACompensar;
  r.AIngresar = d.Casillas.AIngresar;
  r.ADevolver = d.Casillas.ADevolver;
  r.NIF = d.CIF;
  PartesNombre303(d.TipoEmpresa, d.NombreEmpresa, r.RazonSocial, r.Nombre);
  // Marks 2, 4, 6, 8, 10 and 12 are not carried to this record.
  r.RegDevolucion = d.Marcas[1];
  r.Simplificado = d.Marcas[3];
  r.Conjunta = d.Marcas[5];
  r.Concurso = d.Marcas[7];
  r.FechaConcurso = d.FechaConcurso;
  // Mark 15 wins when 15 and 16 are both set; with neither the type is 0.
  r.TipoConcurso = d.Marcas[15] ? 1 : d.Marcas[16] ? 2 : 0;
  r.CriterioCaja = d.Marcas[9];
  r.DestinatarioCaja = d.Marcas[11];
  r.Prorrata = d.Marcas[13];
  r.RevocaProrrata = d.Marcas[14];
  r.IBAN = CCCaIBAN(d.CCC, false);
  r.MarcaActividad = d.Marcas[17];
  for (int n = 1; n <= 88; ++n)
    if (HayCasilla(n)) r.Casillas[n] = d.Casillas.Casilla[n];
  for (int i = 1; i <= 6; ++i) {
    r.ClaveActividad[i] = d.Claves[i];
    r.EpiActividad[i] = d.Epigrafes[i];
  }
  r.Complementaria = d.TipoDeclaracion == 2;
  // Copied for either kind of declaration, whereas LeerBorrador303 blanks it unless the return is
  // complementary.
  r.Justificante = d.Justificante;
  return r;
}

bool LlevaFicheroNRC303(const TDatosFichero303& d) { return PideLineaNRC(d.FormaPago, d.NRC, d.Casillas.AIngresar); }

// Builds the request without checking that one is due, so LlevaFicheroNRC303 has to be asked
// first. The file name call passes the period before the year, the reverse of NombreFichero303;
// both are int, so the compiler would not notice a swap.
RegistroModeloNRC RegistroNRC303(const TDatosFichero303& d) {
  return SolicitudModeloNRC(d.Carpeta, NombreFicheroNRC303(d.Empresa, d.Periodo, d.Ejercicio), 303, d.Ejercicio,
                            d.Periodo, d.Mensual, d.CIF, d.LetrasEtiqueta, d.CodigoAdministracion, d.Casillas.AIngresar,
                            d.FechaEmision, d.NRC.trimmed());
}

void AnotarSalida303(int Ejercicio, int Periodo, int TipoDeclaracion, TSalida303 Salida, int Fecha) {
  // Only the column of the given output is updated; the date of the other output stays as it was.
  ModificarRegistrosCondicion(440, Salida == sdListado ? QStringLiteral("FECLIS") : QStringLiteral("FECFIC"),
                              QString::number(Fecha), Clave(Ejercicio, Periodo, TipoDeclaracion));
}

void BorrarSalidas303(int Ejercicio, int Periodo, int TipoDeclaracion) {
  // The values are one string split by ÿ (U+00FF), one value per column in the comma list. Adding
  // a column here needs another ÿ and value.
  ModificarRegistrosCondicion(440, QStringLiteral("FECLIS,FECFIC"), QStringLiteral("0ÿ0"),
                              Clave(Ejercicio, Periodo, TipoDeclaracion));
}

namespace {

// The columns of the stored return the draft prints.
QString ColumnasBorrador303() {
  // Must list every column that LeerBorrador303 reads by name, so the loops here and there have to
  // keep the same ranges and the same skipped boxes.
  QStringList c{QStringLiteral("ANO"), QStringLiteral("PER"), QStringLiteral("TIPDEC"), QStringLiteral("FECCON")};
  for (int i = 1; i <= 17; ++i) c << QStringLiteral("MAR") + QString::number(i);
  for (int j = 1; j <= 88; ++j)
    if (j != 72 && j != 73 && j != 78 && j != 79) c << QStringLiteral("CAS") + QString::number(j);
  for (int k = 1; k <= 6; ++k)
    c << QStringLiteral("TEX") + QString::number(k) << QStringLiteral("CLA") + QString::number(k)
      << QStringLiteral("EPI") + QString::number(k);
  c << QStringLiteral("IMPING") << QStringLiteral("IMPDEV") << QStringLiteral("IMPCOM") << QStringLiteral("SINACT")
    << QStringLiteral("MODPAG") << QStringLiteral("JUS");
  return c.join(QLatin1Char(','));
}

}  // namespace

bool LeerBorrador303(int Ejercicio, int Periodo, int TipoDeclaracion, bool Mensual, const QString& CIF,
                     const QString& Nombre, const QString& CCC, RegistroBorrador303_2014& r) {
  const TConsultaAbierta q(AbrirConsulta(440, QStringLiteral("ANO,PER,TIPDEC"), ColumnasBorrador303(), 0,
                                         Clave(Ejercicio, Periodo, TipoDeclaracion)));
  // A query that could not be opened and a key without a row both give false. In either case the
  // caller's record is untouched, because it is initialised only after these two checks.
  if (!q) return false;
  q->First();
  if (q->Eof()) return false;
  auto real = [&](const QString& c) { return q->FieldByName(c)->AsFloat(); };
  auto texto = [&](const QString& c) { return q->FieldByName(c)->AsString().trimmed(); };
  auto entero = [&](const QString& c) { return static_cast<int>(q->FieldByName(c)->AsInteger()); };
  InicializarBorrador303_2014(r);
  r.Ano = entero(QStringLiteral("ANO"));
  r.Periodo = entero(QStringLiteral("PER"));
  r.Mensual = Mensual;
  r.NIF = CIF;
  r.Nombre = Nombre;
  r.FechaConcurso = entero(QStringLiteral("FECCON"));
  // A mark counts as set only when the trimmed column is exactly "*"; any other text reads as
  // false.
  for (int i = 1; i <= 17; ++i) r.Marcas[i] = texto(QStringLiteral("MAR") + QString::number(i)) == QLatin1String("*");
  for (int j = 1; j <= 88; ++j)
    if (j != 72 && j != 73 && j != 78 && j != 79) r.Casillas[j] = real(QStringLiteral("CAS") + QString::number(j));
  for (int k = 1; k <= 6; ++k) {
    const QString n = QString::number(k);
    r.Actividades[k] = texto(QStringLiteral("TEX") + n);
    r.Claves[k] = texto(QStringLiteral("CLA") + n);
    r.EpigrafesAc[k] = texto(QStringLiteral("EPI") + n);
  }
  r.AIngresar = real(QStringLiteral("IMPING"));
  r.ADevolver = real(QStringLiteral("IMPDEV"));
  r.ACompensar = real(QStringLiteral("IMPCOM"));
  r.SinActividad = texto(QStringLiteral("SINACT")) == QLatin1String("*");
  r.IBAN = CCCaIBAN(CCC, true);
  r.FormaPago = entero(QStringLiteral("MODPAG"));
  r.Complementaria = TipoDeclaracion == 2;
  // A receipt number stored in a return that is not complementary is ignored.
  r.Justificante = r.Complementaria ? texto(QStringLiteral("JUS")) : QString();
  r.ModoImpresion = miPDF;
  return true;
}

// Period 3 gives the name of March for a monthly filer and "Tercer trimestre" otherwise. The range
// test also protects the table, which is indexed by Periodo - 1, so 0 or 5 as a quarter returns an
// empty text instead of reading outside it.
QString PeriodoResumen303(int Periodo, bool Mensual) {
  if (Mensual) return Periodo >= 1 && Periodo <= 12 ? NombreMes(Periodo, false) : QString();
  static const char* const kTrimestres[] = {"Primer trimestre", "Segundo trimestre", "Tercer trimestre",
                                            "Cuarto trimestre"};
  return Periodo >= 1 && Periodo <= 4 ? QString::fromUtf8(kTrimestres[Periodo - 1]) : QString();
}

QList<TFilaResumen303> FilasResumen303(int Ejercicio, bool Mensual) {
  QList<TFilaResumen303> filas;
  // Filtered by year alone, so each period and kind of the year comes back; the sort puts an
  // ordinary return (1) before the complementary one (2) of the same period.
  const TConsultaAbierta q(AbrirConsulta(440, QStringLiteral("ANO,PER,TIPDEC"),
                                         QStringLiteral("ANO,PER,TIPDEC,IMPING,FECLIS,FECFIC"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("ANO"), Ejercicio)}));
  // A failed query gives the same empty list as a year without returns, so the caller cannot tell
  // them apart.
  if (!q) return filas;
  for (q->First(); !q->Eof(); q->Next()) {
    TFilaResumen303 f;
    // Taken before the row is appended: with two rows already in the list, this one is number 3.
    f.Linea = static_cast<int>(filas.size()) + 1;
    f.TipoDeclaracion = static_cast<int>(q->FieldByName(QStringLiteral("TIPDEC"))->AsInteger());
    // The stored row does not supply the filing frequency here: the caller's Mensual is applied to
    // all rows, so the same PER value reads as a month or as a quarter depending on it.
    f.Periodo = PeriodoResumen303(static_cast<int>(q->FieldByName(QStringLiteral("PER"))->AsInteger()), Mensual);
    f.NombreTipo = f.TipoDeclaracion == 1 ? QStringLiteral("Ordinaria") : QStringLiteral("Complementaria");
    f.AIngresar = q->FieldByName(QStringLiteral("IMPING"))->AsFloat();
    f.FechaListado = static_cast<int>(q->FieldByName(QStringLiteral("FECLIS"))->AsInteger());
    f.FechaFichero = static_cast<int>(q->FieldByName(QStringLiteral("FECFIC"))->AsInteger());
    filas << f;
  }
  return filas;
}

QStringList CabeceraResumen303() {
  // The name after {4} is that of a column in kDefinicionResumen303 without its prefix: S20_PER
  // there is PER here. Rename a column in both places. LIN has no heading line.
  return {QStringLiteral("{1}1{3}1{4}TIPDEC{5}Tipo declaración{7}2000{9}2"),
          QStringLiteral("{1}1{3}0{4}NOMTIP{5}Descripción{7}100{9}1"),
          QStringLiteral("{1}1{4}PER{5}Periodo{7}1{9}1"),
          QStringLiteral("{1}1{4}IMPING{5}Resultado{7}540{9}14{23}*{25}*"),
          QStringLiteral("{1}1{4}FECLIS{5}Listado{7}700{9}4"),
          QStringLiteral("{1}1{4}FECFIC{5}Fichero{7}800{9}4")};
}

QString TituloResumen303(int Ejercicio) {
  return QStringLiteral("Resumen declaraciones modelo 303 ejercicio ") + QString::number(Ejercicio);
}
