/*
 * Reads the received-invoice entries of a period and the saved returns of a year for Modelos 111,
 * 115 and 123, and turns them into what a report needs. Both listings take the same path: a query
 * fills a list of plain rows, and a second function copies that list into an in-memory dataset
 * made from a definition string. Three things have to agree by hand: the column order of the
 * definition, the order in which the values are handed over, and the column names quoted in the
 * designs. Nothing is kept between calls.
 */
#include "tax/data/withholding/ListadosRetenciones.h"

#include <QVariantList>

#include "common/FuncionesFechas.h"
#include "data/ColumnasConsulta.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "tax/data/withholding/DeclaracionRetenciones.h"

namespace {

// Lower case for use inside a title, and indexed with the quarter less one, so the callers check 1
// to 4 first. The text is decoded as Latin-1, so it has to stay plain ASCII.
const char* const kTrimestres[] = {"primer trimestre", "segundo trimestre", "tercer trimestre", "cuarto trimestre"};

using columnas::Texto;
using columnas::Real;
using columnas::Entero;

// The boxes of the 111's summary: counts 1, 4 ... 25, bases 2, 5 ... 26,
// withheld 3, 6 ... 27.
double Suma111(TClientDataSet* q, int Primera) {
  // Primera picks the series (1, 2 or 3) and each step of three moves to the next of the nine
  // groups. Starting from 1, the step after 25 would be 28, the result box; the limit of 27 keeps
  // it out of the count.
  double s = 0;
  for (int n = Primera; n <= 27; n += 3) s += Real(q, QStringLiteral("CAS%1").arg(n));
  return s;
}

// Values go in by position, not by name: item 0 to the first column of the dataset's definition,
// and so on. A list in another order would fill the wrong columns.
void Anadir(TClientDataSet& Tabla, const QVariantList& Valores) {
  Tabla.Insert();
  for (int c = 0; c < Valores.size(); ++c) Tabla.FijarValorCampo(c, Valores.at(c));
  Tabla.Post();
}

}  // namespace

// Dates are whole numbers in the form yyyymmdd, so they compare in calendar order. Month 2 of 2016
// starts at 20160000 + 200 + 1 = 20160201, and DiasMes gives the last day.
TRangoModelo RangoListadoRetenciones(int Ejercicio, int Periodo, bool Mensual) {
  const int base = Ejercicio * 10000;
  if (Mensual) {
    if (Periodo < 1 || Periodo > 12) return {};
    return {base + Periodo * 100 + 1, base + Periodo * 100 + DiasMes(Periodo, Ejercicio)};
  }
  if (Periodo < 1 || Periodo > 4) return {};
  // Quarters start three months, that is 300, apart: the third of 2015 gives 20150000 + 600 + 101
  // = 20150701.
  return {base + (Periodo - 1) * 300 + 101, FinPeriodoRetenciones(Ejercicio, Periodo, false)};
}

QList<TFilaComprobacionRetenciones> FilasComprobacionRetenciones(int Modelo, int Ejercicio, int Periodo,
                                                                 bool Mensual) {
  const TRangoModelo r = RangoListadoRetenciones(Ejercicio, Periodo, Mensual);
  // A model other than 115 and 123 gets the filter of the 111. A period out of range is not
  // refused here; it reaches the filter as the range 0 to 0.
  const TCadenaFiltro filtro =
      Modelo == 115 ? FiltroModelo115(r) : Modelo == 123 ? FiltroModelo123(r) : FiltroModelo111(r);
  QList<TFilaComprobacionRetenciones> filas;
  const TConsultaAbierta q(AbrirConsulta(6, QStringLiteral("EJE,SER,COD"),
                                         QStringLiteral("EJE,SER,COD,FEC,CLIPRO,BASRET,PORRET,CUORET,NOMCLI,FAC"), 0,
                                         filtro));
  if (!q) return filas;
  for (q->First(); !q->Eof(); q->Next()) {
    TFilaComprobacionRetenciones f;
    // Taken before the row is added, hence the plus one.
    f.Linea = static_cast<int>(filas.size()) + 1;
    // Year 2015, series A and number 37 give "2015.A.37".
    f.Documento = Texto(q.get(), "EJE") + QLatin1Char('.') + Texto(q.get(), "SER") + QLatin1Char('.') +
                  QString::number(Entero(q.get(), QStringLiteral("COD")));
    f.Fecha = Entero(q.get(), QStringLiteral("FEC"));
    f.Proveedor = Texto(q.get(), "CLIPRO");
    f.Nombre = Texto(q.get(), "NOMCLI");
    f.Factura = Texto(q.get(), "FAC");
    f.Base = Real(q.get(), QStringLiteral("BASRET"));
    f.Porcentaje = Real(q.get(), QStringLiteral("PORRET"));
    f.Cuota = Real(q.get(), QStringLiteral("CUORET"));
    filas << f;
  }
  return filas;
}

QString PeriodoResumenRetenciones(int Periodo, bool Mensual) {
  if (Mensual) return Periodo >= 1 && Periodo <= 12 ? NombreMes(Periodo, false) : QString();
  if (Periodo < 1 || Periodo > 4) return QString();
  QString t = QString::fromLatin1(kTrimestres[Periodo - 1]);
  // The shared names are in lower case for the titles; here the text stands alone, so "segundo
  // trimestre" becomes "Segundo trimestre".
  t[0] = t[0].toUpper();
  return t;
}

QList<TFilaResumenRetenciones> FilasResumenRetenciones(int Modelo, int Ejercicio, bool Mensual) {
  const bool es111 = Modelo == 111;
  // The list has to name the columns read in the loop below. Each piece but the last ends in a
  // comma, so a new piece must go before IMPING or bring its own separator.
  QString campos = QStringLiteral("ANO,PER,TIPDEC,");
  if (es111) {
    for (int n = 1; n <= 28; ++n) campos += QStringLiteral("CAS%1,").arg(n);
  } else {
    campos += QStringLiteral("CAS1,CAS2,CAS3,");
  }
  campos += QStringLiteral("IMPING,FECLIS,FECFIC");
  QList<TFilaResumenRetenciones> filas;
  // The row numbers follow this order: within a period, kind 1 comes before the higher ones.
  const TConsultaAbierta q(AbrirConsulta(DiferenciasRetenciones(Modelo).Fichero, QStringLiteral("ANO,PER,TIPDEC"),
                                         campos, 0, TCadenaFiltro{Igual(QStringLiteral("ANO"), Ejercicio)}));
  if (!q) return filas;
  for (q->First(); !q->Eof(); q->Next()) {
    TFilaResumenRetenciones f;
    f.Linea = static_cast<int>(filas.size()) + 1;
    f.TipoDeclaracion = Entero(q.get(), QStringLiteral("TIPDEC"));
    f.Periodo = PeriodoResumenRetenciones(Entero(q.get(), QStringLiteral("PER")), Mensual);
    // Every kind except 1 is shown as complementary.
    f.NombreTipo = f.TipoDeclaracion == 1 ? QStringLiteral("Ordinaria") : QStringLiteral("Complementaria");
    if (es111) {
      // The boxes are read as doubles, so the summed count is rounded to the nearest whole number
      // instead of being cut.
      f.Perceptores = qRound(Suma111(q.get(), 1));
      // Adding nine doubles can leave a binary residue, which the rounding removes; the 115 and
      // 123 take single boxes as stored.
      f.Base = RedondearImporte(Suma111(q.get(), 2));
      f.Retenciones = RedondearImporte(Suma111(q.get(), 3));
      f.Resultado = Real(q.get(), QStringLiteral("CAS28"));
    } else {
      f.Perceptores = Entero(q.get(), QStringLiteral("CAS1"));
      f.Base = Real(q.get(), QStringLiteral("CAS2"));
      f.Retenciones = Real(q.get(), QStringLiteral("CAS3"));
    }
    f.AIngresar = Real(q.get(), QStringLiteral("IMPING"));
    f.FechaListado = Entero(q.get(), QStringLiteral("FECLIS"));
    f.FechaFichero = Entero(q.get(), QStringLiteral("FECFIC"));
    filas << f;
  }
  return filas;
}

TClientDataSet* TablaComprobacionRetenciones(int Modelo, const QList<TFilaComprobacionRetenciones>& Filas,
                                             const QString& Empresa, const QString& NombreEmpresa) {
  TClientDataSet* t =
      CrearTablaMemoria(QStringLiteral("Listado2_") + QString::number(Modelo), DefinicionComprobacionRetenciones());
  // The dataset has to exist before rows are inserted. The eleven values of each row follow
  // DefinicionComprobacionRetenciones column by column.
  t->CreateDataSet();
  for (const TFilaComprobacionRetenciones& f : Filas)
    Anadir(*t, {f.Linea, Empresa, NombreEmpresa, f.Documento, f.Fecha, f.Proveedor, f.Nombre, f.Factura, f.Base,
                f.Porcentaje, f.Cuota});
  t->First();
  return t;
}

TClientDataSet* TablaResumenRetenciones(int Modelo, const QList<TFilaResumenRetenciones>& Filas,
                                        const QString& Empresa, const QString& NombreEmpresa) {
  TClientDataSet* t =
      CrearTablaMemoria(QStringLiteral("Listado1_") + QString::number(Modelo), DefinicionResumenRetenciones(Modelo));
  t->CreateDataSet();
  for (const TFilaResumenRetenciones& f : Filas) {
    // These nine values are common to both layouts of DefinicionResumenRetenciones; the last three
    // depend on the model, with the listing date left out for the 111 to make room for its result.
    QVariantList v{f.Linea,      Empresa,    f.TipoDeclaracion, NombreEmpresa, f.Periodo,
                   f.NombreTipo, f.Perceptores, f.Base,         f.Retenciones};
    if (Modelo == 111)
      v << f.Resultado << f.AIngresar << f.FechaFichero;
    else
      v << f.AIngresar << f.FechaListado << f.FechaFichero;
    Anadir(*t, v);
  }
  t->First();
  return t;
}

QString DefinicionComprobacionRetenciones() {
  return QStringLiteral(
      "I_LIN*,S6_EMP,S50_NOMEMP,S20_DOC,I_FEC,S12_PRO,S40_NOM,S30_NUMFAC,R_BASRET,R_PORRET,R_CUORET");
}

// Both layouts have twelve columns and agree up to RETEN. A change here needs the same change in
// TablaResumenRetenciones, which fills by position.
QString DefinicionResumenRetenciones(int Modelo) {
  if (Modelo == 111)
    return QStringLiteral(
        "I_LIN*,S6_EMP,I_TIPDEC,S50_NOMEMP,S20_PER,S14_NOMTIP,I_NUMPER,R_BASE,R_RETEN,R_RESUL,R_IMPING,I_FECFIC");
  return QStringLiteral(
      "I_LIN*,S6_EMP,I_TIPDEC,S50_NOMEMP,S20_PER,S14_NOMTIP,I_NUMPER,R_BASE,R_RETEN,R_IMPING,I_FECLIS,I_FECFIC");
}

// {4} names the dataset column and {5} its caption, so a column renamed in the definition has to
// be renamed here. LIN is in the dataset but has no entry in this design.
QStringList CabeceraComprobacionRetenciones() {
  return {QStringLiteral("{1}1{3}1{4}EMP{5}Empresa{7}1{9}1"),
          QStringLiteral("{1}1{3}0{4}NOMEMP{5}Nombre Empresa{7}100{9}1"),
          QStringLiteral("{1}1{4}DOC{5}Documento{7}1{9}1"),
          QStringLiteral("{1}1{4}FEC{5}Fecha{7}120{9}4"),
          QStringLiteral("{1}1{4}NUMFAC{5}Nº Factura{7}220{9}1"),
          QStringLiteral("{1}1{4}PRO{5}Proveedor{7}350{9}2"),
          QStringLiteral("{1}1{4}NOM{7}460{9}1"),
          QStringLiteral("{1}1{4}BASRET{5}Base{7}750{8}99{9}14{23}*{25}*"),
          QStringLiteral("{1}1{4}PORRET{5}%{7}860{8}99{9}15"),
          QStringLiteral("{1}1{4}CUORET{5}Cuota{7}910{8}99{9}14{23}*{25}*")};
}

QStringList CabeceraResumenRetenciones(int Modelo) {
  QStringList c{QStringLiteral("{1}1{3}1{4}EMP{5}Empresa{7}1{9}2"),
                QStringLiteral("{1}1{3}0{4}NOMEMP{5}Nombre Empresa{7}100{9}1"),
                QStringLiteral("{1}1{4}TIPDEC{5}Tipo declaración{7}2000{9}2{21}1"),
                QStringLiteral("{1}1{4}NOMTIP{5}Descripción{7}100{9}1{21}0"),
                QStringLiteral("{1}1{4}PER{5}Periodo{7}1{9}1"),
                QStringLiteral("{1}1{4}NUMPER{5}Nº Perceptores{7}200{9}2"),
                QStringLiteral("{1}1{4}BASE{5}Base{7}300{9}14"),
                QStringLiteral("{1}1{4}RETEN{5}Retenciones{7}420{9}14")};
  if (Modelo == 111) {
    c << QStringLiteral("{1}1{4}RESUL{5}Resultado{7}540{9}14")
      << QStringLiteral("{1}1{4}IMPING{5}A ingresar{7}660{9}14{23}*{25}*");
  } else {
    // These models have no RESUL column, so the amount to pay carries the caption "Resultado".
    c << QStringLiteral("{1}1{4}IMPING{5}Resultado{7}540{9}14{23}*{25}*")
      << QStringLiteral("{1}1{4}FECLIS{5}Listado{7}700{9}4");
  }
  c << QStringLiteral("{1}1{4}FECFIC{5}Fichero{7}800{9}4");
  return c;
}

QString TituloComprobacionRetenciones(int Modelo, int Ejercicio, int Periodo, bool Mensual) {
  // The period brings its own trailing space. Out of range it stays empty, and the title still
  // reads with single spaces: "Listado de comprobación modelo 111 2015".
  QString periodo;
  if (Mensual) {
    if (Periodo >= 1 && Periodo <= 12) periodo = NombreMes(Periodo, false) + QLatin1Char(' ');
  } else if (Periodo >= 1 && Periodo <= 4) {
    periodo = QString::fromLatin1(kTrimestres[Periodo - 1]) + QLatin1Char(' ');
  }
  return QStringLiteral("Listado de comprobación modelo ") + QString::number(Modelo) + QLatin1Char(' ') + periodo +
         QString::number(Ejercicio);
}

QString TituloResumenRetenciones(int Modelo, int Ejercicio) {
  return QStringLiteral("Resumen declaraciones modelo ") + QString::number(Modelo) + QStringLiteral(" ejercicio ") +
         QString::number(Ejercicio);
}
