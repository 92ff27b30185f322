// The Modelo 390 of the years up to 2008, calculated and written: the sum of
// the deductions the file gives (SumDeducciones, box 64) is the sum of the
// deductions it lists, in every design of those years. The final pro-rata's
// regularisation has a box of its own (522) only from 2008; before, it stays
// in the deductible quotas of box 49.

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include "support/AplicacionPrueba.h"
#include "PruebaCalculo390.h"
#include "PruebaDiseno390.h"
#include "tax/data/Modelo390Comun.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/data/vat/CalculoModelo390_2008.h"

namespace {

using namespace calculo390_prueba;

struct TDisenoAno390 {
  int Ano;
  const TDiseno390* Diseno;
  void (*Inicializar)(RegistroModelo390&);
};

// A year's sources: one issued invoice, one received at 16 per cent under
// the pro-rata, and the fourth quarter's settlement with a regularisation
// by the final pro-rata of 10.00.
TFuentesModelo390_2008 Fuentes() {
  TFuentesModelo390_2008 f;
  f.Emitidas << Factura(1, {{1000, 16, 160}});
  f.Recibidas << Factura(1, {{625, 16, 100}}, {}, true);
  TLiquidacion390_2008 q;
  q.Periodo = 4;
  q.Ingreso = 80;
  q.Regularizacion = 10;
  f.Liquidaciones << q;
  return f;
}

TCasillas390 Calcular(int Ano) {
  TDatosCalculo390 d;
  d.Ano = Ano;
  d.PorcentajeProrrata = 80;
  TCasillas390 c;
  CalcularModelo390_2008(d, Fuentes(), c);
  return c;
}

// What the file's <Deducciones> gives: its SumDeducciones and the sum of
// every other amount it lists (the bases left out).
struct TDeduccionesFichero {
  double Suma = 0;
  double Listadas = 0;
  bool Hallada = false;
};

TDeduccionesFichero LeerDeducciones(const QByteArray& Documento) {
  TDeduccionesFichero d;
  QXmlStreamReader x(Documento);
  bool dentro = false;
  QString actual;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement()) {
      actual = x.name().toString();
      if (actual == QLatin1String("Deducciones")) dentro = d.Hallada = true;
    } else if (x.isEndElement()) {
      if (x.name() == QLatin1String("Deducciones")) break;
      actual.clear();
    } else if (dentro && x.isCharacters() && !x.isWhitespace() && !actual.isEmpty()) {
      const double v = x.text().toDouble();
      if (actual == QLatin1String("SumDeducciones"))
        d.Suma = v;
      else if (actual != QLatin1String("BI"))
        d.Listadas += v;
    }
  }
  return d;
}

RegistroModelo390 Registro(const TDisenoAno390& a, const TCasillas390& c) {
  RegistroModelo390 r;
  a.Inicializar(r);
  r.Ejercicio = a.Ano;
  r.Administracion = 28600;
  r.TipodeEmpresa = ModelosPDF_XML::TiposdeEmpresa::tpJuridica;
  r.NIF = QStringLiteral("B12345674");
  r.RazonSocial = QStringLiteral("Distribuciones Alfa SL");
  r.Telefono = QStringLiteral("915551234");
  r.Poblacion = QStringLiteral("Madrid");
  r.FechaEmision = a.Ano * 10000 + 1231;
  std::vector<TValor390> v;
  for (int n = 1; n < 1000; ++n)
    if (c[n] != 0) v.push_back({n, c[n], ""});
  PonerValores390(r, v);
  return r;
}

class SumasModelo390Hasta2008 : public FDiseno390, public testing::WithParamInterface<TDisenoAno390> {};

TEST_P(SumasModelo390Hasta2008, LaSumaDeDeduccionesEsLaDeLasQueElFicheroLista) {
  const TDisenoAno390& a = GetParam();
  const TCasillas390 c = Calcular(a.Ano);
  const TDeduccionesFichero d = LeerDeducciones(Documento390(Registro(a, c), *a.Diseno));
  ASSERT_TRUE(d.Hallada);
  // 80 % of the quota of 100.00 is deducted in the year, whatever the box.
  EXPECT_EQ(Importe(d.Suma), "80.00");
  EXPECT_EQ(Importe(d.Listadas), Importe(d.Suma));
  EXPECT_EQ(Importe(c[64]), "80.00");
}

INSTANTIATE_TEST_SUITE_P(Disenos, SumasModelo390Hasta2008,
                         testing::Values(TDisenoAno390{2004, &kDiseno390_2004, &InicializarModelo390_2004},
                                         TDisenoAno390{2005, &kDiseno390_2005, &InicializarModelo390_2005},
                                         TDisenoAno390{2006, &kDiseno390_2006, &InicializarModelo390_2006},
                                         TDisenoAno390{2007, &kDiseno390_2006, &InicializarModelo390_2006},
                                         TDisenoAno390{2008, &kDiseno390_2008, &InicializarModelo390_2008}),
                         [](const testing::TestParamInfo<TDisenoAno390>& i) { return std::to_string(i.param.Ano); });

// Where the regularisation goes, by year: its own box from 2008, the
// deductible quotas before.
TEST(CalculoModelo390Hasta2008, LaRegularizacionPorProrrataVaALaCasillaDeSuAno) {
  struct TCaso {
    int Ano;
    const char* Casilla49;
    const char* Casilla522;
  };
  for (const TCaso& k : {TCaso{2005, "80.00", "0.00"}, TCaso{2007, "80.00", "0.00"}, TCaso{2008, "70.00", "10.00"}}) {
    const TCasillas390 c = Calcular(k.Ano);
    EXPECT_EQ(Importe(c[49]), k.Casilla49) << k.Ano;
    EXPECT_EQ(Importe(c[522]), k.Casilla522) << k.Ano;
    EXPECT_EQ(Importe(c[64]), "80.00") << k.Ano;
  }
}

}  // namespace
