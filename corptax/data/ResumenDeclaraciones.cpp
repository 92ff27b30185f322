/*
 * Builds a per-company summary of one year's stored returns and decides what the listing prints
 * from it. LeerDeclaracionesResumen fills the map in two passes, first marking the companies that
 * have rows and then adding their two amounts; a company without rows gets no entry. The remaining
 * functions work only on one entry or on the option number and read no data.
 */
#include "corptax/data/ResumenDeclaraciones.h"

#include <QStringList>
#include <cmath>

#include "common/Errores.h"
#include "common/NormalizacionCampos.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "platform/db/ClientDataSet.h"

namespace {

// The corporate-tax program's stored boxes, as the link numbers them.
constexpr int kCasillas = 14030;
constexpr int kDistinto = 2;

QVariant Valor(TClientDataSet* q, const QString& Columna) {
  QVariant v;
  LeerCampoConsulta(q, Columna, v);
  return v;
}

// Only a conversion error becomes 0; an exception of another type passes through to the caller.
double Importe(const QVariant& Texto) {
  try {
    return TextoAImporte(Texto.toString().trimmed());
  } catch (const ErrorConversion&) {
    return 0.0;
  }
}

}  // namespace

QHash<int, TDeclaracionResumen> LeerDeclaracionesResumen(int Ano) {
  QHash<int, TDeclaracionResumen> r;
  {
    // The block ends the first query's handle before the second query is opened.
    TConsultaAbierta q(
        AbrirConsulta(kCasillas, QStringLiteral("COD"), QStringLiteral("COD"), kDistinto,
                      TCadenaFiltro{Igual(QStringLiteral("ANO"), Ano)}));
    if (!q) return r;
    for (q->First(); !q->Eof(); q->Next()) r[Valor(q.get(), QStringLiteral("COD")).toInt()].Grabado = true;
  }
  // The first row of each box by DAT, as a locate by COD, ANO and NOMCAS
  // finds it.
  TConsultaAbierta q(AbrirConsulta(
      kCasillas, QStringLiteral("COD,DAT"), QStringLiteral("COD,DAT,NOMCAS,TEX"), 0,
      TCadenaFiltro{Igual(QStringLiteral("ANO"), Ano),
                    TCondicion::O({Igual(QStringLiteral("NOMCAS"), QStringLiteral("C0599")),
                                   Igual(QStringLiteral("NOMCAS"), QStringLiteral("C0621"))})}));
  // Without the second query the companies found so far are still returned as saved, with both
  // amounts at 0.
  if (!q) return r;
  QHash<int, int> vistas;  // bit 1 C0599, bit 2 C0621 already taken
  for (q->First(); !q->Eof(); q->Next()) {
    const int cod = Valor(q.get(), QStringLiteral("COD")).toInt();
    const bool es599 = Valor(q.get(), QStringLiteral("NOMCAS")).toString().trimmed() == QLatin1String("C0599");
    const int bit = es599 ? 1 : 2;
    // The first row of a box wins. If company 7 has two C0599 rows, the first sets bit 1 and the
    // second is skipped, while its C0621 row tests bit 2 and still counts.
    if (vistas.value(cod) & bit) continue;
    vistas[cod] |= bit;
    TDeclaracionResumen& d = r[cod];
    d.Grabado = true;
    (es599 ? d.Importe599 : d.Importe621) = Importe(Valor(q.get(), QStringLiteral("TEX")));
  }
  return r;
}

// Options 2 to 5 need no test of Grabado: an entry left at its defaults has amounts of 0 and fails
// the strict comparisons.
bool ImprimeDeclaracionResumen(int Resultado, const TDeclaracionResumen& d) {
  switch (Resultado) {
    case 2: return d.Importe599 > 0;
    case 3: return d.Importe599 < 0;
    case 4: return d.Importe621 > 0;
    case 5: return d.Importe621 < 0;
    // Compared in whole cents, so a residue such as 0.004 rounds to 0 and counts as zero, while
    // -0.01 gives -1 and does not.
    case 6: return d.Grabado && std::llround(d.Importe621 * 100) == 0;
    case 7: return !d.Grabado;
    default: return true;
  }
}

QString ColumnaDeclaracionResumen(int Columna, const TDeclaracionResumen& d) {
  if (!d.Grabado) return QString();
  switch (Columna) {
    case 3: return QStringLiteral("*");
    case 4: return ImporteATexto(true, d.Importe599);
    case 5: return ImporteATexto(true, d.Importe621);
    default: return QString();
  }
}

QString SubtituloResumenDeclaraciones(int Resultado) {
  static const QStringList kOpciones = {
      QString(),
      QStringLiteral("Cuota del ejercicio a ingresar"),
      QStringLiteral("Cuota del ejercicio a devolver"),
      QStringLiteral("Líquido a ingresar"),
      QStringLiteral("Líquido a devolver"),
      QStringLiteral("Declaraciones cuota cero"),
      QStringLiteral("Declaraciones no grabadas")};
  // Options start at 1 and the list at 0, so option 7 reads index 6; the range test keeps other
  // numbers out of the list.
  return Resultado >= 1 && Resultado <= 7 ? kOpciones[Resultado - 1] : QString();
}
