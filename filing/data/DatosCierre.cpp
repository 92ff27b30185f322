/*
 * Proposes the figures of a period's closing record and copies the application of the result into
 * the boxes of file 410. CalcularDatosCierre works in three stages: the ledger lines give result
 * and tax, the preceding period's record gives the capital, and the payroll contracts give the
 * staff. SumarResultadoCierre and CalcularPersonalCierre work only on rows already read, without
 * touching the database. GrabarAplicacionResultado is the writing side, and it reads the ledger
 * again instead of taking a figure from the proposal.
 */
#include "filing/data/DatosCierre.h"

#include "accounting/Asientos.h"
#include "accounting/EmpresaAdjunta.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ClientDataSet.h"

namespace {

// A box is keyed by period, document and box number. The application lines take the eight numbers
// after kCasillaBase, so changing that constant moves them all.
constexpr int kDocumentoAplicacion = 27;
constexpr int kCasillaSaldo = 91000;
constexpr int kCasillaBase = 91004;

// The box written in one statement where the file takes it, so that a
// refusal reaches the user with the engine's own text.
void GrabarCasilla(const QString& Periodo, int Casilla, double Importe) {
  const QStringList clave = {Periodo, QString::number(kDocumentoAplicacion), QString::number(Casilla)};
  if (InsertarRegistroConCampos(410, clave, {QStringLiteral("IMP")}, {Importe})) return;
  TValoresAsiento()
      .Importe("IMP", Importe)
      .GrabarConClave(410, {Periodo, QString::number(kDocumentoAplicacion), QString::number(Casilla)});
}

}  // namespace

bool ProgramaContable(const QString& Aplicacion, int TipoInstalacion) {
  return Aplicacion != QLatin1String("VEROVA") && TipoInstalacion != 1 && TipoInstalacion != 3;
}

TResultadoCierre SumarResultadoCierre(const QList<TLineaResultado>& Lineas) {
  TResultadoCierre r;
  for (const TLineaResultado& l : Lineas) {
    // Only the first three characters decide, so subaccounts are included and other accounts are
    // ignored. Credits of 750 on 1290000 and 250 on 6300000 give Resultado 750 and Impuesto 250,
    // hence a base of 1000 before adjustments.
    const QString grupo = l.Cuenta.trimmed().left(3);
    if (grupo == QLatin1String("129"))
      r.Resultado = RedondearImporte(r.Resultado + l.Haber - l.Debe);
    else if (grupo == QLatin1String("630"))
      r.Impuesto = RedondearImporte(r.Impuesto + l.Haber - l.Debe);
  }
  return r;
}

double BaseImponibleCierre(double Resultado, double Impuesto, double Ajustes, double Compensacion) {
  return RedondearImporte(Resultado + Impuesto + Ajustes - Compensacion);
}

// Rounded once at the end, unlike the running totals of SumarResultadoCierre.
double TotalAplicacionCierre(const std::array<double, 7>& Aplicacion) {
  double total = 0;
  for (double v : Aplicacion) total += v;
  return RedondearImporte(total);
}

TPersonalCierre CalcularPersonalCierre(const QList<TContratoNomina>& Contratos, int Ano) {
  TPersonalCierre p;
  // Dates are yyyymmdd integers, so plain comparison follows the calendar: for 2023 the limits are
  // 20230101 and 20231231.
  const int inicio = Ano * 10000 + 101;
  const int final_ = Ano * 10000 + 1231;
  for (const TContratoNomina& c : Contratos) {
    if (c.Autonomo.trimmed() == QLatin1String("*")) continue;
    const int alta = c.Alta;
    // An open contract gets an end later than any real date, so the comparisons below need no
    // special case for it.
    const int fin = c.Fin == 0 ? 99999999 : c.Fin;
    const bool fijo = c.Seguridad > 0 && c.Seguridad < 400;
    const double peso = c.Peso == 0 ? 1.0 : c.Peso;
    if (alta <= final_ && fin >= inicio) {
      double fraccion = 1.0;
      // A contract covering the whole year keeps the share of 1; otherwise its dates are clipped
      // to the year before the days are counted. A count of 182 days gives 182 / 365 = 0.50
      // rounded, and with a weight of 0.5 the value is 0.25.
      if (!(alta <= inicio && fin >= final_)) {
        const int dias = DiasEntreFechas(std::max(alta, inicio), std::min(fin, final_), 1);
        fraccion = Redondear(2, dias / 365.0);
      }
      const double valor = Redondear(2, fraccion * peso);
      if (fijo)
        p.Fijo += valor;
      else
        p.NoFijo += valor;
      // Added on top of the permanent or temporary figure, not instead of it: the same value
      // appears in both.
      if (c.Minusvalia >= 33) p.Discapacidad += valor;
    }
    // A head count by contract, independent of the average above: each contract in force on the
    // last day adds a whole 1, whatever its weight. A Sexo other than 2, 0 included, goes to the
    // men.
    if (alta <= final_ && fin >= final_) {
      const bool mujer = c.Sexo == 2;
      int& cuenta = mujer ? (fijo ? p.MujeresFijo : p.MujeresNoFijo) : (fijo ? p.HombresFijo : p.HombresNoFijo);
      ++cuenta;
    }
  }
  // The sums of two-decimal values, kept to the cent.
  p.Fijo = Redondear(2, p.Fijo);
  p.NoFijo = Redondear(2, p.NoFijo);
  p.Discapacidad = Redondear(2, p.Discapacidad);
  return p;
}

QList<TLineaResultado> LeerLineasResultado(const QString& Periodo) {
  QList<TLineaResultado> lineas;
  const TConsultaAbierta c(AbrirConsulta(
      7, QStringLiteral("FEC"), QStringLiteral("CTA,DEB,HAB"), 0,
      TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), TCondicion("(DOB='' OR DOB=' ' OR DOB IS NULL)"_sql),
                    TCondicion("(ASITIP=4)"_sql)}));
  // A query that does not open gives an empty list, which SumarResultadoCierre turns into zeros.
  if (!c) return lineas;
  for (c->First(); !c->Eof(); c->Next()) {
    if (c->IsEmpty()) break;
    lineas << TLineaResultado{c->FieldByName(QStringLiteral("CTA"))->AsString(),
                              c->FieldByName(QStringLiteral("DEB"))->AsFloat(),
                              c->FieldByName(QStringLiteral("HAB"))->AsFloat()};
  }
  return lineas;
}

QList<TContratoNomina> LeerContratosNomina(const TEmpresaAdjunta& Nominas, const std::array<int, 5>& Empresas) {
  QList<TContratoNomina> contratos;
  // A first code other than 0 also guarantees that the list of conditions built below holds at
  // least one.
  if (!Nominas.Abierta() || Empresas[0] == 0) return contratos;
  QList<TCondicion> empresas;
  for (int e : Empresas)
    if (e != 0) empresas << Igual(QStringLiteral("EMP"), e);
  const TConsultaAbierta c(AbrirConsulta(
      Nominas.Fichero(25), QStringLiteral("EMP,COD,NUM"),
      QStringLiteral("ALT,FIN,CON,PORTIE,SEG_1008_CON,TIPMIN_1013_EMP_COD,SEX_1013_EMP_COD,AUT_1013_EMP_COD"), 0,
      TCadenaFiltro{TCondicion::O(empresas)}));
  if (!c) return contratos;
  for (c->First(); !c->Eof(); c->Next()) {
    if (c->IsEmpty()) break;
    TContratoNomina n;
    n.Alta = static_cast<int>(c->FieldByName(QStringLiteral("ALT"))->AsInteger());
    n.Fin = static_cast<int>(c->FieldByName(QStringLiteral("FIN"))->AsInteger());
    n.Peso = c->FieldByName(QStringLiteral("PORTIE"))->AsFloat();
    // These three fields are read as text and turned into numbers, because CalcularPersonalCierre
    // compares them with numeric limits.
    n.Seguridad = TextoAEntero(c->FieldByName(QStringLiteral("SEG_1008_CON"))->AsString().trimmed());
    n.Minusvalia = TextoAEntero(c->FieldByName(QStringLiteral("TIPMIN_1013_EMP_COD"))->AsString().trimmed());
    n.Sexo = TextoAEntero(c->FieldByName(QStringLiteral("SEX_1013_EMP_COD"))->AsString().trimmed());
    n.Autonomo = c->FieldByName(QStringLiteral("AUT_1013_EMP_COD"))->AsString();
    contratos << n;
  }
  return contratos;
}

TDatosCierreCalculados CalcularDatosCierre(const QString& Periodo, bool ConNominas) {
  TDatosCierreCalculados d;
  d.Resultado = SumarResultadoCierre(LeerLineasResultado(Periodo));
  d.BaseImponible = RedondearImporte(d.Resultado.Resultado + d.Resultado.Impuesto);

  QString anterior;
  {
    // A look-up only: the current period is put back.
    const TGuardaPeriodo guarda;
    // The year and the previous period's code are copied out here because the guard restores the
    // current period when the block ends. If the period is not found, Ano stays 0 and no capital
    // is looked up.
    if (LeerPeriodo(Periodo)) {
      d.Ano = DescomponerFecha(PeriodoActual().FechaInicial).Ano;
      anterior = PeriodoActual().PeriodoAnterior.trimmed();
    }
  }
  if (!anterior.isEmpty()) {
    const TConsultaAbierta c(AbrirConsulta(414, QStringLiteral("EJE"), QStringLiteral("CAPI,DESE,PAR,NOMI"), 0,
                                           TCadenaFiltro{Igual(QStringLiteral("EJE"), anterior)}));
    // Without a record Capital stays empty, which the caller can tell from a record holding zeros.
    if (c && !c->IsEmpty() && c->RecordCount() > 0)
      d.Capital = TCapitalCierre{c->FieldByName(QStringLiteral("CAPI"))->AsFloat(),
                                 c->FieldByName(QStringLiteral("DESE"))->AsFloat(),
                                 c->FieldByName(QStringLiteral("PAR"))->AsInteger(),
                                 c->FieldByName(QStringLiteral("NOMI"))->AsFloat()};
  }

  TAplicacion* a = ObtenerAplicacion();
  if (!ConNominas || !a) return d;
  const TParametrosActual& p = ParametrosActual();
  const std::array<int, 5> empresas = {p.Empresas[1], p.Empresas[2], p.Empresas[3], p.Empresas[4], p.Empresas[5]};
  // Attached before the progress window: without a payroll database none
  // is shown.
  TEmpresaAdjunta nominas(*a, p.TipoBdNOM, QStringLiteral("DUVUVU"), p.DiscoDUVUVU, p.BDDUVUVU, QList<int>{25, 8, 13});
  if (!nominas.Abierta()) return d;
  AbrirMensajeProceso(QStringLiteral("Calculando datos de personal"), false);
  // The destructor closes the progress window on every way out from here, the early return and an
  // exception included.
  struct TCierreProceso {
    ~TCierreProceso() { CerrarMensajeProceso(); }
  } cierre;
  if (empresas[0] == 0) return d;
  d.Personal = CalcularPersonalCierre(LeerContratosNomina(nominas, empresas), d.Ano);
  return d;
}

void GrabarAplicacionResultado(const QString& Periodo, const std::array<double, 8>& Aplicacion, bool Contable) {
  // Index 0 goes to box 91005 and index 7 to box 91012.
  for (int i = 0; i < 8; ++i) GrabarCasilla(Periodo, kCasillaBase + 1 + i, Aplicacion[static_cast<std::size_t>(i)]);
  if (!Contable) return;
  const TConsultaAbierta c(AbrirConsulta(
      410, QStringLiteral("EJE,DOC,CAS"), QStringLiteral("IMP"), 0,
      TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("DOC"), kDocumentoAplicacion),
                    Igual(QStringLiteral("CAS"), kCasillaBase)}));
  // An amount already in box 91004 is kept, and box 91000 is then left alone too; the two are only
  // written together.
  if (c && !c->IsEmpty() && c->RecordCount() > 0 &&
      RedondearImporte(c->FieldByName(QStringLiteral("IMP"))->AsFloat()) != 0)
    return;
  const double resultado = SumarResultadoCierre(LeerLineasResultado(Periodo)).Resultado;
  GrabarCasilla(Periodo, kCasillaSaldo, resultado);
  GrabarCasilla(Periodo, kCasillaBase, resultado);
}
