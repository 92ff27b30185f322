/*
 * Fills the report templates of the return, either the draft with its page images or the one-page
 * summary. Both open a template, write the period's stored boxes and the company's data into its
 * items by name, and close with the report call that ends the job. The report calls act on a
 * current report and page, not on an object passed around, so their order matters. The year's
 * design decides which page gets which annex table and which rules apply.
 */
#include "corptax/data/BorradorImpuesto200.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVariantMap>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "app/InformesRave.h"
#include "app/SalidasInformes.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "corptax/data/AnexosImpuesto200.h"
#include "corptax/data/Diseno200.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "corptax/data/IdentificacionImpuesto200.h"
#include "corptax/data/RotuloCasilla200.h"
#include "data/ColumnasConsulta.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/Referencias.h"
#include "platform/report/ModeloInforme.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"

namespace {

QString N(const char* Nombre) { return QString::fromLatin1(Nombre); }

// Item texts that come from company data and annex files pass through this call; stored boxes use
// function 16 instead.
void Poner(const QString& Item, const QString& Texto) { ProcesarInformeRave(1, Item, Texto); }
void Poner(const char* Item, const QString& Texto) { Poner(N(Item), Texto); }
// An item of row n of a table: "NIF_A_" + n.
void Fila(const char* Campo, const char* Tabla, int n, const QString& Texto) {
  Poner(QLatin1String(Campo) + QLatin1String(Tabla) + QString::number(n), Texto);
}

using columnas::Texto;
using columnas::Real;
using columnas::EnteroLargo;
// Marks are stored as an asterisk; any other text counts as not marked.
bool Puesta(TDataSet* c, const char* Campo) { return Texto(c, Campo) == QLatin1String("*"); }

QString Importe(double v) { return ImporteATexto(true, v); }

// The period's annual data (file 456), or false when the period has none.
bool DatosAnuales(const TEstadoImpuesto200& Estado, const QStringList& Campos, QVariantMap& Valores) {
  return LeerRegistroAnexo200(456, Estado.Periodo, Campos, Valores);
}

// The period's bounds as dd/mm/yyyy and its kind: "1" for the calendar
// year, "2" for 365 days or more, "3" for fewer.
struct TPeriodoBorrador {
  // The day count applies only in years whose rules ask for it; otherwise the kind comes from
  // which bound falls on the calendar year.
  QString Desde, Hasta, Tipo;
};

// The year's rules of the identification, which the draft follows too.
TReglasAno200 Reglas(int Ejercicio) {
  // A year without a design gets default rules instead of an error, and the message is dropped.
  QString error;
  const TDiseno200* d = Diseno200(Ejercicio, error);
  return d ? d->Reglas : TReglasAno200();
}

// Starts from the calendar year and replaces each bound only when the annual data has a date for
// it, so one missing date does not discard the other.
TPeriodoBorrador PeriodoBorrador(const TEstadoImpuesto200& Estado, bool Existe, const QVariantMap& r) {
  const QString ano = EnteroATexto(Estado.Ejercicio, 4);
  TPeriodoBorrador p{QStringLiteral("01/01/") + ano, QStringLiteral("31/12/") + ano, QStringLiteral("1")};
  // Dates are numbers in the form yyyymmdd: 2012 gives 20120101 and 20121231.
  int desde = Estado.Ejercicio * 10000 + 101, hasta = Estado.Ejercicio * 10000 + 1231;
  if (Existe && r.value(N("FECINI")).toInt() != 0) {
    desde = r.value(N("FECINI")).toInt();
    p.Desde = FechaATexto(desde);
  }
  if (Existe && r.value(N("FECFIN")).toInt() != 0) {
    hasta = r.value(N("FECFIN")).toInt();
    p.Hasta = FechaATexto(hasta);
  }
  // The texts include the year, so 1 January of another year does not count as the start.
  const bool enero = p.Desde == QStringLiteral("01/01/") + ano, diciembre = p.Hasta == QStringLiteral("31/12/") + ano;
  if (enero && diciembre) return p;
  // From 1 April to 31 December 2012 both rules give "3": the days are under 365, and one bound
  // matches the calendar year. From 1 July 2012 to 30 June 2013 both give "2".
  if (Reglas(Estado.Ejercicio).TipoPeriodoPorDias)
    p.Tipo = DiasEntreFechas(desde, hasta, 1) >= 365 ? QStringLiteral("2") : QStringLiteral("3");
  else
    p.Tipo = enero || diciembre ? QStringLiteral("3") : QStringLiteral("2");
  return p;
}

// The provincial and local tax offices of the company: "Delegacion",
// "Administracion" and "AdmCod", with the suffix of the page.
void Oficina(int Codigo, const char* Sufijo) {
  // Both lookups take the same office code and return the name in texto, which is put before the
  // next lookup reuses it.
  QString texto;
  NombreDelegacion(Codigo, texto);
  Poner(QLatin1String("Delegacion") + QLatin1String(Sufijo), texto);
  NombreAdministracion(Codigo, texto);
  Poner(QLatin1String("Administracion") + QLatin1String(Sufijo), texto);
  Poner(QLatin1String("AdmCod") + QLatin1String(Sufijo), EnteroATexto(Codigo, 5));
}

// The company's NIF and name in the head of a page: the boxes "NIF" and
// "Nombre" followed by a number that the year's catalogue places on the
// page (the number is not always the page's own).
void Cabecera(const TDiseno200& Diseno, int Pagina) {
  // Static, so the pattern is compiled once and not for each page.
  static const QRegularExpression cabecera(QStringLiteral("^(NIF|Nombre)\\d+$"));
  const TParametrosActual& p = ParametrosActual();
  for (const TDefinicionCasilla200& c : Diseno.Casillas)
    if (c.Pagina == Pagina && cabecera.match(c.Nombre).hasMatch())
      Poner(c.Nombre, c.Nombre.startsWith(QLatin1String("NIF")) ? p.CIF : p.Nombre);
}

// The captions of the page's boxes ("Rotulo" and the box's name), as the
// return screen shows them; an item the catalogue does not place on the
// page (a list's row) is captioned from its name alone.
void Rotulos(const TDiseno200* Diseno, int Pagina) {
  // Captions are written straight into the elements of the loaded template, so the page must
  // already be open in the current project. With no project, report or page there is nothing to
  // caption.
  TProyectoInforme* p = ProyectoRaveActual();
  TInformeDefinido* r = p ? p->Informe(QStringLiteral("Borrador")) : nullptr;
  TPaginaInforme* pg = r ? r->Pagina(QStringLiteral("Pagina%1").arg(Pagina)) : nullptr;
  if (!pg) return;
  const QString prefijo = QStringLiteral("Rotulo");
  for (TElementoInforme& e : pg->Elementos) {
    // Other kinds of element may share the prefix; only text memos take a caption.
    if (e.Tipo != TTipoElemento::Memo || !e.Nombre.startsWith(prefijo)) continue;
    TDefinicionCasilla200 propia;
    // Removing the prefix leaves the box's name: "RotuloC0041" gives "C0041".
    propia.Nombre = e.Nombre.mid(prefijo.size());
    propia.Pagina = Pagina;
    const TDefinicionCasilla200* c = Diseno ? Diseno->Casilla(propia.Nombre) : nullptr;
    // A box of that name on another page does not lend its caption.
    e.Texto = RotuloCasilla200(c && c->Pagina == Pagina ? *c : propia);
  }
}

void Pagina1(TEstadoImpuesto200& Estado) {
  const TParametrosActual& p = ParametrosActual();
  QVariantMap r;
  // The result is also kept in Estado, which is why the state is not const here.
  Estado.ExisteCierre = DatosAnuales(Estado,
                                     {N("FECINI"), N("FECFIN"), N("FIJ"), N("NOFIJ"), N("NOMFIR"), N("NIFFIR"),
                                      N("FECINR"), N("FECIMP")},
                                     r);
  const bool existe = Estado.ExisteCierre;
  const TReglasAno200 reglas = Reglas(Estado.Ejercicio);
  if (reglas.OficinaPagina1) Oficina(p.CodigoAdministracion, "");
  Poner("NIF", p.CIF);
  Poner("Nombre", p.Nombre);
  Poner("EtiEjercicio", QString::number(Estado.Ejercicio));
  Poner("Telefono1", p.Telefono);
  Poner("NAE", CNAEImpuesto200(p));
  const TPeriodoBorrador periodo = PeriodoBorrador(Estado, existe, r);
  Poner("C1001", periodo.Desde);
  Poner("C1002", periodo.Hasta);
  Poner("C1003", periodo.Tipo);
  const QString& marcas = p.CaracteristicasSociedades;
  // Mark i is the character at position i - 1: an asterisk in third place puts an X in C0003. The
  // length is tested before the character is read, as the text may be shorter than the year's last
  // mark.
  for (int i = 1; i <= reglas.UltimaMarca; ++i)
    if (!reglas.MarcasOmitidas.contains(i) && i <= marcas.size() && marcas.at(i - 1) == QLatin1Char('*'))
      Poner(QStringLiteral("C") + EnteroATexto(i, 4), QStringLiteral("X"));
  if (Estado.Complementaria == 2) Poner(reglas.MarcaComplementaria, QStringLiteral("X"));
  // Up to 2009 the accounts marks follow the format alone.
  const bool con26 = reglas.Caracteristica26Cuentas && marcas.size() >= 26 && marcas.at(25) == QLatin1Char('*');
  // The plan type picks one box of each pair, C0051 with C0054 or C0052 with C0055. Mark 26 leaves
  // out the second box of the pair but not the first.
  if (Estado.TipodePlan == 2) {
    Poner("C0051", QStringLiteral("X"));
    if (!con26) Poner("C0054", QStringLiteral("X"));
  } else {
    Poner("C0052", QStringLiteral("X"));
    if (!con26) Poner("C0055", QStringLiteral("X"));
  }
  if (existe) {
    Poner("C0041", FormatearNumeroMiles(r.value(N("FIJ")).toDouble()));
    Poner("C0042", FormatearNumeroMiles(r.value(N("NOFIJ")).toDouble()));
  }
  // Without annual data, or in a year whose rules do not use its signer, the company's secretary
  // signs.
  if (existe && reglas.FirmanteAnual) {
    Poner("C1006", r.value(N("NOMFIR")).toString().trimmed());
    Poner("C1007", r.value(N("NIFFIR")).toString().trimmed());
  } else {
    Poner("C1006", p.NombreSecretario);
    Poner("C1007", p.NIFSecretario);
  }
  // Printed as the stored number, without turning it into a date text.
  if (existe && r.value(N("FECINR")).toInt() != 0) Poner("C1008", QString::number(r.value(N("FECINR")).toInt()));
  Poner("C1009", p.Poblacion);
  // A missing date counts as 0 and leads to today's date below.
  const int fecimp = existe ? r.value(N("FECIMP")).toInt() : 0;
  if (fecimp != 0) {
    const TPartesFecha f = DescomponerFecha(fecimp);
    // A stored day is written without padding, today's with two digits: the 5th is "5" here and
    // "05" in the other branch.
    Poner("C1010A", QString::number(f.Dia));
    Poner("C1010B", NombreMes(f.Mes, false));
    Poner("C1010C", QString::number(f.Ano));
  } else {
    const TPartesFecha f = DescomponerFecha(FechaHoy());
    Poner("C1010A", EnteroATexto(f.Dia, 2));
    Poner("C1010B", NombreMes(f.Mes, false));
    Poner("C1010C", EnteroATexto(f.Ano, 4));
  }
  for (int i = 1; i <= 3; ++i) {
    Poner(QStringLiteral("NombrePoder%1").arg(i), p.NombreRepresentante[i]);
    Poner(QStringLiteral("NIFP%1").arg(i), p.NIFRepresentante[i]);
    // A zero date means no power of attorney was entered, and the item is not written.
    if (p.PoderRepresentante[i] != 0) Poner(QStringLiteral("Poder%1").arg(i), FechaATexto(p.PoderRepresentante[i]));
    Poner(QStringLiteral("Notaria%1").arg(i), p.NotariaRepresentante[i]);
  }
}

void Pagina2(const TEstadoImpuesto200& Estado) {
  {
    // The block closes this query before the next table opens its own.
    const TConsultaAbierta q(AdministradoresImpuesto200(Estado.Ejercicio));
    int n = 0;
    // The loop tolerates a null query, which prints no rows, and stops after the six rows the
    // table has.
    for (q ? q->First() : void(); q && !q->Eof() && n < 6; q->Next()) {
      ++n;
      Fila("NIF", "_A_", n, Texto(q.get(), "NIF"));
      Fila("Fisica", "_A_", n, Puesta(q.get(), "PERJUR") ? QStringLiteral("J") : QStringLiteral("F"));
      if (Puesta(q.get(), "ADMNOR")) Fila("Representante", "_A_", n, QStringLiteral("X"));
      Fila("Nombre", "_A_", n, Texto(q.get(), "NOMCOM"));
      const QString provincia = Texto(q.get(), "PROPAI");
      // The item "Domicilio" takes the name that belongs to the code, so without a code neither
      // item is written.
      if (!provincia.isEmpty()) {
        Fila("Provincia", "_A_", n, provincia);
        Fila("Domicilio", "_A_", n, NombreProvincia200(provincia));
      }
    }
  }
  {
    const TConsultaAbierta q(ParticipacionesImpuesto200(Estado.Ejercicio));
    // Pairs each printed item with its column, so a new amount needs only a new pair and the
    // column in the query.
    static const std::pair<const char*, const char*> importes[] = {
        {"Importe1", "NOMIN"}, {"Importe2", "VALLIB"}, {"Importe3", "INGDIV"}, {"Importe6", "CORA"},
        {"Importe7", "CORB"},  {"Importe8", "CORC"},   {"Importe9", "CORD"},   {"Importe10", "CAP"},
        {"Importe11", "RESER"}, {"Importe12", "OTR"},  {"Importe13", "RESUL"}};
    int n = 0;
    // This table has room for four rows, not six.
    for (q ? q->First() : void(); q && !q->Eof() && n < 4; q->Next()) {
      ++n;
      Fila("NIF", "_B1_", n, Texto(q.get(), "NIF"));
      Fila("Nombre", "_B1_", n, Texto(q.get(), "NOM"));
      Fila("Provincia", "_B1_", n, Texto(q.get(), "PRO"));
      Fila("Porcentaje", "_B1_", n, ImporteATexto(false, Real(q.get(), "POR")));
      for (const auto& [item, campo] : importes) {
        const double v = Real(q.get(), campo);
        // Zero amounts are not written, unlike the percentage above.
        if (v != 0) Fila(item, "_B1_", n, Importe(v));
      }
    }
  }
  {
    const TConsultaAbierta q(SociosImpuesto200(Estado.Ejercicio));
    int n = 0;
    double porcentaje = 0;
    // Every partner counts in the remaining share; six are printed.
    for (q ? q->First() : void(); q && !q->Eof(); q->Next()) {
      porcentaje += Real(q.get(), "SOCPOR");
      // Goes on instead of leaving the loop, so the later partners still add to the sum. With
      // seven partners of 10 each, six are printed and the remaining share is 100 - 70 = 30.
      if (++n > 6) continue;
      Fila("NIF", "_B2_", n, Texto(q.get(), "NIF"));
      if (Puesta(q.get(), "REPMEN")) Fila("Representante", "_B2_", n, QStringLiteral("X"));
      Fila("Fisica", "_B2_", n, Puesta(q.get(), "PERJUR") ? QStringLiteral("J") : QStringLiteral("F"));
      Fila("Nombre", "_B2_", n, Texto(q.get(), "NOMCOM"));
      Fila("Provincia", "_B2_", n, Texto(q.get(), "PROPAI"));
      Fila("Nominal", "_B2_", n, Importe(Real(q.get(), "SOCNOM")));
      Fila("Participacion", "_B2_", n, FormatearNumeroMiles(Real(q.get(), "SOCPOR")));
    }
    // Written also without partners, when it is 100.
    Poner("SumaParticipaciones", ImporteATexto(false, RedondearImporte(100 - porcentaje)));
  }
}

void PaginaAplicacion(const TEstadoImpuesto200& Estado) {
  // The pairs serve twice: they name the columns to read and then the items to write, so both stay
  // in step.
  static const std::pair<const char*, const char*> resultado[] = {
      {"C1650", "RES1"}, {"C1651", "RES2"}, {"C1652", "RES3"}, {"C1653", "RES4"},
      {"C1654", "APL1"}, {"C1655", "APL2"}, {"C1656", "APL3"}, {"C1659", "APL4"},
      {"C1660", "APL5"}, {"C1664", "APL6"}, {"C1665", "APL7"}, {"C1666", "APL8"}};
  QStringList campos{N("REF1"), N("REF2")};
  for (const auto& [item, campo] : resultado) campos << N(campo);
  QVariantMap r;
  // Without annual data these items are not written, but the boxes of file 149 below are still
  // read.
  if (DatosAnuales(Estado, campos, r)) {
    for (const auto& [item, campo] : resultado) {
      const double v = r.value(N(campo)).toDouble();
      if (v != 0) Poner(item, Importe(v));
    }
    Poner("C1601", r.value(N("REF1")).toString().trimmed());
    Poner("C1602", r.value(N("REF2")).toString().trimmed());
  }
  QStringList casillas;
  for (int i = 1; i <= 54; ++i) casillas << QStringLiteral("CAS%1").arg(i);
  QVariantMap c;
  if (LeerRegistroAnexo200(149, Estado.Periodo, casillas, c))
    for (int i = 1; i <= 54; ++i) {
      const double v = c.value(QStringLiteral("CAS%1").arg(i)).toDouble();
      // Column CASi goes to box 1500 + i with four digits: CAS7 to C1507 and CAS54 to C1554.
      if (v != 0) Poner(QStringLiteral("C%1").arg(1500 + i, 4, 10, QLatin1Char('0')), Importe(v));
    }
}

void PaginaParaisos(const TEstadoImpuesto200& Estado) {
  // One condition shared by the queries that are limited to the period.
  const TCondicion periodo = Igual(QStringLiteral("EJE"), Estado.Periodo);
  {
    const TConsultaAbierta q(AbrirConsulta(138, QStringLiteral("EJE,LIN"), QStringLiteral("DES,ENT,FIS,PAIS,IMP"), 0,
                                           TCadenaFiltro{periodo}));
    int n = 0;
    for (q ? q->First() : void(); q && !q->Eof() && n < 6; q->Next()) {
      ++n;
      Fila("Descripcion", "_C1_", n, Texto(q.get(), "DES"));
      Fila("Entidad", "_C1_", n, Texto(q.get(), "ENT"));
      // The mark here means a natural person, so a marked row prints F. On page 2 the mark PERJUR
      // works the other way and prints J.
      Fila("Fisica", "_C1_", n, Puesta(q.get(), "FIS") ? QStringLiteral("F") : QStringLiteral("J"));
      const QString pais = Texto(q.get(), "PAIS");
      Fila("PaisCodigo", "_C1_", n, pais);
      const QString nombre = NombrePais200(pais);
      // The code is written even when no name is found for it.
      if (!nombre.isEmpty()) Fila("Pais", "_C1_", n, nombre);
      Fila("Importe", "_C1_", n, Importe(Real(q.get(), "IMP")));
    }
  }
  {
    const TConsultaAbierta q(
        AbrirConsulta(136, QStringLiteral("LIN"), QStringLiteral("TIP,ENT,PAIS,VALOR,POR"), 0));
    int n = 0;
    for (q ? q->First() : void(); q && !q->Eof() && n < 6; q->Next()) {
      ++n;
      const qint64 tipo = EnteroLargo(q.get(), "TIP");
      // A type of 0 means none was chosen, and the item is not written.
      if (tipo != 0) Fila("Tipo", "_C2_", n, QString::number(tipo));
      Fila("Entidad", "_C2_", n, Texto(q.get(), "ENT"));
      const QString pais = Texto(q.get(), "PAIS");
      const QString nombre = NombrePais200(pais);
      if (!nombre.isEmpty()) Fila("Pais", "_C2_", n, nombre);
      Fila("PaisCodigo", "_C2_", n, pais);
      Fila("Valor", "_C2_", n, Importe(Real(q.get(), "VALOR")));
      Fila("Participacion", "_C2_", n, FormatearNumeroMiles(Real(q.get(), "POR")));
    }
  }
  // Group companies and non-residents in their key's order within the
  // period; the totals of every row.
  auto nifs = [&](int Fichero, int Primera, int Cuantas, int& Filas) {
    // Returns the rounded total and gives the row count in Filas. The boxes are consecutive from
    // Primera, and rows beyond Cuantas are counted and added but not printed.
    const TConsultaAbierta q(
        AbrirConsulta(Fichero, QStringLiteral("EJE,COD"), QStringLiteral("NIF,IMP"), 0, TCadenaFiltro{periodo}));
    double total = 0;
    Filas = 0;
    for (q ? q->First() : void(); q && !q->Eof(); q->Next()) {
      // The first call fills C1384 to C1392, the second C1394 to C1398.
      if (Filas < Cuantas) Poner(QStringLiteral("C%1").arg(Primera + Filas, 4, 10, QLatin1Char('0')), Texto(q.get(), "NIF"));
      ++Filas;
      total += Real(q.get(), "IMP");
    }
    return RedondearImporte(total);
  };
  int filas = 0;
  const double grupo = nifs(127, 1384, 9, filas);
  if (grupo != 0) Poner("C0987", Importe(grupo));
  // Sets filas again from zero, so the count written below is that of the non-residents alone,
  // including those not printed.
  const double noResidentes = nifs(128, 1394, 5, filas);
  // The count depends on the total: rows whose amounts add up to 0 leave both boxes unwritten.
  if (noResidentes != 0) {
    Poner("C0988", Importe(noResidentes));
    Poner("C1400", QString::number(filas));
  }
}

void PaginaVinculadas(const TEstadoImpuesto200& Estado) {
  // Indexed by METVAL - 1, so 4 prints "2a"; the range test below keeps the index inside the
  // array.
  static const char* const kMetodos[] = {"1a", "1b", "1c", "2a", "2b"};
  const TConsultaAbierta q(AbrirConsulta(188, QStringLiteral("EJE,LIN"),
                                         QStringLiteral("NIF,FIS,NOM,PRO,IMP,TIPVIN,TIPOPE,INGPAG,METVAL"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("EJE"), Estado.Periodo)}));
  int n = 0;
  for (q ? q->First() : void(); q && !q->Eof() && n < 6; q->Next()) {
    ++n;
    Fila("NIF", "_19_", n, Texto(q.get(), "NIF"));
    Fila("Fisica", "_19_", n, Puesta(q.get(), "FIS") ? QStringLiteral("F") : QStringLiteral("J"));
    Fila("Nombre", "_19_", n, Texto(q.get(), "NOM"));
    const qint64 v = EnteroLargo(q.get(), "TIPVIN");
    // Kinds 1 to 12 become the letters a to l: 3 prints "c". Any other value writes an empty text.
    Fila("Vinculacion", "_19_", n, v >= 1 && v <= 12 ? QString(QChar(u'a' + int(v) - 1)) : QString());
    Fila("Provincia", "_19_", n, Texto(q.get(), "PRO"));
    Fila("Operacion", "_19_", n, QString::number(EnteroLargo(q.get(), "TIPOPE")));
    // Neither income nor payment: the item keeps what the page had.
    const qint64 ip = EnteroLargo(q.get(), "INGPAG");
    if (ip == 1 || ip == 2) Fila("IP", "_19_", n, ip == 1 ? QStringLiteral("I") : QStringLiteral("P"));
    const qint64 m = EnteroLargo(q.get(), "METVAL");
    Fila("Metodo", "_19_", n, m >= 1 && m <= 5 ? QString::fromLatin1(kMetodos[m - 1]) : QString());
    Fila("Importe", "_19_", n, Importe(Real(q.get(), "IMP")));
  }
}

void PaginaIngreso(TEstadoImpuesto200& Estado) {
  const TParametrosActual& p = ParametrosActual();
  QVariantMap r;
  // Reads the period's bounds again, so this page does not depend on page 1 having been filled
  // before it.
  Estado.ExisteCierre = DatosAnuales(Estado, {N("FECINI"), N("FECFIN")}, r);
  // The suffix 2 keeps these office items apart from those of page 1, which have none.
  Oficina(p.CodigoAdministracion, "2");
  Poner("NIFA", p.CIF);
  Poner("NombreA", p.Nombre);
  Poner("EtiEjercicio2", QString::number(Estado.Ejercicio));
  const TPeriodoBorrador periodo = PeriodoBorrador(Estado, Estado.ExisteCierre, r);
  Poner("Desde", periodo.Desde);
  Poner("Hasta", periodo.Hasta);
  Poner("C1620", periodo.Tipo);
}

// The stored rows of the period, in the order they were written.
template <typename F>
void FilasGrabadas(const TEstadoImpuesto200& Estado, F Fila) {
  // Hands each row's box name and text to the caller, which decides how to print them. Inside this
  // template the parameter Fila hides the function of the same name above. FicheroSoc comes from
  // the state, so the same code serves any year's file.
  const TConsultaAbierta q(AbrirConsulta(Estado.FicheroSoc, QStringLiteral("ANO,DAT"), QStringLiteral("TEX,NOMCAS"),
                                         0, TCadenaFiltro{Igual(QStringLiteral("ANO"), Estado.Periodo)}));
  for (q ? q->First() : void(); q && !q->Eof(); q->Next())
    Fila(Texto(q.get(), "NOMCAS"), q->FieldByName(QStringLiteral("TEX"))->AsString());
}

}  // namespace

void RellenarPaginaBorrador200(TEstadoImpuesto200& Estado, int Pagina) {
  QString error;
  const TDiseno200* d = Diseno200(Estado.Ejercicio, error);
  const TReglasAno200 reglas = d ? d->Reglas : TReglasAno200();
  // Without a design the income page is taken to be page 24.
  const int ultima = d ? int(d->Paginas.size()) : 24;
  // Captions accept a missing design and then use the item's name alone; the heading needs the
  // catalogue and is skipped.
  Rotulos(d, Pagina);
  if (d) Cabecera(*d, Pagina);
  // The first match wins, so a page number that the rules gave to two tables would get only the
  // earlier one. Pages with no match keep just their captions, heading and stored boxes.
  if (Pagina == 1)
    Pagina1(Estado);
  else if (Pagina == 2)
    Pagina2(Estado);
  else if (Pagina == reglas.PaginaAplicacionBorrador)
    PaginaAplicacion(Estado);
  else if (Pagina == reglas.PaginaParaisosBorrador)
    PaginaParaisos(Estado);
  else if (Pagina == reglas.PaginaVinculadasBorrador)
    PaginaVinculadas(Estado);
  else if (Pagina == ultima)
    PaginaIngreso(Estado);
}

// Prints the given number of pages, one after another. For each it opens the page, sets the
// background, writes the stored boxes and then adds the company and annex data. The data comes
// last, so where both write the same item it is the later text.
void ListarBorradorImpuesto200(TEstadoImpuesto200& Estado, int Paginas) {
  AbrirMensajeProceso(QStringLiteral("Generando borrador del impuesto"), false);
  const QString carpeta = QStringLiteral("ZIDUDU/SOCIEDADES/SOC%1/").arg(EnteroATexto(Estado.Ejercicio, 4));
  const QString informe = QStringLiteral("SOCIEDADES%1,Borrador").arg(Estado.Ejercicio);
  // The first call names the report without a page; the loop repeats it with each page's name.
  ProcesarInformeRave(0, informe, QString());
  for (int i = 1; i <= Paginas; ++i) {
    ActualizarMensajeProceso(QStringLiteral("Página %1").arg(i));
    ProcesarInformeRave(0, informe, QStringLiteral("Pagina%1").arg(i));
    const QString imagen = carpeta + QStringLiteral("I200_%1.JPG").arg(i);
    // Looks the image up without regard to case, since file names may differ in case from this
    // pattern. If it is not found, the path is passed as built, for page 3 ending in I200_3.JPG.
    const QString hallada = BuscarSinMayusculas(RaizInformes(), imagen);
    ProcesarInformeRave(2, QStringLiteral("Fondo"),
                        hallada.isEmpty() ? RaizInformes() + QLatin1Char('/') + imagen : hallada);
    ProcesarInformeRave(7, QString(), QString());
    // The period's rows are not split by page, so the whole set is read again and offered to each
    // page. A mark stored as an asterisk prints as X.
    FilasGrabadas(Estado, [](const QString& Casilla, const QString& Tex) {
      ProcesarInformeRave(16, Casilla, Tex == QLatin1String("*") ? QStringLiteral("X") : Tex);
    });
    RellenarPaginaBorrador200(Estado, i);
  }
  CerrarMensajeProceso();
  ProcesarInformeRave(5, QStringLiteral("Borrador"), QString());
}

QString TextoResumenImpuesto200(int Ejercicio, const QString& Casilla, const QString& Texto) {
  // Tested first, so a mark never gets brackets, even in a subtracted box.
  if (Texto == QLatin1String("*")) return QStringLiteral("X");
  // Amounts in these boxes show in brackets, as in "(1234,56)" for "1234,56". The text is wrapped
  // as stored, without reading its value. In 2012 both C0595 and T14_5 are bracketed.
  static const QStringList restados = {"B1302", "T1418", "B0547", "B0561", "T14_1", "T14_2", "T14_3"};
  // Up to 2012 the withholdings of C0595 show as subtracted too; from 2012
  // their total T14_5 (the years before have no such box, and a row of
  // that name prints as stored).
  if (restados.contains(Casilla) || (Ejercicio <= 2012 && Casilla == QLatin1String("C0595")) ||
      (Ejercicio >= 2012 && Casilla == QLatin1String("T14_5")))
    return QLatin1Char('(') + Texto + QLatin1Char(')');
  return Texto;
}

QString PoblacionResumenImpuesto200(int CodigoPostal, const QString& Poblacion) {
  // A code of 0 means none was entered, and the town stands alone. Otherwise the code has five
  // digits: 8001 with Barcelona gives "08001. Barcelona".
  if (CodigoPostal == 0) return Poblacion;
  return EnteroATexto(CodigoPostal, 5) + QStringLiteral(". ") + Poblacion;
}

QString TipoEmpresaResumenImpuesto200(int TipoEmpresa) {
  switch (TipoEmpresa) {
    case 1: return QStringLiteral("Sociedad Limitada");
    case 2: return QStringLiteral("Sociedad Anónima");
    case 3: return QStringLiteral("Sociedad Cooperativa");
    case 6: return QStringLiteral("Unión Temporal de Empresas");
    case 7: return QStringLiteral("Sin fines de lucro");
    // Types without a text here leave the item empty.
    default: return QString();
  }
}

void ListarResumenImpuesto200(const TEstadoImpuesto200& Estado, bool Precalculo) {
  // The pre-calculation borrows the previous year's template: for 2013 it opens SOCIEDADES2012.
  // The title, the rules and the stored boxes remain those of 2013.
  const int proyecto = Precalculo ? Estado.Ejercicio - 1 : Estado.Ejercicio;
  // Checked before the progress message opens, so this early return leaves no message on the
  // screen. The plain summary makes no such check.
  if (Precalculo && !ComprobarDescarga(QStringLiteral("SOC%1").arg(proyecto))) {
    MensajeAviso(QStringLiteral("Faltan fichero para listar borrador del precálculo del impuesto"));
    return;
  }
  const TReglasAno200 reglas = Reglas(Estado.Ejercicio);
  AbrirMensajeProceso(Precalculo || reglas.ResumenComoPrecalculo
                          ? QStringLiteral("Generando borrador del precálculo del impuesto")
                          : QStringLiteral("Generando resumen del impuesto"),
                      false);
  ProcesarInformeRave(0, QStringLiteral("SOCIEDADES%1,Precalculo").arg(proyecto), QString());
  // Runs for these name prefixes before any item is written; after the writing below it would act
  // on the new texts.
  for (const char* prefijo : {"B", "C", "N"}) ProcesarInformeRave(7, N(prefijo), QString());
  if (Precalculo || reglas.ResumenLimpiaT1) ProcesarInformeRave(7, QStringLiteral("T1"), QString());
  const TParametrosActual& p = ParametrosActual();
  TAplicacion* a = ObtenerAplicacion();
  Poner("EtiTitulo", (Precalculo ? QStringLiteral("PRECÁLCULO IMPUESTO DE SOCIEDADES ")
                                 : QStringLiteral("IMPUESTO DE SOCIEDADES ")) +
                         QString::number(Estado.Ejercicio));
  // Without an application object the database part is empty and the name follows the dot.
  Poner("BNombre", (a ? a->BDatos : QString()) + QStringLiteral(". ") + p.Nombre);
  Poner("BTipo", TipoEmpresaResumenImpuesto200(p.TipoEmpresa));
  Poner("BNIF", p.CIF);
  Poner("BDomicilio", p.Direccion);
  Poner("BPoblacion", PoblacionResumenImpuesto200(p.CodigoPostal, p.Poblacion));
  Poner("BProvincia", p.Provincia);
  Poner("BTelefono", p.Telefono);
  // Stored boxes are written after the company items, each through the year's rule for marks and
  // brackets.
  FilasGrabadas(Estado, [&](const QString& Casilla, const QString& Tex) {
    ProcesarInformeRave(16, Casilla, TextoResumenImpuesto200(Estado.Ejercicio, Casilla, Tex));
  });
  CerrarMensajeProceso();
  // The report is called Precalculo in both modes; only the project, the title and the messages
  // differ.
  ProcesarInformeRave(5, QStringLiteral("Precalculo"), QString());
}
