// The Modelo 390 benchmark: a working year of invoice entries (12,000 by
// default, half issued and half received, up to four VAT and surcharge
// lines each, some subject to the pro-rata) in 2010 with its four
// quarterly settlements, then the 2010 return calculated from them (its
// three passes and its totals), beside the floor of one SQL pass reading
// the same file-6 rows in the same order; then the same for 2009, its
// entries and settlements copied into that year, and for 2012 over the
// reader the 2014 return shares. Prints the time, the
// floor's and the ratio. The 2014 return follows over as many invoices of
// 2014, 2,000 of them on the cash basis with their collections and payments
// in file 76, and its four settlements, beside one pass over the same file-6
// and file-76 rows. Last, the return of the accounting periods up to 2008
// over as many entries of the period 2007 (rates 16, 7 and 4) and its four
// quarterly settlements of file 29, read by the period's code, beside one
// pass over the period's file-6 rows. It measures; it judges nothing.
//
//   banco_modelo_390 [local|firebird] [invoices]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "ArnesBanco.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Importes.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/TablasCatalogo.h"
#include "tax/data/vat/CalculoModelo390_2008.h"
#include "tax/data/vat/CalculoModelo390_2009.h"
#include "tax/data/vat/CalculoModelo390_2010.h"
#include "tax/data/vat/CalculoModelo390_2012.h"
#include "tax/data/vat/CalculoModelo390_2014.h"

namespace {

const QList<int> kFicheros = {6, 20, 29, 76, 409, 440};
const double kTipos[] = {18, 8, 4, 16};
// The rates of the periods up to 2008.
const double kTipos2007[] = {16, 7, 4, 16};
const double kRecargos[] = {4, 1, 0.5, 1.75};

void CrearFacturas(TEmpresaPantalla& e, int Facturas, int Ano, const double (&Tipos)[4] = kTipos) {
  TransaccionAsiento t(TFicheroTransaccion{6});
  for (int n = 1; n <= Facturas; ++n) {
    const bool emitida = n % 2 == 1;
    const int mes = 1 + n % 12;
    QVariantMap m{{"EJE", QString::number(Ano)}, {"SER", emitida ? "E" : "R"}, {"COD", n}, {"ASI", n},
                  {"FEC", Ano * 10000 + mes * 100 + 1 + n % 28}, {"ASITIP", emitida ? 1 : 2}, {"DOB", ""},
                  {"TIPFAC", n % 7 == 0 ? 4 : (n % 13 == 0 ? 2 : 1)}, {"PROIVA", !emitida && n % 3 == 0 ? "*" : ""}};
    LineasIvaBanco(m, n, Tipos, emitida && n % 5 == 0 ? kRecargos : nullptr);
    e.Insertar(6, m);
  }
  t.Confirmar();
}

// The year 2014: rates 21, 10, 4; every sixth invoice on the cash basis
// (2,000 of 12,000), collected or paid in two lines, one of them in the year.
void CrearFacturas2014(TEmpresaPantalla& e, int Facturas) {
  static const double kTipos2014[] = {21, 10, 4, 21};
  TransaccionAsiento t(TFicheroTransaccion{6});
  for (int n = 1; n <= Facturas; ++n) {
    const bool emitida = n % 2 == 1;
    const bool caja = n % 6 == 0;
    const int mes = 1 + n % 12;
    QVariantMap m{{"EJE", "2014"}, {"SER", emitida ? "E" : "R"}, {"COD", n}, {"ASI", n},
                  {"FEC", 20140000 + mes * 100 + 1 + n % 28}, {"ASITIP", emitida ? 1 : 2}, {"DOB", ""},
                  {"TIPFAC", n % 7 == 0 ? 4 : (n % 13 == 0 ? 2 : 1)}, {"PROIVA", !emitida && n % 3 == 0 ? "*" : ""},
                  {"SUB2", caja ? "*" : ""}};
    const auto [base, cuota] = LineasIvaBanco(m, n, kTipos2014);
    m.insert("TOTBAS", base);
    m.insert("TOTCUO", cuota);
    m.insert("TOTFAC", RedondearImporte(base + cuota));
    e.Insertar(6, m);
    if (caja) {
      const QString ser = emitida ? QStringLiteral("E") : QStringLiteral("R");
      e.Insertar(76, {{"EJE", "2014"}, {"SER", ser}, {"DOC", n}, {"LIN", 1}, {"FECPAG", 20141115},
                      {"IMPPAG", RedondearImporte(base / 2)}});
      e.Insertar(76, {{"EJE", "2014"}, {"SER", ser}, {"DOC", n}, {"LIN", 2}, {"FECPAG", 20150115},
                      {"IMPPAG", RedondearImporte(base / 2 + cuota)}});
    }
  }
  t.Confirmar();
}

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBancoFacturas(argc, argv, kFicheros, [&](TEmpresaPantalla& e, int facturas) {
    InsertarPeriodoBanco(e, 2010, {{"PROFIN", 80}});
    InsertarPeriodoBanco(e, 2009, {{"PROFIN", 80}});
    InsertarPeriodoBanco(e, 2012, {{"PROFIN", 80}});
    for (int ano : {2009, 2010, 2012}) {
      CrearFacturas(e, facturas, ano);
      for (int per = 1; per <= 4; ++per)
        e.Insertar(409, {{"ANO", ano}, {"PER", per}, {"TIPDEC", 1}, {"IMPING", 100.0 * per}, {"CAS41", 5.0},
                         {"CAS34", 1.0}, {"IMPCOM", 0.0}, {"CAS36", per == 4 ? 7.0 : 0.0},
                         {"PRO16", per == 4 ? 2.0 : 0.0}, {"PRO18", per == 4 ? 3.0 : 0.0}});
    }
    std::printf("%d facturas de 2009 y otras tantas de 2010 y de 2012\n", facturas);

    const QString tabla = e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(6));
    const QString columnas = QStringLiteral(
        "EJE,FEC,SER,COD,ASITIP,TIPFAC,PROIVA,DOB,BIVA1,BIVA2,BIVA3,BIVA4,PIVA1,PIVA2,PIVA3,PIVA4,CIVA1,CIVA2,CIVA3,"
        "CIVA4,BREC1,BREC2,BREC3,BREC4,PREC1,PREC2,PREC3,PREC4,CREC1,CREC2,CREC3,CREC4");
    // The floor of a calculation: Columnas of the issued and received
    // invoices (ASITIP 1 or 2) that Condicion takes, no other company's (DOB
    // blank), in the calculation's order.
    auto sueloFacturas = [&](const QString& Columnas, const QString& Condicion, int& Filas) {
      return Suelo(e,
                   QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND (DOB = '' OR DOB = ' ' OR DOB IS NULL) AND "
                                  "(ASITIP = 1 OR ASITIP = 2) ORDER BY EJE, FEC, SER, COD")
                       .arg(Columnas, tabla, Condicion),
                   Filas);
    };
    auto casilla108 = [](const TCasillas390& c) {
      return QStringLiteral("casilla 108 %1").arg(QString::number(c[108], 'f', 2));
    };
    QElapsedTimer t;
    for (int ano : {2009, 2010, 2012}) {
      t.restart();
      TDatosCalculo390 d;
      d.Ano = ano;
      d.PorcentajeProrrata = LeerProrrata390(ano).Final;
      d.Moneda = MoEuros;
      TCasillas390 c;
      if (ano == 2009)
        CalcularModelo390_2009(d, c);
      else if (ano == 2010)
        CalcularModelo390_2010(d, c);
      else
        CalcularModelo390_2012(d, c);
      const double tiempo = Segundos(t);
      int filas = 0;
      const double suelo = sueloFacturas(
          columnas, QStringLiteral("FEC >= %1 AND FEC <= %2").arg(ano * 10000 + 101).arg(ano * 10000 + 1231), filas);
      const char* nombre = ano == 2009 ? "Modelo 390 de 2009" : ano == 2010 ? "Modelo 390 de 2010" : "Modelo 390 de 2012";
      LineaBanco(nombre, tiempo, suelo, filas, casilla108(c));
    }

    InsertarPeriodoBanco(e, 2014, {{"PROFIN", 80}});
    CrearFacturas2014(e, facturas);
    for (int per = 1; per <= 4; ++per)
      e.Insertar(440, {{"ANO", 2014}, {"PER", per}, {"TIPDEC", 1}, {"IMPING", 100.0 * per}, {"CAS67", 5.0},
                       {"CAS44", per == 4 ? 7.0 : 0.0}, {"PRO21", per == 4 ? 3.0 : 0.0}});
    std::printf("%d facturas de 2014\n", facturas);
    t.restart();
    TDatosCalculo390_2014 d14;
    d14.Ano = 2014;
    d14.ProrrataFinal = LeerProrrata390(2014).Final;
    d14.Moneda = MoEuros;
    TCasillas390 c14;
    CalcularModelo390_2014(d14, LeerFuentesModelo390_2014(2014), c14);
    const double tiempo14 = Segundos(t);
    const QString columnas14 = QStringLiteral(
        "EJE,FEC,SER,COD,TIPFAC,PROIVA,IMP2,SUB2,TOTBAS,TOTCUO,TOTFAC,BIVA1,BIVA2,BIVA3,BIVA4,PIVA1,PIVA2,PIVA3,PIVA4,"
        "CIVA1,CIVA2,CIVA3,CIVA4,BREC1,BREC2,BREC3,BREC4,PREC1,PREC2,PREC3,PREC4,CREC1,CREC2,CREC3,CREC4");
    int filas6 = 0, filas76 = 0;
    const double suelo6 = sueloFacturas(columnas14, QStringLiteral("FEC >= 20140101 AND FEC <= 20141231"), filas6);
    const double suelo76 =
        Suelo(e,
              QStringLiteral("SELECT EJE, SER, DOC, LIN, FECPAG, IMPPAG FROM %1 WHERE FECPAG >= 20140101 AND "
                             "FECPAG <= 20141231 ORDER BY EJE, SER, DOC, LIN")
                  .arg(e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(76))),
              filas76);
    LineaBanco("Modelo 390 de 2014", tiempo14, suelo6 + suelo76, filas6 + filas76, casilla108(c14));

    // The accounting period 2007: the calculation of the periods up to 2008
    // over its entries and settlements, read by the period's code.
    InsertarPeriodoBanco(e, 2007, {{"PROFIN", 80}});
    CrearFacturas(e, facturas, 2007, kTipos2007);
    for (int per = 1; per <= 4; ++per)
      e.Insertar(29, {{"EJE", "2007"}, {"PER", per}, {"IMPING", 100.0 * per}, {"COM", per == 1 ? 5.0 : 0.0},
                      {"IMPCOM", 0.0}, {"CASPRO", per == 4 ? 7.0 : 0.0}});
    std::printf("%d facturas del periodo 2007\n", facturas);
    t.restart();
    TDatosCalculo390 d08;
    d08.Ano = 2007;
    d08.PorcentajeProrrata = LeerPeriodo(QStringLiteral("2007")) ? PeriodoActual().ProrrataFinal : 0.0;
    d08.Moneda = MoEuros;
    TCasillas390 c08;
    CalcularModelo390_2008(d08, LeerFuentesModelo390_2008(QStringLiteral("2007")), c08);
    const double tiempo08 = Segundos(t);
    int filas08 = 0;
    const double suelo08 = sueloFacturas(columnas, QStringLiteral("EJE = '2007'"), filas08);
    LineaBanco("Modelo 390 del periodo 2007", tiempo08, suelo08, filas08, casilla108(c08));
  });
}
