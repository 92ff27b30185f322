// The 2012 record on the shared record filler: the 2012 position tables
// against the 2012 catalogue and record, the named positions of the worked
// cases, the page flags, and the marks of page 1 (59 read in 2012, forced
// to "0" in 2013).

#include <gtest/gtest.h>

#include <QSet>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "corptax/data/FicheroImpuesto2012.h"
#include "Impuesto200Prueba.h"

namespace {

using namespace impuesto200_prueba;

// Each table fills its page exactly, and every box it names exists in the
// 2012 catalogue with the kind it reads: a label, or an entry for "(v)".
TEST(Tablas3a18bis_2012, CadaCasillaExisteConSuClase) {
  RegistroModelo200_2012 r;
  InicializarModelo200_2012(r);
  const auto& tablas = TablasPosiciones2012();
  ASSERT_EQ(tablas.size(), 18u);
  QSet<QString> vistas;
  for (const TTablaPosiciones2012& t : tablas) {
    QList<bool> entrada;
    const QStringList casillas = CasillasTabla2013(t, &entrada);
    EXPECT_EQ(casillas.size(), (r.*t.Importes).Ultimo()) << t.Serie;
    for (int i = 0; i < casillas.size(); ++i) {
      if (casillas[i].isEmpty()) continue;
      const TDefinicionCasilla200* d = DisenoInstalado(2012).Casilla(casillas[i]);
      ASSERT_NE(d, nullptr) << t.Serie << " " << casillas[i].toStdString();
      EXPECT_EQ(d->Clase == TClaseCasilla200::Entrada, entrada[i]) << casillas[i].toStdString();
      EXPECT_FALSE(vistas.contains(casillas[i])) << casillas[i].toStdString();
      vistas.insert(casillas[i]);
    }
  }
}

class Registro2012 : public ::testing::Test {
 protected:
  Registro2012() : a(std::make_unique<TAplicacion>()), k(DisenoInstalado(2012)) {
    a->Moneda = MoEuros;
    InicializarModelo200_2012(r);
  }
  std::unique_ptr<TAplicacion> a;
  TCasillasImpuesto k;
  RegistroModelo200_2012 r;
};

// Every box gets its own amount: each named position reads its box.
TEST_F(Registro2012, LasPosicionesDeLasPartes) {
  int n = 0;
  for (int i = 0; i < k.Cantidad(); ++i)
    if (k.Definicion(i).Tag != TagNoGrabada200) k.PonerValorEn(i, k.Definicion(i).Clase == TClaseCasilla200::Etiqueta
                                                                     ? QVariant(QStringLiteral("%1,00").arg(++n))
                                                                     : QVariant(double(++n)));
  RellenarPaginas3a18bis_2012(k, r);
  auto es = [&](double v, const char* caja) { EXPECT_EQ(Cts(v), Cts(k.Importe(QString::fromLatin1(caja)))) << caja; };
  es(r.ImportesPagina7[17], "B0271");
  es(r.ImportesPagina7[18], "B0273");  // B0272 is never copied
  es(r.ImportesPagina7[49], "B0304");
  es(r.ImportesPagina8[1], "B0305");
  es(r.ImportesPagina10[133], "B2638");
  es(r.ImportesPagina11[120], "B2645");
  es(r.ImportesPagina13[46], "C0559");
  EXPECT_EQ(r.ImportesPagina13[47], 0);
  es(r.ImportesPagina14[14], "C0581");
  es(r.ImportesPagina15[48], "C0727");
  es(r.ImportesPagina15[49], "C0670");
  es(r.ImportesPagina15[161], "C0174");
  es(r.ImportesPagina16[33], "C0143");
  es(r.ImportesPagina16[36], "C0843");
  es(r.ImportesPagina17[46], "C0792");
  es(r.ImportesPagina17[76], "C0183");
  es(r.ImportesPagina17[107], "C0918");
  es(r.ImportesPagina17[108], "C0919");
  es(r.ImportesPagina17[183], "C0832");
  es(r.ImportesPagina18[1], "C0929");
  es(r.ImportesPagina18[51], "C1501");
  es(r.ImportesPagina18[104], "C1554");
  es(r.ImportesPagina18bis[18], "C0263");
  es(r.ImportesPagina18bis[33], "C0546");
  es(r.TipoGravamen, "B0558");
}

// Page 16 with every amount 0 but its pending total goes into the file.
TEST_F(Registro2012, LaPagina16PorSuTotalPendiente) {
  k.PonerImporte(QStringLiteral("C0843"), 5);
  RellenarPaginas3a18bis_2012(k, r);
  EXPECT_TRUE(r.HayPagina16);
  EXPECT_FALSE(r.HayPagina15);
  EXPECT_FALSE(r.HayPagina17);
  EXPECT_FALSE(r.HayPagina18);
  k.PonerTexto(QStringLiteral("C1601"), QStringLiteral("Texto"));
  RellenarPaginas3a18bis_2012(k, r);
  EXPECT_TRUE(r.HayPagina18);
  EXPECT_EQ(r.Texto18_1, QStringLiteral("Texto"));
}

// Mark 59 is read in 2012 and always "0" in 2013; the marks the 2012 form
// leaves out are "0" whatever their label holds.
TEST(Marcas2012, LaMarca59SeLeeEn2012) {
  TAplicacion a;
  ParametrosActual().Reiniciar();
  TEstadoImpuesto200 e;
  for (int ano : {2012, 2013}) {
    TCasillasImpuesto k(DisenoInstalado(ano));
    for (const char* m : {"C0059", "C0006", "C0057"}) k.PonerTexto(QString::fromLatin1(m), QStringLiteral("X"));
    RegistroModelo200_2012 r12;
    RegistroModelo200_2013 r13;
    InicializarModelo200_2012(r12);
    InicializarModelo200_2013(r13);
    RegistroModelo200& r = ano == 2012 ? static_cast<RegistroModelo200&>(r12) : r13;
    RellenarIdentificacion2013(k, e, ParametrosActual(), r);
    EXPECT_EQ(r.Marcas.Ultimo(), ano == 2012 ? 62 : 64);
    EXPECT_EQ(r.Marcas[59], ano == 2012 ? QStringLiteral("1") : QStringLiteral("0")) << ano;
    EXPECT_EQ(r.Marcas[6], QStringLiteral("1")) << ano;
    EXPECT_EQ(r.Marcas[57], QStringLiteral("0")) << ano;
  }
}

}  // namespace
