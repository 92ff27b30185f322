#include "corptax/data/IdentificacionImpuesto200.h"

#include "accounting/ParametrosEmpresa.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "corptax/data/AnexosImpuesto200.h"
#include "corptax/data/CadenaImpuesto200.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "data/ColumnasConsulta.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/Referencias.h"
#include "platform/rtl/Reloj.h"

namespace {

QString N(const char* Nombre) { return QString::fromLatin1(Nombre); }
QString Num(const char* Prefijo, int n) { return QLatin1String(Prefijo) + QString::number(n); }

// dd/mm/yyyy to yyyymmdd.
int FechaDeTexto(const QString& t) {
  return static_cast<int>(TextoAEntero(t.mid(6, 4) + t.mid(3, 2) + t.mid(0, 2)));
}

using columnas::Texto;
using columnas::Real;
using columnas::EnteroLargo;

// The tax office of code Codigo: its delegation, its administration and
// its code (5 digits) into the boxes named.
void PonerOficina(TCasillasImpuesto& k, int Codigo, const char* Delegacion, const char* Administracion,
                  const char* CodigoOficina) {
  QString oficina;
  NombreDelegacion(Codigo, oficina);
  k.PonerTexto(N(Delegacion), oficina);
  NombreAdministracion(Codigo, oficina);
  k.PonerTexto(N(Administracion), oficina);
  k.PonerTexto(N(CodigoOficina), EnteroATexto(Codigo, 5));
}

}  // namespace

QString CNAEImpuesto200(const TParametrosActual& Parametros) { return CNAEDeclaracion(Parametros); }

bool SinCNAEImpuesto200(const TParametrosActual& Parametros) { return CNAEVacio(CNAEImpuesto200(Parametros)); }

QString NombreProvincia200(const QString& Codigo) {
  if (Codigo.trimmed().isEmpty() || !LocalizarRegistro2Claves(920, 5, Codigo.trimmed())) return QString();
  QVariant v;
  LeerCampo(920, QStringLiteral("NOM"), v);
  return v.toString().trimmed();
}

QString NombrePais200(const QString& Codigo) {
  if (Codigo.isEmpty() || !LocalizarRegistroCampos(912, QStringLiteral("PAIFIS"), Codigo)) return QString();
  QVariant v;
  LeerCampo(912, QStringLiteral("NOM"), v);
  return v.toString().trimmed();
}

TClientDataSet* AdministradoresImpuesto200(int Ano) {
  const int corte = (Ano + 1) * 10000 + 725;
  return AbrirConsulta(33, QStringLiteral("NUM"), QStringLiteral("NIF,PERJUR,ADMNOR,NOMCOM,PROPAI"), 0,
                       TCadenaFiltro{MenorIgual(QStringLiteral("ADMPOD"), corte),
                                     Igual(QStringLiteral("ADMCES"), 0) || MayorIgual(QStringLiteral("ADMCES"), corte),
                                     Igual(QStringLiteral("ADM"), QStringLiteral("*")) && !EsNulo(QStringLiteral("ADM"))});
}

TClientDataSet* ParticipacionesImpuesto200(int Ano) {
  const int finAno = Ano * 10000 + 1231;
  return AbrirConsulta(130, QStringLiteral("LIN"),
                       QStringLiteral("NIF,NOM,PRO,NOMIN,POR,VALLIB,INGDIV,CORA,CORB,CORC,CORD,CAP,RESER,OTR,RESUL"), 0,
                       TCadenaFiltro{MenorIgual(QStringLiteral("FECADQ"), finAno),
                                     Igual(QStringLiteral("FECVEN"), 0) || EsNulo(QStringLiteral("FECVEN")) ||
                                         MayorIgual(QStringLiteral("FECVEN"), finAno)});
}

TClientDataSet* SociosImpuesto200(int Ano) {
  const int finAno = Ano * 10000 + 1231;
  const TCondicion vigente = (Igual(QStringLiteral("SOCVEN"), 0) || EsNulo(QStringLiteral("SOCVEN")) ||
                              MayorIgual(QStringLiteral("SOCVEN"), finAno)) &&
                             (Igual(QStringLiteral("SOCADQ"), 0) || EsNulo(QStringLiteral("SOCADQ")) ||
                              MenorIgual(QStringLiteral("SOCADQ"), finAno));
  return AbrirConsulta(33, QStringLiteral("NUM"), QStringLiteral("NIF,REPMEN,PERJUR,NOMCOM,PROPAI,SOCNOM,SOCPOR"), 0,
                       TCadenaFiltro{vigente, Igual(QStringLiteral("SOCIO"), QStringLiteral("*")) &&
                                                  !EsNulo(QStringLiteral("SOCIO"))});
}

void LeerDatosIdentificacion(TContextoImpuesto200& c) {
  TCasillasImpuesto& k = c.Casillas;
  TEstadoImpuesto200& e = c.Estado;
  const TReglasAno200& reglas = k.Diseno().Reglas;
  const TParametrosActual& p = ParametrosActual();
  const int ano = e.Ejercicio;
  const QString anoTexto = EnteroATexto(ano, 4);

  // 1. The period's annual data.
  QVariantMap r;
  e.ExisteCierre = LeerRegistroAnexo200(
      456, e.Periodo,
      {QStringLiteral("FORCUE"), QStringLiteral("FECINI"), QStringLiteral("FECFIN"), QStringLiteral("FIJ"),
       QStringLiteral("NOFIJ"), QStringLiteral("NOMFIR"), QStringLiteral("NIFFIR"), QStringLiteral("FECINR"),
       QStringLiteral("FECIMP")},
      r);
  auto entero = [&r](const char* n) { return r.value(N(n)).toInt(); };
  // 2. Headings of pages 2 to 23 (the years before 2012: of pages 2, 19
  // and 20, the calculation writing the others).
  for (int n = 2; n <= 23; ++n) {
    if (!reglas.CabecerasEnIdentificacion && n != 2 && n != 19 && n != 20) continue;
    k.PonerTexto(Num("NIF", n), p.CIF);
    k.PonerTexto(Num("Nombre", n), p.Nombre);
  }
  // 3. Accounts format.
  e.TipodePlan = e.ExisteCierre ? entero("FORCUE") : p.TipoPlan;
  // The years up to 2011 name the tax office on page 1 too.
  if (reglas.OficinaPagina1) {
    PonerOficina(k, p.CodigoAdministracion, "Delegacion", "Administracion", "AdmCod");
  }
  // 4. Page 1.
  k.PonerTexto(N("NIF"), p.CIF);
  k.PonerTexto(N("Nombre"), p.Nombre);
  k.PonerTexto(N("EtiEjercicio"), QString::number(ano));
  k.PonerTexto(N("Telefono1"), p.Telefono);
  k.PonerTexto(N("NAE"), CNAEImpuesto200(p));
  // 5 and 6. The fiscal period.
  k.PonerTexto(N("C1001"), QStringLiteral("01/01/") + anoTexto);
  e.FechaInicial = ano * 10000 + 101;
  if (e.ExisteCierre && entero("FECINI") != 0) {
    k.PonerTexto(N("C1001"), FechaATexto(entero("FECINI")));
    e.FechaInicial = entero("FECINI");
  }
  k.PonerTexto(N("C1002"), QStringLiteral("31/12/") + anoTexto);
  int fin = ano * 10000 + 1231;
  if (e.ExisteCierre && entero("FECFIN") != 0) {
    k.PonerTexto(N("C1002"), FechaATexto(entero("FECFIN")));
    fin = entero("FECFIN");
  }
  // 7. Kind of period.
  const bool desde = k.Texto(N("C1001")) == QStringLiteral("01/01/") + anoTexto;
  const bool hasta = k.Texto(N("C1002")) == QStringLiteral("31/12/") + anoTexto;
  QString tipo;
  if (desde && hasta)
    tipo = QStringLiteral("1");
  else if (reglas.TipoPeriodoPorDias)
    tipo = DiasEntreFechas(FechaDeTexto(k.Texto(N("C1001"))), FechaDeTexto(k.Texto(N("C1002"))), 1) >= 365
               ? QStringLiteral("2")
               : QStringLiteral("3");
  else
    tipo = desde || hasta ? QStringLiteral("3") : QStringLiteral("2");
  k.PonerTexto(N("C1003"), tipo);
  // 8. The reduced-rate limit.
  const double limite = reglas.LimiteReducido;
  if (tipo == QLatin1String("1"))
    e.LimiteTipo = limite;
  else
    e.LimiteTipo = RedondearImporte(static_cast<double>(DiasEntreFechas(e.FechaInicial, fin, 1)) * limite / 365);
  // 9. Characteristics.
  const QString marcas = p.CaracteristicasSociedades;
  for (int i = 1; i <= reglas.UltimaMarca; ++i)
    if (!reglas.MarcasOmitidas.contains(i) && i <= marcas.size() && marcas.at(i - 1) == QLatin1Char('*'))
      k.PonerTexto(QStringLiteral("C") + EnteroATexto(i, 4), QStringLiteral("X"));
  // 10. Complementary return.
  if (e.Complementaria == 2) k.PonerTexto(reglas.MarcaComplementaria, QStringLiteral("X"));
  // 11. Accounts format marks.
  // Characteristic 26 leaves C0054/C0055 blank, in the years whose form
  // asks so.
  const bool sin26 = !reglas.Caracteristica26Cuentas || !(marcas.size() >= 26 && marcas.at(25) == QLatin1Char('*'));
  if (e.TipodePlan != 2) {
    k.PonerTexto(N("C0052"), QStringLiteral("X"));
    if (sin26) k.PonerTexto(N("C0055"), QStringLiteral("X"));
  } else {
    k.PonerTexto(N("C0051"), QStringLiteral("X"));
    if (sin26) k.PonerTexto(N("C0054"), QStringLiteral("X"));
  }
  // 12. Staff.
  if (e.ExisteCierre) {
    k.PonerTexto(N("C0041"), FormatearNumeroMiles(r.value(N("FIJ")).toDouble()));
    k.PonerTexto(N("C0042"), FormatearNumeroMiles(r.value(N("NOFIJ")).toDouble()));
  }
  // 13. Signatory.
  if (e.ExisteCierre && reglas.FirmanteAnual) {
    k.PonerTexto(N("C1006"), r.value(N("NOMFIR")).toString().trimmed());
    k.PonerTexto(N("C1007"), r.value(N("NIFFIR")).toString().trimmed());
  } else {
    k.PonerTexto(N("C1006"), p.NombreSecretario);
    k.PonerTexto(N("C1007"), p.NIFSecretario);
  }
  // 14 and 15.
  if (e.ExisteCierre && entero("FECINR") != 0) k.PonerValor(N("C1008"), qlonglong(entero("FECINR")));
  k.PonerTexto(N("C1009"), p.Poblacion);
  // 16. Date of signature.
  TPartesFecha firma;
  if (e.ExisteCierre && entero("FECIMP") != 0) {
    firma = DescomponerFecha(entero("FECIMP"));
    k.PonerTexto(N("C1010A"), QString::number(firma.Dia));
  } else {
    firma = DescomponerFecha(FechaHoy());
    k.PonerTexto(N("C1010A"), EnteroATexto(firma.Dia, 2));
  }
  k.PonerTexto(N("C1010B"), NombreMes(firma.Mes, false));
  k.PonerTexto(N("C1010C"), QString::number(firma.Ano));
  // 17. Representatives.
  for (int i = 1; i <= 3; ++i) {
    k.PonerTexto(Num("NombrePoder", i), p.NombreRepresentante[i]);
    k.PonerTexto(Num("NIFP", i), p.NIFRepresentante[i]);
    if (p.PoderRepresentante[i] != 0) k.PonerTexto(Num("Poder", i), FechaATexto(p.PoderRepresentante[i]));
    k.PonerTexto(Num("Notaria", i), p.NotariaRepresentante[i]);
  }
  // 18 and 19.
  LeerAdministradoresSociosParticipaciones200(c);
  LeerTablasAnexos200(c);
  // 20. Heading of the income or refund page.
  PonerOficina(k, p.CodigoAdministracion, "Delegacion2", "Administracion2", "AdmCod2");
  k.PonerTexto(N("NIFA"), p.CIF);
  k.PonerTexto(N("NombreA"), p.Nombre);
  k.PonerTexto(N("EtiEjercicio2"), QString::number(ano));
  k.PonerTexto(N("Desde"), k.Texto(N("C1001")));
  k.PonerTexto(N("Hasta"), k.Texto(N("C1002")));
  k.PonerTexto(N("C1620"), k.Texto(N("C1003")));
}

void LeerAdministradoresSociosParticipaciones200(TContextoImpuesto200& c) {
  TCasillasImpuesto& k = c.Casillas;
  const int ano = c.Estado.Ejercicio;
  // Administrators.
  {
    const TConsultaAbierta q(AdministradoresImpuesto200(ano));
    int r = 0;
    for (q ? q->First() : void(); q && !q->Eof() && r < 6; q->Next()) {
      TDataSet* d = q.get();
      ++r;
      k.PonerTexto(Num("NIF_A_", r), Texto(d, "NIF"));
      k.PonerTexto(Num("Fisica_A_", r), Texto(d, "PERJUR") == QLatin1String("*") ? QStringLiteral("J") : QStringLiteral("F"));
      if (Texto(d, "ADMNOR") == QLatin1String("*")) k.PonerTexto(Num("Representante_A_", r), QStringLiteral("X"));
      k.PonerTexto(Num("Nombre_A_", r), Texto(d, "NOMCOM"));
      const QString provincia = Texto(d, "PROPAI");
      if (!provincia.isEmpty()) {
        k.PonerTexto(Num("Provincia_A_", r), provincia);
        const QString nombre = NombreProvincia200(provincia);
        if (!nombre.isEmpty()) k.PonerTexto(Num("Domicilio_A_", r), nombre);
      }
    }
  }
  // Participations in other entities.
  {
    const TConsultaAbierta q(ParticipacionesImpuesto200(ano));
    int r = 0;
    for (q ? q->First() : void(); q && !q->Eof() && r < 4; q->Next()) {
      TDataSet* d = q.get();
      ++r;
      k.PonerTexto(Num("NIF_B1_", r), Texto(d, "NIF"));
      k.PonerTexto(Num("Nombre_B1_", r), Texto(d, "NOM"));
      k.PonerTexto(Num("Provincia_B1_", r), Texto(d, "PRO"));
      k.PonerImporte(Num("Porcentaje_B1_", r), Real(d, "POR"), false);
      const std::pair<int, const char*> importes[] = {{1, "NOMIN"}, {2, "VALLIB"}, {3, "INGDIV"}, {6, "CORA"},
                                                       {7, "CORB"},  {8, "CORC"},   {9, "CORD"},   {10, "CAP"},
                                                       {11, "RESER"}, {12, "OTR"},   {13, "RESUL"}};
      for (const auto& [n, campo] : importes)
        if (Real(d, campo) != 0)
          k.PonerImporte(QStringLiteral("Importe%1_B1_%2").arg(n).arg(r), Real(d, campo));
    }
  }
  // Partners: every one selected counts in the share not covered.
  {
    const TConsultaAbierta q(SociosImpuesto200(ano));
    double total = 0;
    int r = 0;
    for (q ? q->First() : void(); q && !q->Eof(); q->Next()) {
      TDataSet* d = q.get();
      total += Real(d, "SOCPOR");
      if (r >= 6) continue;
      ++r;
      k.PonerTexto(Num("NIF_B2_", r), Texto(d, "NIF"));
      k.PonerTexto(Num("Fisica_B2_", r), Texto(d, "PERJUR") == QLatin1String("*") ? QStringLiteral("J") : QStringLiteral("F"));
      k.PonerTexto(Num("Nombre_B2_", r), Texto(d, "NOMCOM"));
      k.PonerTexto(Num("Provincia_B2_", r), Texto(d, "PROPAI"));
      k.PonerImporte(Num("Nominal_B2_", r), Real(d, "SOCNOM"));
      k.PonerTexto(Num("Participacion_B2_", r), FormatearNumeroMiles(Real(d, "SOCPOR")));
      if (Texto(d, "REPMEN") == QLatin1String("*")) k.PonerTexto(Num("Representante_B2_", r), QStringLiteral("X"));
    }
    k.PonerImporte(N("SumaParticipaciones"), RedondearImporte(100.0 - total), false);
  }
}

void LeerTablasAnexos200(TContextoImpuesto200& c) {
  TCasillasImpuesto& k = c.Casillas;
  const QString& periodo = c.Estado.Periodo;
  const TCadenaFiltro delPeriodo{Igual(QStringLiteral("EJE"), periodo)};
  // 1. The result and its application (file 456).
  QVariantMap r;
  const char* campos456[][2] = {{"RES1", "C1650"}, {"RES2", "C1651"}, {"RES3", "C1652"}, {"RES4", "C1653"},
                                {"APL1", "C1654"}, {"APL2", "C1655"}, {"APL3", "C1656"}, {"APL4", "C1659"},
                                {"APL5", "C1660"}, {"APL6", "C1664"}, {"APL7", "C1665"}, {"APL8", "C1666"}};
  QStringList columnas{QStringLiteral("REF1"), QStringLiteral("REF2")};
  for (const auto& f : campos456) columnas << N(f[0]);
  // Up to 2010 the calculation fills page 18 and the return stores it.
  const bool pagina18 = k.Diseno().Reglas.Pagina18EnIdentificacion;
  if (pagina18 && LeerRegistroAnexo200(456, periodo, columnas, r)) {
    for (const auto& f : campos456)
      if (r.value(N(f[0])).toDouble() != 0) k.PonerImporte(N(f[1]), r.value(N(f[0])).toDouble());
    k.PonerTexto(N("C1601"), r.value(QStringLiteral("REF1")).toString().trimmed());
    k.PonerTexto(N("C1602"), r.value(QStringLiteral("REF2")).toString().trimmed());
  }
  // 2. Corrections to the accounting result (file 149).
  QStringList cas;
  for (int m = 1; m <= 54; ++m) cas << Num("CAS", m);
  if (pagina18 && LeerRegistroAnexo200(149, periodo, cas, r))
    for (int m = 1; m <= 54; ++m)
      if (r.value(Num("CAS", m)).toDouble() != 0)
        k.PonerImporte(QStringLiteral("C") + EnteroATexto(1500 + m, 4), r.value(Num("CAS", m)).toDouble());
  // 3. Operations with tax havens.
  {
    const TConsultaAbierta q(AbrirConsulta(138, QStringLiteral("EJE,LIN"), QStringLiteral("DES,ENT,FIS,PAIS,IMP"), 0, delPeriodo));
    int f = 0;
    for (q ? q->First() : void(); q && !q->Eof() && f < 6; q->Next()) {
      TDataSet* d = q.get();
      ++f;
      k.PonerTexto(Num("Descripcion_C1_", f), Texto(d, "DES"));
      k.PonerTexto(Num("Entidad_C1_", f), Texto(d, "ENT"));
      k.PonerTexto(Num("Fisica_C1_", f), Texto(d, "FIS") == QLatin1String("*") ? QStringLiteral("F") : QStringLiteral("J"));
      const QString pais = Texto(d, "PAIS");
      k.PonerTexto(Num("PaisCodigo_C1_", f), pais);
      const QString nombre = NombrePais200(pais);
      if (!nombre.isEmpty()) k.PonerTexto(Num("Pais_C1_", f), nombre);
      k.PonerImporte(Num("Importe_C1_", f), Real(d, "IMP"));
    }
  }
  // 4. Securities held, whatever their period.
  {
    const TConsultaAbierta q(AbrirConsulta(136, QStringLiteral("LIN"), QStringLiteral("TIP,ENT,PAIS,VALOR,POR"), 0));
    int f = 0;
    for (q ? q->First() : void(); q && !q->Eof() && f < 6; q->Next()) {
      TDataSet* d = q.get();
      ++f;
      if (EnteroLargo(d, "TIP") != 0) k.PonerTexto(Num("Tipo_C2_", f), QString::number(EnteroLargo(d, "TIP")));
      k.PonerTexto(Num("Entidad_C2_", f), Texto(d, "ENT"));
      const QString pais = Texto(d, "PAIS");
      const QString nombre = NombrePais200(pais);
      if (!nombre.isEmpty()) k.PonerTexto(Num("Pais_C2_", f), nombre);
      k.PonerTexto(Num("PaisCodigo_C2_", f), pais);
      k.PonerImporte(Num("Valor_C2_", f), Real(d, "VALOR"));
      k.PonerTexto(Num("Participacion_C2_", f), FormatearNumeroMiles(Real(d, "POR")));
    }
  }
  // 5 and 6. Group companies and non-residents: their key orders the rows.
  for (const auto& [fichero, primera, filas, caja] :
       {std::tuple{127, 1384, 9, "C0987"}, std::tuple{128, 1394, 5, "C0988"}}) {
    const TConsultaAbierta q(AbrirConsulta(fichero, QStringLiteral("EJE,COD"), QStringLiteral("NIF,IMP"), 0, delPeriodo));
    double total = 0;
    int n = 0;
    for (q ? q->First() : void(); q && !q->Eof(); q->Next()) {
      ++n;
      if (n <= filas) k.PonerTexto(QStringLiteral("C") + EnteroATexto(primera + n - 1, 4), Texto(q.get(), "NIF"));
      total += Real(q.get(), "IMP");
    }
    if (total != 0) {
      k.PonerImporte(N(caja), total);
      if (fichero == 128) k.PonerTexto(N("C1400"), QString::number(n));
    }
  }
  // 7. Operations with related persons or entities.
  {
    const TConsultaAbierta q(AbrirConsulta(188, QStringLiteral("EJE,LIN"),
                                           QStringLiteral("NIF,FIS,NOM,PRO,IMP,TIPVIN,TIPOPE,INGPAG,METVAL"), 0, delPeriodo));
    static const char* const metodos[] = {"1a", "1b", "1c", "2a", "2b"};
    int f = 0;
    for (q ? q->First() : void(); q && !q->Eof() && f < 6; q->Next()) {
      TDataSet* d = q.get();
      ++f;
      k.PonerTexto(Num("NIF_19_", f), Texto(d, "NIF"));
      k.PonerTexto(Num("Fisica_19_", f), Texto(d, "FIS") == QLatin1String("*") ? QStringLiteral("F") : QStringLiteral("J"));
      k.PonerTexto(Num("Nombre_19_", f), Texto(d, "NOM"));
      k.PonerTexto(Num("Provincia_19_", f), Texto(d, "PRO"));
      const qint64 vinculo = EnteroLargo(d, "TIPVIN");
      k.PonerTexto(Num("Vinculacion_19_", f), vinculo >= 1 && vinculo <= 12 ? QString(QLatin1Char(static_cast<char>('a' + vinculo - 1))) : QString());
      k.PonerTexto(Num("Operacion_19_", f), QString::number(EnteroLargo(d, "TIPOPE")));
      const qint64 ip = EnteroLargo(d, "INGPAG");
      if (ip == 1 || ip == 2) k.PonerTexto(Num("IP_19_", f), ip == 1 ? QStringLiteral("I") : QStringLiteral("P"));
      const qint64 metodo = EnteroLargo(d, "METVAL");
      k.PonerTexto(Num("Metodo_19_", f), metodo >= 1 && metodo <= 5 ? N(metodos[metodo - 1]) : QString());
      k.PonerImporte(Num("Importe_19_", f), Real(d, "IMP"));
    }
  }
}
