/*
 * Reads the ledger's entries in up to three passes, turns every VAT slot that is not empty into a
 * numbered line of one of four books, and converts those lines to table rows, back from table rows
 * and into draft rows. CalcularModelo340 drives the passes: each takes its columns from
 * CamposPase340 and its conditions from FiltroPase340, and the key functions then translate the
 * entry's key into the code used by the book. Saving and loading share the column lists in
 * kColumnas, with Valor writing a line out and Asignar reading it in. FilasBorrador340 works on a
 * TLibros340 whether it was just calculated or read by LeerLibros340.
 */
#include "tax/data/vat/CalculoModelo340.h"

#include <QDate>
#include <QHash>
#include <QVariant>

#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "data/ColumnasConsulta.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

namespace {

constexpr int kAsientos = 6;
constexpr int kSubcuentas = 415;
constexpr int kPagosCaja = 76;
constexpr int kFicheroLibro[4] = {421, 422, 423, 424};

// Flags in the files are text: a lone asterisk, blanks around it allowed, means set. An empty or
// any other value means not set.
bool Marca(const QString& Texto) { return Texto.trimmed() == QStringLiteral("*"); }

using columnas::Texto;
using columnas::Entero;
using columnas::Real;

// The tax id as the books keep it: kind 2, at most 14 characters.
QString NIFLibro(const QString& NIF) { return NormalizarTexto(NIF, 2, 14).trimmed(); }

// The operation key of an invoice entry. The advance-payment invoice
// screens keep the key typed by the user in CLAOP and leave CLAVE empty; an
// ordinary invoice keeps it in CLAVE. A key in CLAVE wins.
int ClaveAsiento340(TClientDataSet* c) {
  const int clave = Entero(c, "CLAVE");
  return clave != 0 ? clave : Entero(c, "CLAOP");
}

// The invoice kinds whose party is Spanish by default.
bool TipoFacturaNacional(int TipoFactura) {
  // A listed kind supplies country "ES" and identification key 1 where the party's data leaves
  // them open. Any other kind leaves them as found, possibly blank and 0.
  return TipoFactura == 1 || TipoFactura == 4 || TipoFactura == 5 || TipoFactura == 6 || TipoFactura == 11;
}

// Names such as NIF_415_CLIPRO fetch a field of file 415 through the entry's CLIPRO, so the party
// comes with the row and needs no second lookup. CalcularModelo340 reads by name, so a column it
// starts to use must also be added here.
const QString kCamposPase1 = QStringLiteral(
    "EJE,SER,COD,INT340,TIPFAC,ASITIP,NIF_415_CLIPRO,NOM_415_CLIPRO,PAI_415_CLIPRO,TIPIDE_415_CLIPRO,GEN_415_CLIPRO,"
    "CLIPRO,FAC,FEC,FECFAC,CIFCLI,NOMCLI,BIVA1,BIVA2,BIVA3,BIVA4,PIVA1,PIVA2,PIVA3,PIVA4,CIVA1,CIVA2,CIVA3,CIVA4,"
    "PREC1,PREC2,PREC3,PREC4,CREC1,CREC2,CREC3,CREC4,CLAVE,CLAOP,FAC340,PRI340,ULT340,SUB2,SUB3,CONTES,CTACLI");
// Ends in a comma because CamposPase340 appends the columns of pass 2 or pass 3. It has no PREC or
// CREC columns, which is why those passes call Tramo without the surcharge.
const QString kCamposComunes23 = QStringLiteral(
    "TIPFAC,ASITIP,DIR_415_CLIPRO,POS_415_CLIPRO,POB_415_CLIPRO,NIF_415_CLIPRO,NOM_415_CLIPRO,PAI_415_CLIPRO,"
    "TIPIDE_415_CLIPRO,GEN_415_CLIPRO,CLIPRO,FAC,FEC,FECFAC,CIFCLI,NOMCLI,BIVA1,BIVA2,BIVA3,BIVA4,PIVA1,PIVA2,PIVA3,"
    "PIVA4,CIVA1,CIVA2,CIVA3,CIVA4,");

// One VAT slot of the entry on the query's row.
struct TTramo {
  double Base = 0.0, Tipo = 0.0, Cuota = 0.0, TipoRecargo = 0.0, CuotaRecargo = 0.0;
};
// Slot i runs from 1 to 4 and picks the columns by suffix, so slot 2 reads BIVA2, PIVA2 and CIVA2.
// ConRecargo may be true only if the query selected PREC and CREC; otherwise both surcharge values
// stay 0.
TTramo Tramo(TClientDataSet* q, int i, bool ConRecargo) {
  TTramo t;
  t.Base = q->FieldByName(QStringLiteral("BIVA%1").arg(i))->AsFloat();
  t.Tipo = q->FieldByName(QStringLiteral("PIVA%1").arg(i))->AsFloat();
  t.Cuota = q->FieldByName(QStringLiteral("CIVA%1").arg(i))->AsFloat();
  if (ConRecargo) {
    t.TipoRecargo = q->FieldByName(QStringLiteral("PREC%1").arg(i))->AsFloat();
    t.CuotaRecargo = q->FieldByName(QStringLiteral("CREC%1").arg(i))->AsFloat();
  }
  return t;
}
// Tested after rounding, so a leftover fraction too small to survive it makes no line. Base and
// VAT amount must both vanish: a slot with a base and no VAT, as in an exempt sale, still counts.
bool TramoVacio(const TTramo& t) { return RedondearImporte(t.Base) == 0.0 && RedondearImporte(t.Cuota) == 0.0; }

// Shows the entry's date; true once the user has cancelled.
bool Progreso(TClientDataSet* q) {
  // Dates are stored as yyyymmdd integers. 20140405 splits into 2014, 4 and 5 and is shown as
  // 05/04/2014.
  const int f = Entero(q, "FEC");
  const QDate d(f / 10000, f / 100 % 100, f % 100);
  return ActualizarMensajeProceso(d.toString(QStringLiteral("dd/MM/yyyy")));
}

// Filled by position from the payments query in CalcularModelo340. Fecha and Medio are both int,
// so swapping their order here would exchange them without a compile error.
struct TPago340 {
  int Fecha = 0;
  double Importe = 0.0;
  int Medio = 0;
  QString Descripcion;
};

// The subaccount of an import's customs office, read once and kept.
struct TAduana {
  // Stays false when the subaccount was not found. The empty record is cached too, so a missing
  // subaccount is not searched for again.
  bool Existe = false;
  QString NIF, Nombre, Pais;
  int Clave = 0;
};

}  // namespace

// Cash-basis invoices have codes of their own, which differ between the two books. Stored key 2
// becomes 23 in the issued book and 20 in the received one. A TipoAsiento other than 1 is read as
// received.
int ClaveCriterioCaja340(int TipoAsiento, int Clave) {
  struct Fila {
    int Almacenada, Emitidas, Recibidas;
  };
  // Each row holds the stored key, the issued code and the received code. A 0 in a row means that
  // book has no code for the key: 6 gives 0 for issued and 23 for received.
  static constexpr Fila kTabla[] = {{0, 22, 19}, {1, 22, 19}, {2, 23, 20}, {4, 24, 21},  {5, 25, 22},
                                    {6, 0, 23},  {10, 26, 24}, {11, 27, 25}, {13, 28, 0}, {16, 29, 0}};
  for (const Fila& f : kTabla)
    if (f.Almacenada == Clave) return TipoAsiento == 1 ? f.Emitidas : f.Recibidas;
  return 0;
}

// Keys 1 to 5 keep their number and the others close up the gaps, so 9 becomes 7 and 12 becomes 9.
// A key not listed gives 0, which LetraClave340 shows as a blank.
int ClaveBienes340(int Clave) {
  switch (Clave) {
    case 1: case 2: case 3: case 4: case 5: return Clave;
    case 8: return 6;
    case 9: return 7;
    case 10: return 8;
    case 12: return 9;
    default: return 0;
  }
}

// The same kind of operation has a different number on each side, so the key means nothing without
// TipoAsiento: 22 gives 1 on an issued entry but 0 on a received one.
int ClaveIntra340(int TipoAsiento, int Clave) {
  if ((TipoAsiento == 1 && Clave == 22) || (TipoAsiento == 2 && Clave == 19)) return 1;
  if ((TipoAsiento == 1 && Clave == 23) || (TipoAsiento == 2 && Clave == 20)) return 2;
  return 0;
}

QString LetraClave340(TLibro340 Libro, int Clave) {
  // Character n of the book's run is the letter of code n; a blank marks a
  // code without letter.
  static const char* const kLetras[4] = {"  ABCDEGHIJKMNOQRSTUVWZ1235678", "  ABCDFGHIJKLPQRSWXZ123456", " AB",
                                         "  ABCDGHIK"};
  // Libro is used directly as the index, so the order of the strings must follow TLibro340.
  // Positions count from 0 and include the leading blanks: code 22 of the issued book is Z and
  // code 2 of the intra-community book is B.
  const QString l = QString::fromLatin1(kLetras[Libro]);
  // Checked before use because codes also arrive from saved files and may lie outside the run. The
  // result is one blank, not an empty string.
  if (Clave < 0 || Clave >= l.size()) return QStringLiteral(" ");
  return l.mid(Clave, 1);
}

QString CamposPase340(int Pase) {
  if (Pase == 1) return kCamposPase1;
  if (Pase == 2) return kCamposComunes23 + QStringLiteral("CLAVE,CLAOP,OTR340,PLA340,DES340,CTACLI");
  return kCamposComunes23 + QStringLiteral("CLAVE,CLAOP,PRO340,FEC340,IDE340,BIE340,CTACLI");
}

// Passes 1 and 2 cover one month of issued and received entries; pass 3 covers the whole year,
// ignores Mes and takes received entries marked in INV340. Pass 2 narrows pass 1's set with
// INT340. All three keep only entries whose DOB is blank or null.
TCadenaFiltro FiltroPase340(int Pase, int Ano, int Mes) {
  const QString fec = QStringLiteral("FEC"), asitip = QStringLiteral("ASITIP");
  const TCondicion dob("(DOB='' OR DOB=' ' OR DOB IS NULL)"_sql);
  if (Pase == 3)
    return TCadenaFiltro{MayorIgual(fec, Ano * 10000 + 101), MenorIgual(fec, Ano * 10000 + 1231),
                         Igual(asitip, 2), Igual(QStringLiteral("INV340"), QStringLiteral("*")), dob};
  // Day 31 serves for every month because dates compare as integers. April 2014 gives 20140401 to
  // 20140431, and no real date falls between the 30th and that limit.
  const int d1 = Ano * 10000 + Mes * 100 + 1, d2 = Ano * 10000 + Mes * 100 + 31;
  TCadenaFiltro f{MayorIgual(fec, d1), MenorIgual(fec, d2), Igual(asitip, 1) || Igual(asitip, 2)};
  if (Pase == 2) f << Igual(QStringLiteral("INT340"), QStringLiteral("*"));
  f << dob;
  return f;
}

TLibros340 CalcularModelo340(int Ano, int Mes) {
  TLibros340 r;
  AbrirMensajeProceso(QStringLiteral("Calculando Modelo 340"), true);
  // The destructor closes the progress window on every way out, including a database error thrown
  // in the middle of a pass.
  struct Cierre {
    ~Cierre() { CerrarMensajeProceso(); }
  } cierre;
  const int d1 = Ano * 10000 + Mes * 100 + 1, d2 = Ano * 10000 + Mes * 100 + 31;
  // This order also fixes the line numbers, since each line is numbered as it is appended. Entries
  // therefore run by date within a year, then by series and number.
  const QString orden = QStringLiteral("EJE,FEC,SER,COD");

  // The month's cash-basis payments, read once when the first cash-basis
  // invoice asks for them, grouped by entry.
  bool pagosLeidos = false;
  // Keyed by "EJE|SER|DOC". The payment's DOC corresponds to the entry's COD, which is what the
  // caller passes as Doc.
  QHash<QString, QList<TPago340>> pagos;
  auto pagosDe = [&](const QString& Eje, const QString& Ser, int Doc) -> QList<TPago340> {
    if (!pagosLeidos) {
      // Set before the query is opened, so an unavailable result is not requested again for each
      // later invoice. The month then simply has no payment lines.
      pagosLeidos = true;
      TConsultaAbierta p(AbrirConsulta(kPagosCaja, QStringLiteral("EJE,SER,DOC,LIN"),
                                       QStringLiteral("EJE,SER,DOC,LIN,FECPAG,IMPPAG,MEDPAG,DESPAG"), 0,
                                       TCadenaFiltro{MayorIgual(QStringLiteral("FECPAG"), d1),
                                                     MenorIgual(QStringLiteral("FECPAG"), d2)}));
      if (p)
        for (p->First(); !p->Eof(); p->Next()) {
          const QString k = Texto(p.get(), "EJE") + QLatin1Char('|') + Texto(p.get(), "SER") + QLatin1Char('|') +
                            QString::number(Entero(p.get(), "DOC"));
          pagos[k] << TPago340{Entero(p.get(), "FECPAG"), Real(p.get(), "IMPPAG"), Entero(p.get(), "MEDPAG"),
                               Texto(p.get(), "DESPAG")};
        }
    }
    // An invoice without payments in the month yields an empty list, and the caller's loop adds
    // nothing.
    return pagos.value(Eje + QLatin1Char('|') + Ser + QLatin1Char('|') + QString::number(Doc));
  };
  QHash<QString, TAduana> aduanas;
  auto aduana = [&](const QString& Subcuenta) -> TAduana {
    auto i = aduanas.constFind(Subcuenta);
    // Returned by value, so a later insertion that rearranges the hash cannot affect the caller's
    // copy.
    if (i != aduanas.constEnd()) return *i;
    TAduana a;
    if (LocalizarRegistro(kSubcuentas, Subcuenta)) {
      a.Existe = true;
      a.NIF = LeerTextoCampo(kSubcuentas, "NIF").trimmed();
      a.Nombre = LeerTextoCampo(kSubcuentas, "NOM").trimmed();
      a.Pais = LeerTextoCampo(kSubcuentas, "PAI").trimmed();
      QVariant v;
      LeerCampo(kSubcuentas, QStringLiteral("TIPIDE"), v);
      a.Clave = v.toInt();
    }
    aduanas.insert(Subcuenta, a);
    return a;
  };

  // Pass 1: the issued and received books.
  {
    TConsultaAbierta q(AbrirConsulta(kAsientos, orden, CamposPase340(1), 0, FiltroPase340(1, Ano, Mes)));
    if (q)
      for (q->First(); !q->Eof() && !r.Cancelado; q->Next()) {
        TClientDataSet* c = q.get();
        // Asked before any entry is skipped, so the window keeps moving and a cancel is noticed
        // even through a long run of excluded entries.
        if (Progreso(c)) {
          r.Cancelado = true;
          break;
        }
        const int asitip = Entero(c, "ASITIP"), tipfac = Entero(c, "TIPFAC"), clave = ClaveAsiento340(c);
        const bool intra = Marca(Texto(c, "INT340"));
        // The tests from here to the intra-community one drop the entry from both books. Some of
        // the kinds and keys depend on the side: kind 8 is excluded for issued entries and kind 10
        // for received ones, while kind 5 is excluded for both.
        if (Marca(Texto(c, "CTACLI"))) continue;
        if (asitip == 1 && (clave == 24 || tipfac == 5 || tipfac == 8)) continue;
        if (asitip == 2 && (clave == 21 || tipfac == 5 || tipfac == 10)) continue;
        // These entries belong to the intra-community book alone, where pass 2 gives them key 1. A
        // marked entry with another key, such as issued 23, stays here and is picked up by pass 2
        // as well.
        if (intra && ((asitip == 1 && clave == 22) || (asitip == 2 && clave == 19))) continue;

        // The party, set afresh for every entry.
        QString nif, nombre, pais;
        int claide = 0;
        const QString sub3 = Texto(c, "SUB3");
        // A generic subaccount stands for many parties, so the tax id and name come from the entry
        // itself. Country and identification key are then known only if the invoice kind implies
        // them.
        if (Marca(Texto(c, "GEN_415_CLIPRO"))) {
          nif = NIFLibro(Texto(c, "CIFCLI"));
          nombre = Texto(c, "NOMCLI");
          if (TipoFacturaNacional(tipfac)) {
            pais = QStringLiteral("ES");
            claide = 1;
          }
        } else {
          // SUB3 names the customs office subaccount of an import. When present, that office
          // replaces the joined supplier as the party, and the line takes its number from CONTES
          // instead of FAC.
          if (sub3.isEmpty()) {
            nif = NIFLibro(Texto(c, "NIF_415_CLIPRO"));
            nombre = Texto(c, "NOM_415_CLIPRO");
            claide = Entero(c, "TIPIDE_415_CLIPRO");
            pais = Texto(c, "PAI_415_CLIPRO");
          } else {
            const TAduana a = aduana(sub3);
            // If the office is not found, the tax id and name stay empty, and the defaults below
            // may still fill in the country and key.
            if (a.Existe) {
              nif = a.NIF;
              nombre = a.Nombre;
              claide = a.Clave;
              pais = a.Pais;
            }
          }
          if (TipoFacturaNacional(tipfac)) {
            // Here the defaults only fill gaps: an identification key or country kept in the
            // subaccount wins.
            if (claide == 0) claide = 1;
            if (pais.isEmpty()) pais = QStringLiteral("ES");
          }
        }
        const bool caja = Marca(Texto(c, "SUB2"));
        // SUB2 marks a cash-basis entry. The exclusions above had to test the stored key, so the
        // translation comes after them.
        const int claveLibro = caja ? ClaveCriterioCaja340(asitip, clave) : clave;
        const TLibro340 libro = asitip == 1 ? lbEmitidas : lbRecibidas;
        // A reference into the result, so appended lines go straight into the book and its size
        // gives the next number.
        QList<TLinea340>& lineas = r.Libro[libro];
        // Holds what all lines of the entry share. Each slot and payment starts from a copy, so no
        // amount passes from one line to the next.
        TLinea340 base;
        base.NIF = nif;
        base.Nombre = nombre;
        base.Pais = pais;
        base.ClaveIdentificacion = claide;
        base.FechaExpedicion = Entero(c, "FECFAC");
        base.FechaOperacion = Entero(c, "FEC");
        base.Clave = claveLibro;
        base.FacturasAcumuladas = Entero(c, "FAC340");
        base.PrimeraFactura = Texto(c, "PRI340");
        base.UltimaFactura = Texto(c, "ULT340");
        for (int i = 1; i <= 4; ++i) {
          const TTramo t = Tramo(c, i, true);
          if (TramoVacio(t)) continue;
          TLinea340 l = base;
          // Numbers run from 1 through the whole book, payment lines included, and empty slots
          // leave no gap.
          l.Numero = static_cast<int>(lineas.size()) + 1;
          l.NumeroFactura = sub3.isEmpty() ? Texto(c, "FAC") : Texto(c, "CONTES");
          l.Base = t.Base;
          l.TipoIVA = t.Tipo;
          l.Cuota = t.Cuota;
          // The surcharge counts in the total of both books, though only the issued one has
          // columns for it. A base of 100, VAT of 21 and surcharge of 5.20 give 126.20, so a
          // received line's total can exceed the base and VAT it shows.
          l.Total = RedondearImporte(t.Base + t.Cuota + t.CuotaRecargo);
          if (libro == lbEmitidas) {
            l.TipoRecargo = t.TipoRecargo;
            l.CuotaRecargo = t.CuotaRecargo;
            l.Recargo = RedondearImporte(t.CuotaRecargo) != 0.0;
          }
          lineas << l;
        }
        if (caja)
          for (const TPago340& p : pagosDe(Texto(c, "EJE"), Texto(c, "SER"), Entero(c, "COD"))) {
            TLinea340 l = base;
            l.Numero = static_cast<int>(lineas.size()) + 1;
            l.NumeroFactura = Texto(c, "FAC");
            l.FechaPago = p.Fecha;
            l.ImportePago = p.Importe;
            l.MedioPago = p.Medio;
            l.DescripcionPago = p.Descripcion;
            lineas << l;
          }
      }
  }

  // Passes 2 and 3: the intra-community book, and the year's investment
  // goods in December.
  for (int pase = 2; pase <= 3 && !r.Cancelado; ++pase) {
    // Pass 3 reads the full year, so running it in another month would list the same investment
    // goods again.
    if (pase == 3 && Mes != 12) break;
    const TLibro340 libro = pase == 2 ? lbIntra : lbBienes;
    QList<TLinea340>& lineas = r.Libro[libro];
    TConsultaAbierta q(AbrirConsulta(kAsientos, orden, CamposPase340(pase), 0, FiltroPase340(pase, Ano, Mes)));
    if (!q) continue;
    for (q->First(); !q->Eof(); q->Next()) {
      TClientDataSet* c = q.get();
      if (Progreso(c)) {
        r.Cancelado = true;
        break;
      }
      const int asitip = Entero(c, "ASITIP"), clave = ClaveAsiento340(c);
      // The exclusions of customer account entries and of keys 24 and 21 repeat those of pass 1;
      // the tests on the invoice kind are not applied here.
      if (Marca(Texto(c, "CTACLI")) || (asitip == 1 && clave == 24) || (asitip == 2 && clave == 21)) continue;
      for (int i = 1; i <= 4; ++i) {
        const TTramo t = Tramo(c, i, false);
        if (TramoVacio(t)) continue;
        TLinea340 l;
        l.Numero = static_cast<int>(lineas.size()) + 1;
        l.NIF = NIFLibro(Texto(c, "NIF_415_CLIPRO"));
        l.Nombre = Texto(c, "NOM_415_CLIPRO");
        l.Pais = Texto(c, "PAI_415_CLIPRO");
        l.NumeroFactura = Texto(c, "FAC");
        l.FechaExpedicion = Entero(c, "FECFAC");
        l.FechaOperacion = Entero(c, "FEC");
        l.Base = t.Base;
        l.TipoIVA = t.Tipo;
        l.Cuota = t.Cuota;
        // These books carry no surcharge, so the total is base plus VAT: 100 and 21 give 121.
        l.Total = RedondearImporte(t.Base + t.Cuota);
        if (pase == 2) {
          l.Domicilio = Texto(c, "DIR_415_CLIPRO");
          l.Postal = QString::number(Entero(c, "POS_415_CLIPRO"));
          l.Poblacion = Texto(c, "POB_415_CLIPRO");
          l.ClaveIdentificacion = 2;
          // Pass 2 selects by the INT340 mark and not by key, so an entry with some other key
          // still gets a line, with code 0 and a blank letter.
          l.Clave = ClaveIntra340(asitip, clave);
          l.TipoFactura = asitip;
          l.OtrasFacturas = Texto(c, "OTR340");
          l.Plazo = Entero(c, "PLA340");
          l.DescripcionBienes = Texto(c, "DES340");
        } else {
          l.Clave = ClaveBienes340(clave);
          l.Prorrata = Real(c, "PRO340");
          l.FechaInicio = Entero(c, "FEC340");
          l.IdentificacionEntrega = Texto(c, "IDE340");
          l.IdentificacionBien = Texto(c, "BIE340");
        }
        lineas << l;
      }
    }
  }
  return r;
}

// ---- The books as rows ----

namespace {

// One list per book in the order of TLibro340, without the four key columns that ColumnasLibro340
// puts in front. These names serve for writing and for reading, so a new one must also be known to
// Valor and Asignar; otherwise it is written as an empty value and ignored when read.
const char* const kColumnas[4] = {
    "NIF,NOM,CLAIDE,REP,PAI,NUMFAC,ACUNUM,PRINUM,ULTNUM,FECEXP,FECOPE,BIVA,PIVA,CIVA,RECEQU,PREC,CREC,TOTFAC,CLAVE,"
    "SIT,REFCAT,ANOMET,IMPMET,SUJIVA,MODCAJ,NOMCAJ,FECCAJ,IMPCAJ",
    "NIF,NOM,CLAIDE,REP,PAI,NUMFAC,ACUNUM,PRINUM,ULTNUM,FECEXP,FECOPE,BIVA,PIVA,CIVA,TOTFAC,CLAVE,MODCAJ,NOMCAJ,"
    "FECCAJ,IMPCAJ",
    "NIF,NOM,REP,PAI,DOM,POB,POS,CLAIDE,NUMFAC,FECEXP,FECOPE,BIVA,PIVA,CIVA,TOTFAC,TIP,PLAOPE,DESBIE,OTRFAC,CLAVE",
    "NIF,NOM,REP,PAI,NUMFAC,FECEXP,FECOPE,BIVA,PIVA,CIVA,TOTFAC,CLAVE,PRO,FECINI,IDEENT,IDEBIE"};

// Gives the value of one column of a line, or an invalid QVariant for an unknown name. Integers
// are widened to qlonglong so that they all reach the rows with one type.
QVariant Valor(const TLinea340& l, const QString& c) {
  auto marca = [](bool b) { return b ? QStringLiteral("*") : QString(); };
  // Built once, on the first call. A name's position in the list is its case number below, so new
  // names go at the end; inserting one in the middle would shift every later column onto the wrong
  // field.
  static const QHash<QString, int> indice = [] {
    QHash<QString, int> h;
    const QStringList n = QStringLiteral(
                              "NIF,NOM,REP,PAI,CLAIDE,NUMFAC,FECEXP,FECOPE,CLAVE,BIVA,PIVA,CIVA,TOTFAC,ACUNUM,PRINUM,"
                              "ULTNUM,PREC,CREC,RECEQU,SIT,REFCAT,ANOMET,IMPMET,SUJIVA,FECCAJ,IMPCAJ,MODCAJ,NOMCAJ,DOM,"
                              "POB,POS,TIP,OTRFAC,PLAOPE,DESBIE,PRO,FECINI,IDEENT,IDEBIE,NUM")
                              .split(QLatin1Char(','));
    for (int i = 0; i < n.size(); ++i) h.insert(n[i], i);
    return h;
  }();
  switch (indice.value(c, -1)) {
    case 0: return l.NIF;
    case 1: return l.Nombre;
    case 2: return l.Representante;
    case 3: return l.Pais;
    case 4: return qlonglong(l.ClaveIdentificacion);
    case 5: return l.NumeroFactura;
    case 6: return qlonglong(l.FechaExpedicion);
    case 7: return qlonglong(l.FechaOperacion);
    case 8: return qlonglong(l.Clave);
    case 9: return l.Base;
    case 10: return l.TipoIVA;
    case 11: return l.Cuota;
    case 12: return l.Total;
    case 13: return qlonglong(l.FacturasAcumuladas);
    case 14: return l.PrimeraFactura;
    case 15: return l.UltimaFactura;
    case 16: return l.TipoRecargo;
    case 17: return l.CuotaRecargo;
    case 18: return marca(l.Recargo);
    case 19: return qlonglong(l.Situacion);
    case 20: return l.Catastral;
    case 21: return qlonglong(l.AnoMetalico);
    case 22: return l.Metalico;
    case 23: return l.SujetasIVA;
    case 24: return qlonglong(l.FechaPago);
    case 25: return l.ImportePago;
    case 26: return qlonglong(l.MedioPago);
    case 27: return l.DescripcionPago;
    case 28: return l.Domicilio;
    case 29: return l.Poblacion;
    case 30: return l.Postal;
    case 31: return qlonglong(l.TipoFactura);
    case 32: return l.OtrasFacturas;
    case 33: return qlonglong(l.Plazo);
    case 34: return l.DescripcionBienes;
    case 35: return l.Prorrata;
    case 36: return qlonglong(l.FechaInicio);
    case 37: return l.IdentificacionEntrega;
    case 38: return l.IdentificacionBien;
    case 39: return qlonglong(l.Numero);
    default: return {};
  }
}

// The inverse of Valor. The value is converted to text, integer and real up front and the column's
// name decides which is used, so a null or unreadable number becomes 0. Text loses its surrounding
// blanks. Unknown names, including ANO, TIPDEC and PER, leave the line unchanged.
void Asignar(TLinea340& l, const QString& c, const QVariant& v) {
  const QString t = v.toString().trimmed();
  const int n = v.toInt();
  const double d = v.toDouble();
  if (c == QLatin1String("NUM")) l.Numero = n;
  else if (c == QLatin1String("NIF")) l.NIF = t;
  else if (c == QLatin1String("NOM")) l.Nombre = t;
  else if (c == QLatin1String("REP")) l.Representante = t;
  else if (c == QLatin1String("PAI")) l.Pais = t;
  else if (c == QLatin1String("CLAIDE")) l.ClaveIdentificacion = n;
  else if (c == QLatin1String("NUMFAC")) l.NumeroFactura = t;
  else if (c == QLatin1String("FECEXP")) l.FechaExpedicion = n;
  else if (c == QLatin1String("FECOPE")) l.FechaOperacion = n;
  else if (c == QLatin1String("CLAVE")) l.Clave = n;
  else if (c == QLatin1String("BIVA")) l.Base = d;
  else if (c == QLatin1String("PIVA")) l.TipoIVA = d;
  else if (c == QLatin1String("CIVA")) l.Cuota = d;
  else if (c == QLatin1String("TOTFAC")) l.Total = d;
  else if (c == QLatin1String("ACUNUM")) l.FacturasAcumuladas = n;
  else if (c == QLatin1String("PRINUM")) l.PrimeraFactura = t;
  else if (c == QLatin1String("ULTNUM")) l.UltimaFactura = t;
  else if (c == QLatin1String("PREC")) l.TipoRecargo = d;
  else if (c == QLatin1String("CREC")) l.CuotaRecargo = d;
  else if (c == QLatin1String("RECEQU")) l.Recargo = t == QStringLiteral("*");
  else if (c == QLatin1String("SIT")) l.Situacion = n;
  else if (c == QLatin1String("REFCAT")) l.Catastral = t;
  else if (c == QLatin1String("ANOMET")) l.AnoMetalico = n;
  else if (c == QLatin1String("IMPMET")) l.Metalico = d;
  else if (c == QLatin1String("SUJIVA")) l.SujetasIVA = d;
  else if (c == QLatin1String("FECCAJ")) l.FechaPago = n;
  else if (c == QLatin1String("IMPCAJ")) l.ImportePago = d;
  else if (c == QLatin1String("MODCAJ")) l.MedioPago = n;
  else if (c == QLatin1String("NOMCAJ")) l.DescripcionPago = t;
  else if (c == QLatin1String("DOM")) l.Domicilio = t;
  else if (c == QLatin1String("POB")) l.Poblacion = t;
  else if (c == QLatin1String("POS")) l.Postal = t;
  else if (c == QLatin1String("TIP")) l.TipoFactura = n;
  else if (c == QLatin1String("OTRFAC")) l.OtrasFacturas = t;
  else if (c == QLatin1String("PLAOPE")) l.Plazo = n;
  else if (c == QLatin1String("DESBIE")) l.DescripcionBienes = t;
  else if (c == QLatin1String("PRO")) l.Prorrata = d;
  else if (c == QLatin1String("FECINI")) l.FechaInicio = n;
  else if (c == QLatin1String("IDEENT")) l.IdentificacionEntrega = t;
  else if (c == QLatin1String("IDEBIE")) l.IdentificacionBien = t;
}

}  // namespace

QStringList ColumnasLibro340(TLibro340 Libro) {
  return QStringList{QStringLiteral("ANO"), QStringLiteral("TIPDEC"), QStringLiteral("PER"), QStringLiteral("NUM")} +
         QString::fromLatin1(kColumnas[Libro]).split(QLatin1Char(','));
}

// Year, type and period are the same in every row and come from the arguments, since a line does
// not hold them; NUM comes from the line itself.
TResultadoSQL FilasLibro340(TLibro340 Libro, int Ano, int Tipo, int Periodo, const QList<TLinea340>& Lineas) {
  TResultadoSQL r;
  r.Columnas = ColumnasLibro340(Libro);
  for (const TLinea340& l : Lineas) {
    QVariantList f{qlonglong(Ano), qlonglong(Tipo), qlonglong(Periodo), qlonglong(l.Numero)};
    // Starts at 4 because the key columns were placed just above. Values follow r.Columnas, so row
    // and header stay aligned.
    for (int i = 4; i < r.Columnas.size(); ++i) f << Valor(l, r.Columnas[i]);
    r.Filas << f;
  }
  return r;
}

// The book is not needed because the names say where each value goes. Fields without a column keep
// their defaults.
TLinea340 LineaDesdeFila340(TLibro340, const QStringList& Columnas, const QVariantList& Fila) {
  TLinea340 l;
  // Stops at the shorter of the two lists, so a short row cannot be read past its end. Names are
  // put in capitals because Asignar compares exactly.
  for (int i = 0; i < Columnas.size() && i < Fila.size(); ++i) Asignar(l, Columnas[i].toUpper(), Fila[i]);
  return l;
}

TLibros340 LeerLibros340(int Ano, int Tipo, int Periodo) {
  TLibros340 r;
  // These three columns identify one return, and the query sorts by NUM within it, which restores
  // the order in which the lines were made.
  const TCadenaFiltro f{Igual(QStringLiteral("ANO"), Ano), Igual(QStringLiteral("TIPDEC"), Tipo),
                        Igual(QStringLiteral("PER"), Periodo)};
  for (int b = 0; b < 4; ++b) {
    const QStringList columnas = ColumnasLibro340(static_cast<TLibro340>(b));
    TConsultaAbierta q(AbrirConsulta(kFicheroLibro[b], QStringLiteral("ANO,TIPDEC,PER,NUM"),
                                     columnas.mid(3).join(QLatin1Char(',')), 0, f));
    // A book whose query gives no data set stays empty and the others are still read.
    if (!q) continue;
    for (q->First(); !q->Eof(); q->Next()) {
      QVariantList fila;
      for (const QString& c : columnas.mid(3)) fila << q->FieldByName(c)->Value();
      // The same slice of columns was used to collect the values, which keeps names and values
      // paired by position.
      r.Libro[b] << LineaDesdeFila340(static_cast<TLibro340>(b), columnas.mid(3), fila);
    }
  }
  return r;
}

QList<TFilaBorrador340> FilasBorrador340(const TLibros340& Libros) {
  static const char* const kCabeceras[4] = {"FACTURAS EXPEDIDAS", "FACTURAS RECIBIDAS",
                                            "DETERMINADAS OP. INTRACOMUNITARIAS", "BIENES DE INVERSION"};
  static const char* const kTotales[4] = {
      "Totales Facturas expedidas .......", "Totales Facturas recibidas .......",
      "Totales Facturas Intracomunitarias .......", "Totales Facturas Bienes de inversión ......."};
  QList<TFilaBorrador340> r;
  // Appends a row numbered from 1 and returns it for filling. The reference points into the list
  // and may be invalid after the next call, so each row must be completed before another is added.
  auto fila = [&r]() -> TFilaBorrador340& {
    TFilaBorrador340 f;
    f.Linea = static_cast<int>(r.size()) + 1;
    r << f;
    return r.last();
  };
  // Linea keeps counting across books while Numero restarts in each. A first book with 3 lines
  // takes 8 rows: heading, blank, 3 lines, blank, totals, blank. The next heading is then row 9.
  for (int b = 0; b < 4; ++b) {
    const QList<TLinea340>& lineas = Libros.Libro[b];
    if (lineas.isEmpty()) continue;
    fila().Nombre = QString::fromUtf8(kCabeceras[b]);
    fila();
    double base = 0.0, cuota = 0.0, total = 0.0;
    for (const TLinea340& l : lineas) {
      TFilaBorrador340& f = fila();
      f.Numero = l.Numero;
      f.NIF = l.NIF;
      f.Nombre = l.Nombre;
      f.Clave = LetraClave340(static_cast<TLibro340>(b), l.Clave);
      f.Base = l.Base;
      f.Tipo = l.TipoIVA;
      f.Cuota = l.Cuota;
      f.Total = l.Total;
      f.Pais = l.Pais;
      f.FechaOperacion = l.FechaOperacion;
      f.FechaExpedicion = l.FechaExpedicion;
      // Rounded at every step so that binary fractions do not build up over a long book.
      base = RedondearImporte(base + l.Base);
      cuota = RedondearImporte(cuota + l.Cuota);
      total = RedondearImporte(total + l.Total);
    }
    fila();
    TFilaBorrador340& t = fila();
    // Decoded as UTF-8 because the investment goods text contains an accented letter.
    t.Nombre = QString::fromUtf8(kTotales[b]);
    t.Base = base;
    t.Cuota = cuota;
    t.Total = total;
    fila();
  }
  return r;
}

QString TituloBorrador340(int Ano, int Periodo) {
  return QStringLiteral("Borrador modelo 340. ") + NombreMes(Periodo, false) + QLatin1Char(' ') + QString::number(Ano);
}
