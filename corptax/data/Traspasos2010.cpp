/*
 * Fills the openings of the return's carry-forward tables from boxes stored for the previous
 * period. Each public function serves one table: Copiar handles the plain pairs and DesdeSigno the
 * amounts that count only with one sign, while the design's year and the cooperative flag choose
 * the lists. Reading goes through LeerCasillaGrabada and writing goes only to the context's box
 * store, so openings already filled never feed the pairs that follow.
 */
#include "corptax/data/Traspasos2010.h"

#include <initializer_list>
#include <utility>

#include "corptax/data/CadenaImpuesto200.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "corptax/data/GrabacionCasillas200.h"
#include "data/Importes.h"

namespace {

using TPares = std::initializer_list<std::pair<const char*, const char*>>;

QString N(const char* Nombre) { return QString::fromLatin1(Nombre); }

// The previous return's box: whether it was stored, and its amount.
bool Anterior(const TContextoImpuesto200& c, const char* Nombre, double& Importe) {
  QString texto;
  // Cleared before the lookup, so a caller that ignores the result still gets 0 for a box that was
  // not stored.
  Importe = 0;
  if (!LeerCasillaGrabada(c.Estado.FicheroSocA, c.Estado.PeriodoAnterior, N(Nombre), texto)) return false;
  Importe = ImporteDeTexto200(texto);
  return true;
}

void Copiar(TContextoImpuesto200& c, TPares Pares) {
  for (const auto& [destino, origen] : Pares) {
    double v = 0;
    // Skipping 0 means a value already in the opening survives; the activities table needs the
    // opposite and so has its own loop.
    if (Anterior(c, origen, v) && v != 0) c.Casillas.PonerValor(N(destino), v);
  }
}

// An opening from a positive (Signo 1) or negative (-1) previous box.
void DesdeSigno(TContextoImpuesto200& c, const char* Destino, const char* Origen, int Signo) {
  double v = 0;
  // With Signo -1 a stored -1500 gives 1500 and is written as a positive opening; a stored 1500
  // gives -1500 and writes nothing.
  if (Anterior(c, Origen, v) && v * Signo > 0) c.Casillas.PonerValor(N(Destino), RedondearImporte(v * Signo));
}

bool De2011(const TContextoImpuesto200& c) { return c.Casillas.Diseno().Ejercicio == 2011; }

}  // namespace

void LeerBasesNegativasPendientes2010(TContextoImpuesto200& c) {
  // The 2011 return carries a cooperative's negative bases no further.
  if (De2011(c) && c.Estado.Cooperativa) return;
  Copiar(c, {{"C0640", "C0645"}, {"C0643", "C0648"}, {"C0646", "C0651"}, {"C0649", "C0654"}, {"C0652", "C0657"},
             {"C0655", "C0660"}, {"C0658", "C0663"}, {"C0661", "C0666"}, {"C0664", "C0669"}, {"C0667", "C0748"},
             {"C0743", "C0277"}, {"C0275", "C0610"}, {"C0608", "C0706"}, {"C0704", "C1115"}});
  // This row opens from the previous return's base itself, not from a pending box: a B0552 of
  // -2000 opens C1113 with 2000, and a positive base adds nothing.
  DesdeSigno(c, "C1113", "B0552", -1);
}

void LeerDobleImposicionInternaPendiente2010(TContextoImpuesto200& c) {
  Copiar(c, {{"C0101", "C0848"}, {"C0104", "C0284"}, {"C0106", "C0707"}, {"C0108", "C0300"}, {"C0110", "C1427"},
             {"C0112", "C0716"}});
  // Only a positive C0133 is carried; 0 or a negative amount leaves C0114 as it was.
  DesdeSigno(c, "C0114", "C0133", 1);
}

void LeerDobleImposicionInternacionalPendiente2010(TContextoImpuesto200& c) {
  // The 2010 return has row 1's pending box, which the 2011 form opens
  // from; the 2011 return moves each row up by one from the 2010 form.
  if (De2011(c))
    Copiar(c, {{"C0151", "C0639"}, {"C0153", "C0197"}, {"C0154", "C0287"}, {"C0155", "C0827"}, {"C0156", "C1403"},
               {"C0157", "C1430"}, {"C0158", "C0719"}, {"C0159", "C0724"}, {"C0720", "C0742"}});
  else
    Copiar(c, {{"C0151", "C0713"}, {"C0153", "C0639"}, {"C0154", "C0197"}, {"C0155", "C0287"}, {"C0156", "C0827"},
               {"C0157", "C1403"}, {"C0158", "C1430"}, {"C0159", "C0719"}, {"C0720", "C0724"}});
  DesdeSigno(c, "C0739", "C0174", 1);
}

void LeerDeduccion42LISPendiente2010(TContextoImpuesto200& c) {
  Copiar(c, {{"C0835", "C0837"}, {"C0838", "C0840"}, {"C0932", "C0934"}, {"C0297", "C0299"}, {"C0090", "C0092"},
             {"C1626", "C1628"}, {"C1134", "C1136"}, {"C1137", "C1139"}, {"C1340", "C1342"}});
  // The 2011 form's eleventh row opens its tenth from the 2010 one.
  if (De2011(c)) Copiar(c, {{"C0138", "C0140"}});
}

void LeerCuotasNegativasPendientes2010(TContextoImpuesto200& c) {
  if (!c.Estado.Cooperativa) return;
  if (De2011(c)) {
    // Each row opens with what the next row of the 2010 return left
    // pending, and a negative quota of that return adds to row 15.
    Copiar(c, {{"C0673", "C0678"}, {"C0676", "C0681"}, {"C0679", "C0684"}, {"C0682", "C0687"}, {"C0685", "C0690"},
               {"C0688", "C0693"}, {"C0691", "C0672"}, {"C0623", "C0281"}, {"C0279", "C0900"}, {"C0587", "C1127"},
               {"C1125", "C1119"}, {"C1117", "C1777"}, {"C1772", "C0909"}, {"C0907", "C0912"}, {"C0910", "C0937"}});
    double cuota = 0;
    // Must follow Copiar, which may write C0910 and would overwrite the addition. Subtracting the
    // negative quota adds it: with 1000 in C0910 and a B0560 of -300 the box ends at 1300.
    if (Anterior(c, "B0560", cuota) && cuota < 0)
      c.Casillas.PonerValor(N("C0910"), RedondearImporte(c.Casillas.Importe(N("C0910")) - cuota));
    return;
  }
  // For years other than 2011 the rows do not shift in the same way: C0673 opens from C0675 here
  // and from C0678 in the branch above.
  Copiar(c, {{"C0673", "C0675"}, {"C0676", "C0678"}, {"C0679", "C0681"}, {"C0682", "C0684"}, {"C0685", "C0687"},
             {"C0688", "C0690"}, {"C0691", "C0693"}, {"C0623", "C0672"}, {"C0279", "C0281"}, {"C0587", "C0900"},
             {"C1125", "C1127"}, {"C1117", "C1119"}, {"C1772", "C1777"}, {"C0907", "C0909"}, {"C0910", "C0912"}});
}

void LeerDeduccionesActividadesPendientes2010(TContextoImpuesto200& c) {
  // The 2009 form: 12 pairs, and the sum of its generated rows' pending
  // boxes opens row 13 (C0531); 2010: 13 pairs and the sum into C0945;
  // 2011: 14 pairs and the sum of 32 boxes into C0960.
  const bool de2009 = c.Casillas.Diseno().Ejercicio == 2009, de2011 = De2011(c);
  // The order of this list is part of the rule, because the loop below cuts it by position; a new
  // pair placed in the middle would change what 2009 and 2010 carry.
  const TPares pares = {{"C0842", "C0845"}, {"C0768", "C0770"}, {"C0774", "C0776"}, {"C0780", "C0782"},
                        {"C0786", "C0788"}, {"C0766", "C0833"}, {"C0198", "C0897"}, {"C0288", "C0290"},
                        {"C0466", "C0468"}, {"C0061", "C0586"}, {"C0472", "C0478"}, {"C0180", "C0182"},
                        {"C0531", "C0533"}, {"C0945", "C0947"}};
  int n = 0;
  for (const auto& [destino, origen] : pares) {
    ++n;
    // n is the position counted from 1. The 2009 form stops at pair 13 and so leaves C0531 to the
    // sum, 2010 stops at pair 14 and leaves C0945 to it, and 2011 takes all 14.
    if ((de2009 && n > 12) || (!de2011 && n > 13)) break;
    double v = 0;
    // Tests only that the box was stored, so a stored 0 replaces what the opening held.
    if (Anterior(c, origen, v)) c.Casillas.PonerValor(N(destino), v);
  }
  static const std::initializer_list<const char*> suma2010 = {
      "C0794", "C0797", "C0800", "C0803", "C0806", "C0809", "C0812", "C0815", "C0818", "C0821", "C0893", "C0824", "C0851",
      "C0995", "C0179", "C0186", "C0190", "C0536", "C0539", "C0542", "C0545", "C0549", "C0593", "C0903", "C0919", "C0830"};
  static const std::initializer_list<const char*> suma2009 = {
      "C0794", "C0797", "C0800", "C0803", "C0806", "C0809", "C0812", "C0815", "C0818", "C0821", "C0893",
      "C0824", "C0065", "C0093", "C0851", "C0995", "C1142", "C0179", "C0186", "C0190", "C0830"};
  static const std::initializer_list<const char*> suma2011 = {
      "C0794", "C0797", "C0800", "C0803", "C0806", "C0809", "C0812", "C0815", "C0818", "C0821", "C0893",
      "C0824", "C0995", "C0179", "C0186", "C0190", "C0536", "C0539", "C0542", "C0545", "C0549", "C0593",
      "C0903", "C0919", "C0959", "C0962", "C0965", "C0968", "C0971", "C0975", "C0978", "C0830"};
  double suma = 0;
  for (const char* n : de2009 ? suma2009 : de2011 ? suma2011 : suma2010) {
    double v = 0;
    // Rounding after each addition keeps binary fractions from building up over the list.
    if (Anterior(c, n, v)) suma = RedondearImporte(suma + v);
  }
  // Written even when none of the boxes was stored: the sum is then 0 and replaces the box's
  // content.
  c.Casillas.PonerValor(de2009 ? N("C0531") : de2011 ? N("C0960") : N("C0945"), suma);
}

void LeerCuotasNegativasPendientes2009(TContextoImpuesto200& c) {
  if (!c.Estado.Cooperativa) return;
  // The amount each of 13 rows of the previous return left pending and
  // the year its quota arose; rows of 1995 to 2007 open row year - 1994.
  static const std::pair<const char*, const char*> filas[] = {
      {"C0675", "C0735"}, {"C0678", "C0736"}, {"C0681", "C0737"}, {"C0684", "C0738"}, {"C0687", "C0739"},
      {"C0690", "C0740"}, {"C0693", "C0741"}, {"C0672", "C0751"}, {"C0281", "C0278"}, {"C0900", "C0184"},
      {"C1127", "C1124"}, {"C1119", "C1116"}, {"C1777", "C1771"}};
  // Indexed by year minus 1995: a quota of 1998 goes to index 3, C0682, whatever row it was stored
  // in. The order must stay that of the years.
  static const char* const aperturas[] = {"C0673", "C0676", "C0679", "C0682", "C0685", "C0688", "C0691",
                                          "C0623", "C0279", "C0587", "C1125", "C1117", "C1772"};
  for (const auto& [importe, ano] : filas) {
    double v = 0;
    // The result can be ignored because v is 0 when the box was not stored, and the test on v
    // below then drops the row.
    Anterior(c, importe, v);
    QString texto;
    int y = 0;
    if (LeerCasillaGrabada(c.Estado.FicheroSocA, c.Estado.PeriodoAnterior, N(ano), texto)) {
      bool entero = false;
      y = texto.trimmed().toInt(&entero);
      // Year 0 lies outside the range tested below, so text that is not a whole number discards
      // the row.
      if (!entero) y = 0;
    }
    // The year range also bounds the array: 2007 gives index 12, the last of its 13 entries.
    if (v != 0 && y >= 1995 && y <= 2007) c.Casillas.PonerValor(N(aperturas[y - 1995]), v);
  }
  double cuota = 0;
  // C0907 is not among the openings above, so this write cannot replace a carried row; a B0562 of
  // -250 opens it with 250.
  if (Anterior(c, "B0562", cuota) && cuota < 0) c.Casillas.PonerValor(N("C0907"), RedondearImporte(-cuota));
}
