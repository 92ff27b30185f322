/*
 * Builds a year's lines of declared third parties from the entry headers in file 6.
 * CalcularModelo347 empties working table 435, reads the filtered headers, has AcumularModelo347
 * merge them by key and tax id, drops the lines under the threshold, writes the rest to the table
 * and returns them sorted. The accumulation, threshold and sorting functions work only on lists
 * passed to them, so they need no open database. Amounts travel as doubles rounded after each sum,
 * and comparisons are made in whole cents.
 */
#include "tax/data/CalculoModelo347.h"

#include <QDate>
#include <QHash>
#include <QVariant>
#include <algorithm>
#include <cmath>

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

namespace {

constexpr int kAsientos = 6;
constexpr int kTrabajo347 = 435;
constexpr int kNIFComun = 45001;

// Rounds instead of truncating, because a product such as 3005.07 * 100 may fall just short of the
// integer and fail a threshold by one cent.
qint64 Centimos(double Importe) { return std::llround(Importe * 100.0); }

// Only a lone asterisk counts as set, blanks around it ignored; any other text reads as not set.
bool Marca(const QString& Texto) { return Texto.trimmed() == QStringLiteral("*"); }

// The first two digits of a postcode written as five digits.
int ProvinciaPostal(int Postal) {
  // The padding restores the leading zero lost in an integer: 8001 becomes "08001" and gives 8,
  // where the bare number would give 80. A postcode of 0 gives province 0.
  return QStringLiteral("%1").arg(Postal, 5, 10, QLatin1Char('0')).left(2).toInt();
}

QString Texto(TClientDataSet* c, const char* Nombre) {
  return c->FieldByName(QString::fromLatin1(Nombre))->AsString().trimmed();
}
int Entero(TClientDataSet* c, const char* Nombre) {
  return static_cast<int>(c->FieldByName(QString::fromLatin1(Nombre))->AsInteger());
}
double Real(TClientDataSet* c, const char* Nombre) {
  return c->FieldByName(QString::fromLatin1(Nombre))->AsFloat();
}

// LeerCabecera fetches its columns by name from a query opened with this list, so a field added
// there must be added here too.
const QString kCampos = QStringLiteral(
    "NO347_415_CLIPRO,GEN_415_CLIPRO,NIF_415_CLIPRO,NOM_415_CLIPRO,POS_415_CLIPRO,TIP_415_CLIPRO,PAI_415_CLIPRO,"
    "CLIPRO,CIFCLI,NOMCLI,TOTFAC,CUORET,ASITIP,ENMET,TRAINM,TIPFAC,TIPRET,IMP,SUB,FEC");

// Dates are yyyymmdd integers, so 2014 spans 20140101 to 20141231. The null tests are needed
// because in SQL a comparison with null is never true, and entries without a type would drop out.
// Retention type 2 passes here; AcumularModelo347 later discards it for entries of type 2 only.
TCadenaFiltro Filtro347Anual(int Ejercicio) {
  const QString fec = QStringLiteral("FEC"), asitip = QStringLiteral("ASITIP"), tipret = QStringLiteral("TIPRET"),
                tipfac = QStringLiteral("TIPFAC");
  return TCadenaFiltro{
      MayorIgual(fec, Ejercicio * 10000 + 101),
      MenorIgual(fec, Ejercicio * 10000 + 1231),
      Igual(asitip, 1) || Igual(asitip, 2) || Igual(asitip, 10),
      MenorIgual(tipret, 0) || Igual(tipret, 2) || Igual(tipret, 3) || EsNulo(tipret),
      TCondicion("(DOB='' OR DOB=' ' OR DOB IS NULL)"_sql),
      (Distinto(tipfac, 2) && Distinto(tipfac, 3) && Distinto(tipfac, 7)) || EsNulo(tipfac),
      TCondicion("(NO347='' OR NO347 IS NULL)"_sql)};
}

TCabecera347 LeerCabecera(TClientDataSet* q) {
  TCabecera347 c;
  c.Fecha = Entero(q, "FEC");
  c.TipoAsiento = Entero(q, "ASITIP");
  c.TipoFactura = Entero(q, "TIPFAC");
  c.TipoRetencion = Entero(q, "TIPRET");
  c.Total = Real(q, "TOTFAC");
  c.CuotaRetencion = Real(q, "CUORET");
  c.Suplidos = Real(q, "IMP");
  c.Metalico = Marca(Texto(q, "ENMET"));
  c.Inmueble = Marca(Texto(q, "TRAINM"));
  c.ClaveOperacion = Texto(q, "SUB");
  c.CIFFactura = Texto(q, "CIFCLI");
  c.NombreFactura = Texto(q, "NOMCLI");
  c.SubcuentaExcluida = Marca(Texto(q, "NO347_415_CLIPRO"));
  c.SubcuentaGenerica = Marca(Texto(q, "GEN_415_CLIPRO"));
  c.NIFSubcuenta = Texto(q, "NIF_415_CLIPRO");
  c.NombreSubcuenta = Texto(q, "NOM_415_CLIPRO");
  c.PostalSubcuenta = Entero(q, "POS_415_CLIPRO");
  c.TipoSubcuenta = Entero(q, "TIP_415_CLIPRO");
  c.PaisSubcuenta = Texto(q, "PAI_415_CLIPRO");
  return c;
}

// The lines in the column order of working table 435.
QList<QVariantList> FilasTrabajo(int Ejercicio, int TipoDeclaracion, const QList<TLineaDeclarado347>& Lineas) {
  QList<QVariantList> filas;
  auto marca = [](bool b) { return b ? QStringLiteral("*") : QString(); };
  for (const TLineaDeclarado347& l : Lineas)
    filas << QVariantList{qlonglong(Ejercicio), qlonglong(TipoDeclaracion), qlonglong(l.Linea), l.Clave,
                          l.Nombre, l.NIF, l.NIFRepresentante, qlonglong(l.Provincia), l.Pais, l.Importe,
                          l.Trimestre[0], l.Trimestre[1], l.Trimestre[2], l.Trimestre[3], l.Sujetas,
                          l.SujetasTrimestre[0], l.SujetasTrimestre[1], l.SujetasTrimestre[2],
                          l.SujetasTrimestre[3], l.Metalico, qlonglong(l.AnoMetalico), marca(l.Seguro),
                          marca(l.Local)};
  return filas;
}

// Deletes every row whatever its year, then writes the given lines, so the table holds one
// calculation at a time. An empty list just clears it. Throws when there is no application or no
// definition of the table.
void RehacerTrabajo(int Ejercicio, int TipoDeclaracion, const QList<TLineaDeclarado347>& Lineas) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) throw ErrorBaseDatos(QStringLiteral("No se ha creado el fichero temporal"));
  const TFichero* def = DefinicionTemporal(*a, kTrabajo347);
  if (!def) throw ErrorBaseDatos(QStringLiteral("No se ha creado el fichero temporal"));
  EjecutarTemporales(*a, QStringLiteral("DELETE FROM ") + ColumnaSQL(def->Nombre()), {});
  if (!Lineas.isEmpty()) EscribirFilasTemporales(*a, kTrabajo347, FilasTrabajo(Ejercicio, TipoDeclaracion, Lineas));
}

}  // namespace

QString CamposModelo347() { return kCampos; }
TCadenaFiltro FiltroModelo347(int Ejercicio) { return Filtro347Anual(Ejercicio); }

// Compares from the latest quarter back, so the first match decides: for 2014, 20140331 gives 1
// and 20140401 gives 2. The result stays within 1 to 4 even for dates outside the year, which
// keeps it usable as an array index once 1 is subtracted.
int Trimestre347(int Ejercicio, int Fecha) {
  const int base = Ejercicio * 10000;
  if (Fecha >= base + 1001) return 4;
  if (Fecha >= base + 701) return 3;
  if (Fecha >= base + 401) return 2;
  return 1;
}

QList<TLineaDeclarado347> AcumularModelo347(int Ejercicio, const QList<TCabecera347>& Cabeceras,
                                            const TBuscarNIFComun347& Comun) {
  QList<TLineaDeclarado347> lineas;
  // Holds positions and not pointers, since the list may move its elements as it grows.
  QHash<QString, int> indice;  // key + "|" + tax id -> position in lineas
  const bool trimestral = Ejercicio >= 2011;
  for (const TCabecera347& c : Cabeceras) {
    if (c.TipoAsiento == 2 && (c.TipoFactura == 8 || c.TipoRetencion == 2)) continue;
    if (c.SubcuentaExcluida) continue;
    const int q = Trimestre347(Ejercicio, c.Fecha) - 1;
    const bool arrendamiento = c.TipoRetencion == 2 && Centimos(c.CuotaRetencion) != 0;

    // A generic subaccount stands for many parties, so the identity comes from the invoice;
    // otherwise from the subaccount. The id is cut to nine characters before it serves as lookup
    // and merge key.
    const QString nif =
        NormalizarTexto(c.SubcuentaGenerica ? c.CIFFactura : c.NIFSubcuenta, 2, 14).trimmed().left(9);
    QString nombre, pais;
    int provincia = 0;
    if (c.SubcuentaGenerica) {
      nombre = c.NombreFactura;
      int postal = 0;
      QString paisComun;
      // Without a lookup function, or when the id is not found, the province stays 0 and the
      // country empty.
      if (Comun && Comun(nif, postal, paisComun)) {
        provincia = ProvinciaPostal(postal);
        pais = paisComun;
      }
    } else {
      nombre = c.NombreSubcuenta;
      provincia = ProvinciaPostal(c.PostalSubcuenta);
      pais = c.PaisSubcuenta;
    }
    if (pais.trimmed() == QStringLiteral("ES")) pais.clear();

    // The retention is added back and the disbursements taken out: a total of 810 with 190
    // retained and 50 disbursed counts as 950. Cash and property amounts are this whole figure or
    // nothing.
    const double importe = RedondearImporte(c.Total + c.CuotaRetencion - c.Suplidos);
    const double metalico = c.Metalico ? importe : 0.0;
    const double sujetas = c.Inmueble ? importe : 0.0;

    // Entries of type 10 bring their own key. For the others the subaccount's type outranks the
    // entry's: an entry of type 1 on a subaccount of type 2 gets "A", not "B".
    QString clave;
    if (c.TipoAsiento == 10)
      clave = c.ClaveOperacion;
    else if (c.TipoSubcuenta == 1)
      clave = QStringLiteral("B");
    else if (c.TipoSubcuenta == 2)
      clave = QStringLiteral("A");
    else
      clave = c.TipoAsiento == 1 ? QStringLiteral("B") : QStringLiteral("A");

    const QString k = clave + QLatin1Char('|') + nif;
    const auto encontrada = indice.constFind(k);
    // Headers without a tax id are never merged, as they could belong to different parties; each
    // gets its own line. On a merge the name, province and country of the first header remain.
    if (!nif.isEmpty() && encontrada != indice.constEnd()) {
      TLineaDeclarado347& l = lineas[*encontrada];
      l.Importe = RedondearImporte(l.Importe + importe);
      l.Metalico = RedondearImporte(l.Metalico + metalico);
      l.Sujetas = RedondearImporte(l.Sujetas + sujetas);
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
    if (trimestral) {
      l.Trimestre[q] = importe;
      l.SujetasTrimestre[q] = sujetas;
    }
    // Must run before the append, while the size still equals the new line's position.
    if (!nif.isEmpty()) indice.insert(k, static_cast<int>(lineas.size()));
    lineas << l;
  }
  return lineas;
}

// Uses the absolute value, so a net credit of -4000 is declared too. Key C starts at 300.51, and
// A, B, D and E at 3005.07; lines with another key pass whatever their amount.
bool SuperaUmbral347(const TLineaDeclarado347& Linea) {
  const qint64 c = std::llabs(Centimos(Linea.Importe));
  const QString k = Linea.Clave.trimmed();
  if (k == QStringLiteral("C")) return c >= 30051;
  if (k == QStringLiteral("A") || k == QStringLiteral("B") || k == QStringLiteral("D") || k == QStringLiteral("E"))
    return c >= 300507;
  return true;
}

void OrdenarDeclarados(QList<TLineaDeclarado347>& Lineas, bool TrasCalculo, int Ejercicio) {
  // Stable, so lines with the same key and id, such as several with no id, keep their previous
  // order.
  std::stable_sort(Lineas.begin(), Lineas.end(), [](const TLineaDeclarado347& a, const TLineaDeclarado347& b) {
    const int c = QString::compare(a.Clave, b.Clave);
    if (c != 0) return c < 0;
    return QString::compare(a.NIF, b.NIF) < 0;
  });
  int n = 0;
  for (TLineaDeclarado347& l : Lineas) {
    l.Linea = ++n + 1;
    // After a calculation, cash of 6000.00 or less is cleared together with its year, while
    // 6000.01 stays.
    if (TrasCalculo && Centimos(l.Metalico) <= 600000) {
      l.Metalico = 0.0;
      l.AnoMetalico = 0;
    } else if (Centimos(l.Importe) != 0 && Centimos(l.Metalico) != 0 && l.AnoMetalico == 0) {
      l.AnoMetalico = Ejercicio;
    }
  }
}

// Passes false to the sort so that small cash amounts already in the lines are kept.
void CompactarDeclarados(QList<TLineaDeclarado347>& Lineas, int Ejercicio) {
  int n = 0;
  for (TLineaDeclarado347& l : Lineas) l.Linea = ++n;
  OrdenarDeclarados(Lineas, false, Ejercicio);
}

TResultadoCalculo347 CalcularModelo347(int Ejercicio, int TipoDeclaracion) {
  TResultadoCalculo347 r;
  AbrirMensajeProceso(QStringLiteral("Calculando Modelo 347"), true);
  // The destructor closes the progress message on every way out: normal end, cancellation or
  // exception.
  struct Cierre {
    ~Cierre() { CerrarMensajeProceso(); }
  } cierre;
  // Clearing first means that a cancelled run leaves the table empty instead of holding an earlier
  // result.
  RehacerTrabajo(Ejercicio, TipoDeclaracion, {});

  QList<TCabecera347> cabeceras;
  {
    TConsultaAbierta q(AbrirConsulta(kAsientos, QStringLiteral("EJE,FEC,SER,COD"), kCampos, 0, Filtro347Anual(Ejercicio)));
    if (q)
      for (q->First(); !q->Eof(); q->Next()) {
        const TCabecera347 c = LeerCabecera(q.get());
        const QDate dia(c.Fecha / 10000, c.Fecha / 100 % 100, c.Fecha % 100);
        // A true result means the user cancelled; the headers read so far are discarded and no
        // lines are returned.
        if (ActualizarMensajeProceso(dia.toString(QStringLiteral("dd/MM/yyyy")))) {
          r.Cancelado = true;
          return r;
        }
        cabeceras << c;
      }
  }

  // The common register, read once per tax id of a generic subaccount.
  TBuscarNIFComun347 comun;
  // Must outlive the lookup function, which captures it by reference.
  QHash<QString, std::pair<int, QString>> vistos;
  TAplicacion* a = ObtenerAplicacion();
  if (a && a->HayVZKComun)
    comun = [&vistos](const QString& NIF, int& Postal, QString& Pais) {
      if (NIF.isEmpty()) return false;
      auto v = vistos.constFind(NIF);
      if (v == vistos.constEnd()) {
        // A postcode of -1 marks an id that was not found, so misses are remembered as well and
        // not searched again.
        std::pair<int, QString> d{-1, QString()};
        if (LocalizarRegistro(kNIFComun, NIF)) {
          QVariant pos;
          LeerCampo(kNIFComun, QStringLiteral("POS"), pos);
          d = {pos.toInt(), LeerTextoCampo(kNIFComun, "PAI").trimmed()};
        }
        v = vistos.insert(NIF, d);
      }
      if (v->first < 0) return false;
      Postal = v->first;
      Pais = v->second;
      return true;
    };

  const QList<TLineaDeclarado347> todas = AcumularModelo347(Ejercicio, cabeceras, comun);
  ActualizarMensajeProceso(QStringLiteral("Leyendo registros de importe superior a 3005.06 €"));
  // The threshold applies to the accumulated line, not to single entries: two of 2000 and 1500
  // with the same key and id make 3500 and are kept.
  for (const TLineaDeclarado347& l : todas)
    if (SuperaUmbral347(l)) r.Lineas << l;
  RehacerTrabajo(Ejercicio, TipoDeclaracion, r.Lineas);
  ActualizarMensajeProceso(QStringLiteral("Cargando datos en tabla de detalle"));
  ActualizarMensajeProceso(QStringLiteral("Ordenando registros por N.I.F."));
  OrdenarDeclarados(r.Lineas, true, Ejercicio);
  return r;
}
