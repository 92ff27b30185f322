/*
 * Builds the declared lines of Modelo 347 from a year's invoice headers, under one of two sets of
 * rules. Calcular drives the run: it empties the working table, reads the headers, adds the
 * cash-criterion payments under the current rules and looks up the tax ids of generic subaccounts.
 * AcumularModelo347 merges headers by key and tax id, SuperaUmbral347 drops the small lines, and
 * the rest go to the working table before OrdenarDeclarados sorts the result. Under the current
 * rules the lines carry provisional keys 1, 2 and 3 and ids with a leading asterisk until that
 * last step.
 */
#include "tax/data/informative/CalculoModelo347.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Aplicacion.h"
#include "app/Fichero.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "data/AccesoRegistros.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/ConsultasTemporales.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "tax/data/FilasCalculo.h"

namespace {

constexpr int kAsientos = 6;
constexpr int kTrabajo347 = 435;
constexpr int kNIFComun = 45001;
constexpr int kPagosCaja = 76;

using filas_calculo::Centimos;

// The rows of a query and the row being read; each column is found by
// name once for the whole pass.
class TCampos {
 public:
  // Only a reference is kept, so the query result must outlive this object.
  explicit TCampos(const TResultadoSQL& Filas) : filas(Filas) {}
  const QList<QVariantList>& Filas() const { return filas.Filas; }
  // Stores a pointer to the row, not a copy. It must be called before the first Valor, which reads
  // through that pointer.
  void Fila(const QVariantList& Valores) { fila = &Valores; }
  const QVariant& Valor(const char* Nombre) {
    int i = -1;
    // Names are compared by address, not by text, which is enough for literals asked again from
    // the same place. The same text at another address only adds a second entry for the same
    // column.
    for (const auto& [n, k] : campos)
      if (n == Nombre) {
        i = k;
        break;
      }
    if (i < 0) {
      i = ColumnaLeida(filas, QString::fromLatin1(Nombre));
      // A column left out of the query stops the read instead of passing for an empty value.
      if (i < 0) throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(QString::fromLatin1(Nombre)));
      campos.push_back({Nombre, i});
    }
    return fila->at(i);
  }

 private:
  const TResultadoSQL& filas;
  const QVariantList* fila = nullptr;
  std::vector<std::pair<const char*, int>> campos;
};

QString Texto(TCampos& c, const char* Nombre) { return c.Valor(Nombre).toString().trimmed(); }
int Entero(TCampos& c, const char* Nombre) { return static_cast<int>(EnteroLeido(c.Valor(Nombre))); }
double Real(TCampos& c, const char* Nombre) { return RealLeido(c.Valor(Nombre)); }

// The current row of the query read by column as LeerColumnasFila asks.
struct TFilaCampos {
  TCampos& Campos;
  // The leading :: reaches the free function. Without it the name would resolve to this member,
  // which takes a single argument.
  QString Texto(const char* Nombre) const { return ::Texto(Campos, Nombre); }
  int Entero(const char* Nombre) const { return ::Entero(Campos, Nombre); }
  qint64 Entero64(const char* Nombre) const { return EnteroLeido(Campos.Valor(Nombre)); }
  double Real(const char* Nombre) const { return ::Real(Campos, Nombre); }
};

// The current row of a direct read, by column as LeerColumnasFila asks,
// each value read in place with no list of values per row. A name's place
// is found on its first use; the columns are asked in the same order on
// every row, so the place after the last one asked is tried first.
class TFilaDirecta {
 public:
  explicit TFilaDirecta(const TLecturaDirecta& Lectura) : lectura(Lectura) {}
  QString Texto(const char* Nombre) const { return lectura.Texto(Plaza(Nombre)).trimmed(); }
  int Entero(const char* Nombre) const { return static_cast<int>(lectura.Entero(Plaza(Nombre))); }
  qint64 Entero64(const char* Nombre) const { return lectura.Entero(Plaza(Nombre)); }
  double Real(const char* Nombre) const { return lectura.Real(Plaza(Nombre)); }

 private:
  int Plaza(const char* Nombre) const {
    // On the first row each name is searched for and appended. On later rows the first name is
    // found by the scan at place 0, which sets siguiente to 1, and the following names match here
    // at once without a scan.
    if (siguiente < plazas.size() && plazas[siguiente].first == Nombre) return plazas[siguiente++].second;
    for (size_t k = 0; k < plazas.size(); ++k)
      if (plazas[k].first == Nombre) {
        siguiente = k + 1;
        return plazas[k].second;
      }
    const int i = lectura.Columna(QString::fromLatin1(Nombre));
    if (i < 0) throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(QString::fromLatin1(Nombre)));
    plazas.push_back({Nombre, i});
    siguiente = plazas.size();
    return i;
  }
  const TLecturaDirecta& lectura;
  // Mutable because LeerCabecera receives the row as const, while reading it fills this list and
  // moves siguiente.
  mutable std::vector<std::pair<const char*, int>> plazas;
  mutable size_t siguiente = 0;
};

// Each column LeerCabecera asks for under the older rules has to be in this list, or the read
// throws.
const QString kCampos = QStringLiteral(
    "NO347_415_CLIPRO,GEN_415_CLIPRO,NIF_415_CLIPRO,NOM_415_CLIPRO,POS_415_CLIPRO,TIP_415_CLIPRO,PAI_415_CLIPRO,"
    "CLIPRO,CIFCLI,NOMCLI,TOTFAC,CUORET,ASITIP,ENMET,TRAINM,TIPFAC,TIPRET,IMP,SUB,FEC");

// From 15.2: the subaccount's identification type, the cash criterion and
// the key of the invoice's payments as well.
const QString kCamposActuales = QStringLiteral(
    "TIPIDE_415_CLIPRO,NO347_415_CLIPRO,GEN_415_CLIPRO,NIF_415_CLIPRO,NOM_415_CLIPRO,POS_415_CLIPRO,"
    "TIP_415_CLIPRO,PAI_415_CLIPRO,CLIPRO,CIFCLI,NOMCLI,TOTFAC,CUORET,ASITIP,ENMET,TRAINM,TIPFAC,TIPRET,IMP,SUB,"
    "SUB2,FEC,EJE,SER,COD");

// Dates are whole numbers in the form yyyymmdd, so 2015 runs from 20150101 to 20151231. NULL is
// admitted explicitly in the withholding and invoice types: in SQL a comparison with NULL is not
// true, and those rows would otherwise drop out.
TCadenaFiltro Filtro347Anual(int Ejercicio, TReglas347 Reglas) {
  const QString fec = QStringLiteral("FEC"), asitip = QStringLiteral("ASITIP"), tipret = QStringLiteral("TIPRET"),
                tipfac = QStringLiteral("TIPFAC");
  // The older releases read the leases (withholding type 2) as well.
  const TCondicion retenciones =
      Reglas == TReglas347::Anteriores
          ? MenorIgual(tipret, 0) || Igual(tipret, 2) || Igual(tipret, 3) || EsNulo(tipret)
          : MenorIgual(tipret, 0) || Igual(tipret, 3) || EsNulo(tipret);
  return TCadenaFiltro{
      MayorIgual(fec, Ejercicio * 10000 + 101),
      MenorIgual(fec, Ejercicio * 10000 + 1231),
      Igual(asitip, 1) || Igual(asitip, 2) || Igual(asitip, 10),
      retenciones,
      TCondicion("(DOB='' OR DOB=' ' OR DOB IS NULL)"_sql),
      (Distinto(tipfac, 2) && Distinto(tipfac, 3) && Distinto(tipfac, 7)) || EsNulo(tipfac),
      TCondicion("(NO347='' OR NO347 IS NULL)"_sql)};
}

// Works with TFilaCampos and TFilaDirecta alike, so both ways of reading yield the same header.
// The column tables are static, built once per reader type and shared by its rows.
template <typename F>
TCabecera347 LeerCabecera(const F& fila, TReglas347 Reglas) {
  using C = TCabecera347;
  static const columnas_consulta::TColumnasFila<C> columnas{
      .Textos = {{"SUB", &C::ClaveOperacion}, {"CIFCLI", &C::CIFFactura}, {"NOMCLI", &C::NombreFactura},
                 {"NIF_415_CLIPRO", &C::NIFSubcuenta}, {"NOM_415_CLIPRO", &C::NombreSubcuenta},
                 {"PAI_415_CLIPRO", &C::PaisSubcuenta}},
      .Enteros = {{"FEC", &C::Fecha}, {"ASITIP", &C::TipoAsiento}, {"TIPFAC", &C::TipoFactura},
                  {"TIPRET", &C::TipoRetencion}, {"POS_415_CLIPRO", &C::PostalSubcuenta},
                  {"TIP_415_CLIPRO", &C::TipoSubcuenta}},
      .Reales = {{"TOTFAC", &C::Total}, {"CUORET", &C::CuotaRetencion}, {"IMP", &C::Suplidos}},
      .Marcas = {{"ENMET", &C::Metalico}, {"TRAINM", &C::Inmueble}, {"NO347_415_CLIPRO", &C::SubcuentaExcluida},
                 {"GEN_415_CLIPRO", &C::SubcuentaGenerica}}};
  // From 15.2, with the key of the invoice's payments.
  static const columnas_consulta::TColumnasFila<C> actuales{
      .Textos = {{"EJE", &C::EjercicioAsiento}, {"SER", &C::Serie}},
      .Enteros = {{"TIPIDE_415_CLIPRO", &C::TipoIdentificacion}},
      .Marcas = {{"SUB2", &C::CriterioCaja}}};
  TCabecera347 c;
  columnas_consulta::LeerColumnasFila(c, fila, columnas);
  // These columns are only in kCamposActuales; asking for them under the older rules would throw.
  if (Reglas == TReglas347::Actuales) {
    columnas_consulta::LeerColumnasFila(c, fila, actuales);
    c.Codigo = fila.Entero64("COD");
  }
  return c;
}

// The separator keeps neighbouring parts apart: without it "1" with "23" and "12" with "3" would
// both give "123" and mix the payments of two invoices.
QString ClavePago(const QString& Ejercicio, const QString& Serie, qint64 Documento) {
  return Ejercicio + QChar(0x1F) + Serie + QChar(0x1F) + QString::number(Documento);
}

// The year's payments of the cash-criterion invoices among Cabeceras,
// read in one query of file 76 and summed per invoice in memory.
void SumarPagosCaja(int Ejercicio, QList<TCabecera347>& Cabeceras) {
  // The query is skipped when no header uses the cash criterion.
  bool alguna = false;
  for (const TCabecera347& c : Cabeceras) alguna = alguna || c.CriterioCaja;
  if (!alguna) return;
  QHash<QString, double> pagos;
  {
    const TResultadoSQL filas =
        LeerConsultaFilas(kPagosCaja, QStringLiteral("EJE,SER,DOC,LIN"), QStringLiteral("EJE,SER,DOC,IMPPAG"), 0,
                          FiltroPagosCaja347(Ejercicio));
    TCampos campos(filas);
    for (const QVariantList& fila : campos.Filas()) {
      campos.Fila(fila);
      // A key not yet present starts at 0.0, so the first payment of an invoice needs no special
      // case. The sum is rounded after each payment so that binary residue does not build up.
      double& suma = pagos[ClavePago(Texto(campos, "EJE"), Texto(campos, "SER"), EnteroLeido(campos.Valor("DOC")))];
      suma = RedondearImporte(suma + Real(campos, "IMPPAG"));
    }
  }
  // An invoice with no payment in the year gets 0. The header's Codigo is matched against the
  // payment's DOC.
  for (TCabecera347& c : Cabeceras)
    if (c.CriterioCaja) c.ImporteCaja = pagos.value(ClavePago(c.EjercicioAsiento, c.Serie, c.Codigo));
}

// The party tax ids of headers as the rules of Reglas build them, each
// typed text normalised once (a party's invoices repeat its tax id).
class TNIFsCabeceras {
 public:
  // A generic subaccount stands for many parties, so the id comes from the invoice and not from
  // the subaccount. Under the current rules identification type 2 keeps the whole id behind an
  // asterisk, which OrdenarDeclarados later uses to move it to NIFIntracomunitario; other ids are
  // cut to nine characters.
  QString NIF(const TCabecera347& c, TReglas347 Reglas) {
    if (c.SubcuentaGenerica) return Normalizado(c.CIFFactura).left(9);
    const QString nif = Normalizado(c.NIFSubcuenta);
    if (Reglas == TReglas347::Actuales && c.TipoIdentificacion == 2) return QLatin1Char('*') + nif;
    return nif.left(9);
  }

 private:
  // The reference points into the hash and may not survive the next insertion, so the caller must
  // copy or use it at once, as NIF does.
  const QString& Normalizado(const QString& Texto) {
    auto it = hechos.constFind(Texto);
    if (it == hechos.constEnd()) it = hechos.insert(Texto, NormalizarTexto(Texto, 2, 14).trimmed());
    return *it;
  }
  QHash<QString, QString> hechos;
};

// The common register's postcode and country of the tax ids of generic
// subaccounts, read in one query over the range of the ids met.
QHash<QString, std::pair<int, QString>> LeerNIFComunes(const QList<TCabecera347>& Cabeceras) {
  QHash<QString, std::pair<int, QString>> r;
  TAplicacion* a = ObtenerAplicacion();
  // With no common register the result is empty, and generic parties end up without province or
  // country.
  if (!a || !a->HayVZKComun) return r;
  QSet<QString> buscados;
  QString menor, mayor;
  TNIFsCabeceras nifs;
  for (const TCabecera347& c : Cabeceras) {
    if (!c.SubcuentaGenerica) continue;
    // The rules passed make no difference here: for a generic subaccount NIF returns before
    // looking at them. The ids therefore match those AcumularModelo347 looks up.
    const QString nif = nifs.NIF(c, TReglas347::Actuales);
    if (nif.isEmpty() || buscados.contains(nif)) continue;
    buscados.insert(nif);
    // The smallest and largest id bound the query, which can also return ids nobody asked for; the
    // check against buscados discards those.
    if (menor.isEmpty() || nif < menor) menor = nif;
    if (mayor.isEmpty() || nif > mayor) mayor = nif;
  }
  if (buscados.isEmpty()) return r;
  const QString campo = QStringLiteral("NIF");
  const TResultadoSQL filas = LeerConsultaFilas(kNIFComun, campo, QStringLiteral("NIF,POS,PAI"), 0,
                                                TCadenaFiltro{MayorIgual(campo, menor), MenorIgual(campo, mayor)});
  TCampos campos(filas);
  for (const QVariantList& fila : campos.Filas()) {
    campos.Fila(fila);
    const QString nif = Texto(campos, "NIF");
    if (buscados.contains(nif)) r.insert(nif, {Entero(campos, "POS"), Texto(campos, "PAI")});
  }
  return r;
}

// The lines in the column order of working table 435.
QList<QVariantList> FilasTrabajo(int Ejercicio, int TipoDeclaracion, const QList<TLineaDeclarado347>& Lineas) {
  // Values are matched to columns by position, so a change of order here needs the same change in
  // the table.
  QList<QVariantList> filas;
  auto marca = [](bool b) { return b ? QStringLiteral("*") : QString(); };
  for (const TLineaDeclarado347& l : Lineas)
    filas << QVariantList{qlonglong(Ejercicio), qlonglong(TipoDeclaracion), qlonglong(l.Linea), l.Clave,
                          l.Nombre, l.NIF, l.NIFRepresentante, qlonglong(l.Provincia), l.Pais, l.Importe,
                          l.Trimestre[0], l.Trimestre[1], l.Trimestre[2], l.Trimestre[3], l.Sujetas,
                          l.SujetasTrimestre[0], l.SujetasTrimestre[1], l.SujetasTrimestre[2],
                          l.SujetasTrimestre[3], l.Metalico, qlonglong(l.AnoMetalico), marca(l.Seguro),
                          marca(l.Local), l.NIFIntracomunitario, l.ImporteCaja, marca(l.IVACaja),
                          marca(l.SujetoPasivo), marca(l.RegimenAduanero)};
  return filas;
}

// Replaces the whole content of the working table, whatever year or type it held. An empty list
// just clears it, which is how Calcular begins.
void RehacerTrabajo(int Ejercicio, int TipoDeclaracion, const QList<TLineaDeclarado347>& Lineas) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) throw ErrorBaseDatos(QStringLiteral("No se ha creado el fichero temporal"));
  const TFichero* def = DefinicionTemporal(*a, kTrabajo347);
  if (!def) throw ErrorBaseDatos(QStringLiteral("No se ha creado el fichero temporal"));
  EjecutarTemporales(*a, QStringLiteral("DELETE FROM ") + ColumnaSQL(def->Nombre()), {});
  if (!Lineas.isEmpty()) EscribirFilasTemporales(*a, kTrabajo347, FilasTrabajo(Ejercicio, TipoDeclaracion, Lineas));
}

}  // namespace

QString CamposModelo347(TReglas347 Reglas) { return Reglas == TReglas347::Anteriores ? kCampos : kCamposActuales; }
TCadenaFiltro FiltroModelo347(int Ejercicio, TReglas347 Reglas) { return Filtro347Anual(Ejercicio, Reglas); }
// The range is on the payment date, so a payment made the following January is left out even when
// its invoice belongs to Ejercicio.
TCadenaFiltro FiltroPagosCaja347(int Ejercicio) {
  const QString fec = QStringLiteral("FECPAG");
  return TCadenaFiltro{MayorIgual(fec, Ejercicio * 10000 + 101), MenorIgual(fec, Ejercicio * 10000 + 1231)};
}

// Tested from the last quarter back: 20150630 is below 20150701 but not below 20150401, so it
// gives 2. A date outside the year still gives 1 or 4, which keeps the quarter index within
// bounds.
int Trimestre347(int Ejercicio, int Fecha) {
  const int base = Ejercicio * 10000;
  if (Fecha >= base + 1001) return 4;
  if (Fecha >= base + 701) return 3;
  if (Fecha >= base + 401) return 2;
  return 1;
}

// Merges headers into lines in the order they come. The first header of a key and tax id creates
// the line and settles its name, province and country; later ones only add amounts. The function
// reads no data itself: ImporteCaja must already be filled in, and Comun may be empty.
QList<TLineaDeclarado347> AcumularModelo347(int Ejercicio, const QList<TCabecera347>& Cabeceras,
                                            const TBuscarNIFComun347& Comun, TReglas347 Reglas) {
  const bool actuales = Reglas == TReglas347::Actuales;
  QList<TLineaDeclarado347> lineas;
  QHash<std::pair<QString, QString>, int> indice;  // (key, tax id) -> position in lineas
  TNIFsCabeceras nifs;
  // For years before 2011 the quarters are not filled and only the annual amounts add up.
  const bool trimestral = Ejercicio >= 2011;
  for (const TCabecera347& c : Cabeceras) {
    if (actuales) {
      // Received invoices of kind 8, and imports of investment goods (kind
      // 9) like the other imports: customs operations, not a supplier's.
      if (c.TipoAsiento == 2 && (c.TipoFactura == 8 || c.TipoFactura == 9)) continue;
    } else if (c.TipoAsiento == 2 && (c.TipoFactura == 8 || c.TipoRetencion == 2)) {
      continue;
    }
    if (c.SubcuentaExcluida) continue;
    const int q = Trimestre347(Ejercicio, c.Fecha) - 1;
    // Only the older rules mark leases. Those on received invoices were skipped above, so the mark
    // can come only from the other entry types.
    const bool arrendamiento = !actuales && c.TipoRetencion == 2 && Centimos(c.CuotaRetencion) != 0;

    const QString nif = nifs.NIF(c, Reglas);
    QString nombre, pais;
    int provincia = 0;
    // The generic subaccount's own name and address say nothing about the party, so the name comes
    // from the invoice and the address from the common register. If the id is not found there, the
    // province stays 0 and the country empty.
    if (c.SubcuentaGenerica) {
      nombre = c.NombreFactura;
      int postal = 0;
      QString paisComun;
      if (Comun && Comun(nif, postal, paisComun)) {
        provincia = ProvinciaPostal(postal);
        pais = paisComun;
      }
    } else {
      nombre = c.NombreSubcuenta;
      // Under the current rules identification type 2 gets province 99 regardless of the postcode.
      provincia = actuales && c.TipoIdentificacion == 2 ? 99 : ProvinciaPostal(c.PostalSubcuenta);
      pais = c.PaisSubcuenta;
    }
    // Spain is held as an empty country, so a line shows a country only when it is another one.
    if (pais.trimmed() == QStringLiteral("ES")) pais.clear();

    // The withholding is added back and the disbursements are taken off: a total of 1060.00 with
    // 150.00 withheld and 10.00 of disbursements gives 1200.00.
    const double importe = RedondearImporte(c.Total + c.CuotaRetencion - c.Suplidos);
    const double metalico = c.Metalico ? importe : 0.0;
    const double sujetas = c.Inmueble ? importe : 0.0;

    QString clave;
    double caja = 0.0;
    // The order of the tests decides the key. The cash criterion comes first and turns entry types
    // 1 and 2 into keys "1" and "2", so these amounts stay on a line apart from the same party's B
    // or A. Received invoices of kind 6 get "3" for the same reason. Only then do the typed key,
    // the subaccount's type and finally the entry type count.
    if (actuales && c.CriterioCaja) {
      clave = QString::number(c.TipoAsiento);
      caja = RedondearImporte(c.ImporteCaja);
    } else if (actuales && c.TipoAsiento == 2 && c.TipoFactura == 6)
      clave = QStringLiteral("3");
    else if (c.TipoAsiento == 10)
      clave = c.ClaveOperacion;
    else if (c.TipoSubcuenta == 1)
      clave = QStringLiteral("B");
    else if (c.TipoSubcuenta == 2)
      clave = QStringLiteral("A");
    else
      clave = c.TipoAsiento == 1 ? QStringLiteral("B") : QStringLiteral("A");

    const std::pair<QString, QString> k{clave, nif};
    const auto encontrada = indice.constFind(k);
    // Headers without a tax id are not merged, since an empty id would join unrelated parties;
    // each gets a line of its own.
    if (!nif.isEmpty() && encontrada != indice.constEnd()) {
      TLineaDeclarado347& l = lineas[*encontrada];
      l.Importe = RedondearImporte(l.Importe + importe);
      l.Metalico = RedondearImporte(l.Metalico + metalico);
      l.Sujetas = RedondearImporte(l.Sujetas + sujetas);
      l.ImporteCaja = RedondearImporte(l.ImporteCaja + caja);
      if (trimestral) {
        l.Trimestre[q] = RedondearImporte(l.Trimestre[q] + importe);
        l.SujetasTrimestre[q] = RedondearImporte(l.SujetasTrimestre[q] + sujetas);
      }
      continue;
    }
    TLineaDeclarado347 l;
    l.Linea = static_cast<int>(lineas.size()) + 1;
    l.Clave = clave;
    l.Nombre = nombre;
    l.NIF = nif;
    l.Provincia = provincia;
    l.Pais = pais;
    l.Importe = importe;
    l.Metalico = metalico;
    l.AnoMetalico = Ejercicio;
    l.Sujetas = sujetas;
    l.Local = arrendamiento;
    l.ImporteCaja = caja;
    if (trimestral) {
      l.Trimestre[q] = importe;
      l.SujetasTrimestre[q] = sujetas;
    }
    // Done before the line is appended, when the size of the list is still the position the new
    // line will take.
    if (!nif.isEmpty()) indice.insert(k, static_cast<int>(lineas.size()));
    lineas << l;
  }
  return lineas;
}

bool SuperaUmbral347(const TLineaDeclarado347& Linea, TReglas347 Reglas) {
  // The absolute value keeps parties whose balance is negative: -4000.00 counts as 400000 cents
  // and passes.
  const qint64 c = std::llabs(Centimos(Linea.Importe));
  const QString k = Linea.Clave.trimmed();
  // Key C has a lower limit: 300.50 is dropped and 300.51 kept.
  if (k == QStringLiteral("C")) return c >= 30051;
  static const QStringList anteriores{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D"),
                                      QStringLiteral("E")};
  static const QStringList actuales{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D"),
                                    QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
  // The amount must exceed 3005.06, so 300506 cents are dropped and 300507 kept. The cash, reverse
  // and other provisional keys are compared before OrdenarDeclarados changes them, which is why
  // "1", "2" and "3" are listed.
  if ((Reglas == TReglas347::Anteriores ? anteriores : actuales).contains(k)) return c >= 300507;
  // A key outside the list is kept whatever its amount, such as E under the current rules.
  return true;
}

// Sorts by key and then tax id for the older rules, leaving keys and ids as they are. The sort is
// stable, so lines equal in both, such as those without a tax id, keep their relative order.
void OrdenarDeclarados(QList<TLineaDeclarado347>& Lineas, bool TrasCalculo, int Ejercicio) {
  std::stable_sort(Lineas.begin(), Lineas.end(), [](const TLineaDeclarado347& a, const TLineaDeclarado347& b) {
    const int c = QString::compare(a.Clave, b.Clave);
    if (c != 0) return c < 0;
    return QString::compare(a.NIF, b.NIF) < 0;
  });
  int n = 0;
  for (TLineaDeclarado347& l : Lineas) {
    l.Linea = ++n + 1;
    // After a calculation, cash up to and including 6000.00 is cleared together with its year;
    // 6000.01 stays. Accumulating gives each line a year, so this also removes it from lines with
    // no cash.
    if (TrasCalculo && Centimos(l.Metalico) <= 600000) {
      l.Metalico = 0.0;
      l.AnoMetalico = 0;
    } else if (Centimos(l.Importe) != 0 && Centimos(l.Metalico) != 0 && l.AnoMetalico == 0) {
      l.AnoMetalico = Ejercicio;
    }
  }
}

void CompactarDeclarados(QList<TLineaDeclarado347>& Lineas, int Ejercicio) {
  int n = 0;
  for (TLineaDeclarado347& l : Lineas) l.Linea = ++n;
  // Passing false keeps cash amounts of 6000.00 or less, which a calculation would clear.
  OrdenarDeclarados(Lineas, false, Ejercicio);
}

// The version for the current rules: it sorts, renumbers from 1 and turns the provisional keys and
// ids into final fields. The sort sees the keys before they change, so lines with "1", "2" or "3"
// come ahead of the letters and keep that place after becoming B or A. A later call sorts by the
// final letters, and the order can then differ.
void OrdenarDeclarados(QList<TLineaDeclarado347>& Lineas, const TOrdenDeclarados347& Orden) {
  std::stable_sort(Lineas.begin(), Lineas.end(), [](const TLineaDeclarado347& a, const TLineaDeclarado347& b) {
    const int c = QString::compare(a.Clave, b.Clave);
    if (c != 0) return c < 0;
    return QString::compare(a.NIF, b.NIF) < 0;
  });
  auto sinTrimestres = [](TLineaDeclarado347& l) {
    for (int q = 0; q < 4; ++q) l.Trimestre[q] = l.SujetasTrimestre[q] = 0.0;
  };
  int n = 0;
  for (TLineaDeclarado347& l : Lineas) {
    l.Linea = ++n;
    if (Orden.Depurar && Centimos(l.Metalico) <= 600000) {
      l.Metalico = 0.0;
      l.AnoMetalico = 0;
    } else if (Centimos(l.Importe) != 0 && Centimos(l.Metalico) != 0 && l.AnoMetalico == 0) {
      l.AnoMetalico = Orden.Ejercicio;
    }
    const QString k = l.Clave.trimmed();
    // The cash criterion moves from the key to the IVACaja mark: "1" becomes B and "2" becomes A.
    // These lines carry annual amounts only, so their quarters are cleared.
    if (k == QStringLiteral("1") || k == QStringLiteral("2")) {
      l.Clave = k == QStringLiteral("1") ? QStringLiteral("B") : QStringLiteral("A");
      l.IVACaja = true;
      sinTrimestres(l);
    } else if (k == QStringLiteral("3")) {
      l.Clave = QStringLiteral("A");
      l.SujetoPasivo = true;
    }
    // The asterisk is dropped and NIF left empty, so the id is held in just one of the two fields.
    // On a second pass the empty NIF fails this test and NIFIntracomunitario is preserved.
    if (l.NIF.startsWith(QLatin1Char('*'))) {
      l.NIFIntracomunitario = l.NIF.mid(1);
      l.NIF.clear();
    }
    // With ComPropietarios set the quarters are cleared on each line, whatever its key.
    if (Orden.ComPropietarios) sinTrimestres(l);
  }
}

void CompactarDeclarados(QList<TLineaDeclarado347>& Lineas, const TOrdenDeclarados347& Orden) {
  int n = 0;
  for (TLineaDeclarado347& l : Lineas) l.Linea = ++n;
  // Works on a copy so that the caller's options keep their own Depurar while cash amounts of
  // 6000.00 or less survive here.
  TOrdenDeclarados347 o = Orden;
  o.Depurar = false;
  OrdenarDeclarados(Lineas, o);
}

namespace {

TResultadoCalculo347 Calcular(int Ejercicio, int TipoDeclaracion, TReglas347 Reglas, bool ComPropietarios) {
  TResultadoCalculo347 r;
  AbrirMensajeProceso(QStringLiteral("Calculando Modelo 347"), true);
  // The destructor closes the progress message on each way out: normal end, cancellation or
  // exception.
  struct Cierre {
    ~Cierre() { CerrarMensajeProceso(); }
  } cierre;
  // Emptied before reading, so a cancelled run does not leave the lines of an earlier one behind.
  RehacerTrabajo(Ejercicio, TipoDeclaracion, {});

  QList<TCabecera347> cabeceras;
  {
    // The day shown while reading, written once for each date.
    int fecha = -1;
    QString dia;
    // Returns false once the user cancels, which ends either reading loop. The header at hand is
    // then not added.
    auto anotar = [&](TCabecera347&& c) {
      if (c.Fecha != fecha) {
        fecha = c.Fecha;
        dia = QDate(c.Fecha / 10000, c.Fecha / 100 % 100, c.Fecha % 100).toString(QStringLiteral("dd/MM/yyyy"));
      }
      if (ActualizarMensajeProceso(dia)) {
        r.Cancelado = true;
        return false;
      }
      cabeceras << std::move(c);
      return true;
    };
    const QString orden = QStringLiteral("EJE,FEC,SER,COD");
    TLecturaDirecta lectura;
    // If the direct read cannot be opened, the same fields, order and filter go through an
    // ordinary query, so the headers do not depend on the path taken.
    if (lectura.Abrir(kAsientos, orden, CamposModelo347(Reglas), 0, Filtro347Anual(Ejercicio, Reglas))) {
      const TFilaDirecta fila(lectura);
      while (lectura.Siguiente())
        if (!anotar(LeerCabecera(fila, Reglas))) break;
    } else {
      const TResultadoSQL filas =
          LeerConsultaFilas(kAsientos, orden, CamposModelo347(Reglas), 0, Filtro347Anual(Ejercicio, Reglas));
      TCampos campos(filas);
      for (const QVariantList& f : filas.Filas) {
        campos.Fila(f);
        if (!anotar(LeerCabecera(TFilaCampos{campos}, Reglas))) break;
      }
    }
    // Leaves with Cancelado set and no lines, before anything is accumulated.
    if (r.Cancelado) return r;
  }
  // Must come before AcumularModelo347, which copies ImporteCaja into the lines.
  if (Reglas == TReglas347::Actuales) SumarPagosCaja(Ejercicio, cabeceras);

  // The common register, read once for the tax ids of generic subaccounts.
  const QHash<QString, std::pair<int, QString>> comunes = LeerNIFComunes(cabeceras);
  TBuscarNIFComun347 comun;
  if (!comunes.isEmpty())
    comun = [&comunes](const QString& NIF, int& Postal, QString& Pais) {
      const auto v = comunes.constFind(NIF);
      if (v == comunes.constEnd()) return false;
      Postal = v->first;
      Pais = v->second;
      return true;
    };

  const QList<TLineaDeclarado347> todas = AcumularModelo347(Ejercicio, cabeceras, comun, Reglas);
  ActualizarMensajeProceso(QStringLiteral("Leyendo registros de importe superior a 3005.06 €"));
  for (const TLineaDeclarado347& l : todas)
    if (SuperaUmbral347(l, Reglas)) r.Lineas << l;
  // Written before sorting, so the table receives the lines in accumulation order, with their
  // provisional keys and ids, while the returned list is changed afterwards.
  RehacerTrabajo(Ejercicio, TipoDeclaracion, r.Lineas);
  ActualizarMensajeProceso(QStringLiteral("Cargando datos en tabla de detalle"));
  ActualizarMensajeProceso(QStringLiteral("Ordenando registros por N.I.F."));
  if (Reglas == TReglas347::Anteriores)
    OrdenarDeclarados(r.Lineas, true, Ejercicio);
  else
    OrdenarDeclarados(r.Lineas, TOrdenDeclarados347{.Depurar = true, .Ejercicio = Ejercicio,
                                                     .ComPropietarios = ComPropietarios});
  return r;
}

}  // namespace

// The number of arguments selects the rules: two give the older ones, three the current ones.
// Adding or dropping the last argument in a call therefore changes the whole calculation.
TResultadoCalculo347 CalcularModelo347(int Ejercicio, int TipoDeclaracion) {
  return Calcular(Ejercicio, TipoDeclaracion, TReglas347::Anteriores, false);
}

TResultadoCalculo347 CalcularModelo347(int Ejercicio, int TipoDeclaracion, bool ComPropietarios) {
  return Calcular(Ejercicio, TipoDeclaracion, TReglas347::Actuales, ComPropietarios);
}
